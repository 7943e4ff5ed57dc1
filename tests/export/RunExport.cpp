/*
 * Runs the export program named by SCHAUBILD_EXPORT as a child process for the tests. Its standard
 * input is a file filled with settings.standardInput, and its output and error go to files in a
 * temporary TestFolder; runExport returns the exit code and both outputs. The child's environment
 * is the test's own, without display variables, plus settings.environment. When running as root
 * with settings.unprivileged set, the child switches to user and group 65534 and runs a copy of
 * the program. TestFolder creates its folder with mkdtemp and deletes it with all contents on
 * destruction.
 */
#include "tests/export/RunExport.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr uid_t nobody = 65534;

// Entries starting with one of these names are left out of the child's environment.
bool withoutDisplay(const std::string& entry)
{
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
        if (entry.starts_with(name))
            return false;
    return true;
}

// Only root can switch to another user, so elsewhere the flag has no effect.
bool dropsPrivileges(const RunSettings& settings)
{
    return settings.unprivileged && ::geteuid() == 0;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeProgram(const RunSettings& settings, const char* program, int in, int out,
                                int err, char* const* argv, char* const* envp)
{
    // Any failure before exec ends the child with 127, which runExport then returns as the exit
    // code.
    if (::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0 || ::chdir(settings.folder.c_str()) != 0)
        ::_exit(127);
    // RLIM_INFINITY means no limit was asked for, and setrlimit is skipped.
    const rlimit limit{settings.fileSizeLimit, settings.fileSizeLimit};
    if (settings.fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(127);
    // The supplementary groups and the group are dropped before setuid; once the user is changed,
    // the process may no longer change them.
    if (dropsPrivileges(settings) &&
        (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        ::_exit(127);
    ::execve(program, argv, envp);
    ::_exit(127);
}

} // namespace

RunOutcome runExport(const std::vector<std::string>& arguments, const RunSettings& settings)
{
    TestFolder streams;
    writeBytes(streams / "in", settings.standardInput);
    // O_CLOEXEC closes these descriptors at exec. The copies that dup2 makes on 0, 1 and 2 do not
    // carry the flag, so the program keeps only its standard streams.
    const int in = ::open((streams / "in").c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open((streams / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int err = ::open((streams / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (in < 0 || out < 0 || err < 0)
        throw std::runtime_error("cannot open the program's standard streams");

    // argv and envp hold pointers into the strings of words and entries, so those vectors must not
    // change until after the fork.
    std::vector<std::string> words{SCHAUBILD_EXPORT};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e)
        if (withoutDisplay(*e))
            entries.emplace_back(*e);
    // The settings' own entries come after the inherited ones.
    entries.insert(entries.end(), settings.environment.begin(), settings.environment.end());
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The user nobody may not enter the build tree when it lies in a folder
    // only root may enter, such as /root: that user runs a copy from a
    // folder of the test's own.
    std::optional<TestFolder> copyFolder;
    std::string program = SCHAUBILD_EXPORT;
    if (dropsPrivileges(settings)) {
        // The copy lives in its own TestFolder, which is made mode 0755, so the user 65534 can
        // enter it.
        program = copyFolder.emplace() / "schaubild-export";
        std::filesystem::copy_file(SCHAUBILD_EXPORT, program);
    }

    const pid_t child = ::fork();
    if (child == 0)
        becomeProgram(settings, program.c_str(), in, out, err, argv.data(), envp.data());
    ::close(in);
    ::close(out);
    ::close(err);
    int wstatus = 0;
    // A failed fork is checked before waitpid is called with its result.
    if (child < 0 || ::waitpid(child, &wstatus, 0) != child)
        throw std::runtime_error("cannot run " SCHAUBILD_EXPORT);
    // A child ended by a signal gives -1 instead of an exit code.
    return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, fileBytes(streams / "out"),
            fileBytes(streams / "err")};
}

TestFolder::TestFolder()
{
    // TMPDIR is used only when it is set and not empty.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/schaubild-export-XXXXXX";
    // The folder mkdtemp creates is made 0755 so the unprivileged child can enter it.
    if (!::mkdtemp(pattern.data()) || ::chmod(pattern.c_str(), 0755) != 0)
        throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    // Each directory first gets full owner rights, so remove_all can delete inside folders whose
    // permissions were narrowed. Errors are collected in ignored instead of being thrown from the
    // destructor.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Flushing here reports a failed write; an error at close in the destructor would go
    // unnoticed.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}
