#include "tests/support/Prozesse.h"

#include <chrono>
#include <csignal>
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
