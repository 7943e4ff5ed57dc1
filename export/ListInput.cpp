// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ListInput.h"

#include "contracts/EinleseGrenzen.h"
#include "contracts/ListenDatei.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"
#include "platform/SystemReason.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Ends at the list editor's size limit; reads one byte beyond it, so that
// the caller sees that there was more. False with errno set when reading
// fails.
bool readStandardInput(std::string& bytes)
{
    char buffer[65536];
    while (bytes.size() <= MaxEinleseBytes) {
        const std::size_t wanted = std::min(sizeof buffer, MaxEinleseBytes + 1 - bytes.size());
        const ssize_t n = ::read(STDIN_FILENO, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The list editor's limits: a list beyond them would take the window minutes
// to show, and its lines are too long to be terms.
std::string tooLarge(const std::string& name)
{
    return name + utf8FromCp1252("ist zu groß für eine Liste (höchstens "_cp1252) +
        std::to_string(MaxEinleseBytes / 1024) +
        utf8FromCp1252(" KiB, eine Zeile höchstens "_cp1252) +
        std::to_string(MaxEinleseZeile / 1024) + " KiB)";
}

ListInput listFrom(const std::string& bytes, const std::string& name)
{
    if (!PasstInMemo(bytes))
        return {{}, tooLarge(name)};
    return {ListeAusBytes(bytes), {}};
}

} // namespace

ListInput readListInput(const std::string& path)
{
    if (path == "-") {
        std::string bytes;
        if (!readStandardInput(bytes))
            return {{}, "die Standardeingabe ist nicht lesbar: " + germanReason(errno)};
        return listFrom(bytes, "die Standardeingabe ");
    }
    errno = 0;
    const FileContent content = readFile(path, MaxEinleseBytes);
    const int error = errno;
    const std::string name =
        utf8FromCp1252("die Liste „"_cp1252) + path + utf8FromCp1252("“ "_cp1252);
    switch (content.status) {
    case FileStatus::Ok: return listFrom(content.bytes, name);
    case FileStatus::Missing: return {{}, name + "gibt es nicht"};
    // Pipes and devices are never opened, so that nothing waits on them.
    case FileStatus::NotRegular:
        return {
            {},
            name +
                utf8FromCp1252("ist keine gewöhnliche Datei (eine Pipe liest --liste -)"_cp1252)};
    case FileStatus::TooLarge: return {{}, tooLarge(name)};
    case FileStatus::Unreadable: break;
    }
    return {{}, name + "ist nicht lesbar" + (error ? ": " + germanReason(error) : std::string())};
}
