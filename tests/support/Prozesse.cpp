#include "tests/support/Prozesse.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

std::vector<char*> zeiger(std::vector<std::string>& texte)
{
    std::vector<char*> z;
    for (auto& t : texte)
        z.push_back(t.data());
    z.push_back(nullptr);
    return z;
}

pid_t starte(std::vector<std::string> argumente, std::vector<std::string> umgebung,
             const std::filesystem::path& log, int weitergeben, int als)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    if (weitergeben >= 0)
        posix_spawn_file_actions_adddup2(&aktionen, weitergeben, als);
    auto a = zeiger(argumente);
    auto u = zeiger(umgebung);
    pid_t pid = -1;
    const int fehler = posix_spawnp(&pid, a[0], &aktionen, nullptr, a.data(), u.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        throw std::runtime_error(argumente[0] + " not started: " + std::strerror(fehler));
    return pid;
}

void beende(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    const auto grenze = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > grenze) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
