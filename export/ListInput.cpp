#include "export/ListInput.h"

#include "contracts/ListenDatei.h"
#include "export/SystemReason.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"

#include <cerrno>
#include <unistd.h>

namespace {

// False with errno set when reading fails.
bool readStandardInput(std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

ListInput readListInput(const std::string& path)
{
    if (path == "-") {
        std::string bytes;
        if (!readStandardInput(bytes))
            return {{}, "die Standardeingabe ist nicht lesbar: " + germanReason(errno)};
        return {ListeAusBytes(bytes), {}};
    }
    errno = 0;
    const FileContent content = readFile(path);
    const int error = errno;
    const std::string name = utf8FromCp1252("die Liste \x84") + path + utf8FromCp1252("\x93 ");
    switch (content.status) {
    case FileStatus::Ok: return {ListeAusBytes(content.bytes), {}};
    case FileStatus::Missing: return {{}, name + "gibt es nicht"};
    // Pipes and devices are never opened, so that nothing waits on them.
    case FileStatus::NotRegular:
        return {{},
                name +
                    utf8FromCp1252("ist keine gew\xF6hnliche Datei (eine Pipe liest --liste -)")};
    case FileStatus::Unreadable: break;
    }
    return {{}, name + "ist nicht lesbar" + (error ? ": " + germanReason(error) : std::string())};
}
