// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

std::string environment(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
}

// Only an absolute path names the same folder wherever the program runs.
bool isFolder(const std::string& Path)
{
    struct stat info { };
    return !Path.empty() && Path.front() == '/' && ::stat(Path.c_str(), &info) == 0 &&
        S_ISDIR(info.st_mode);
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs, a shell fragment whose
// lines read XDG_DOCUMENTS_DIR="$HOME/Dokumente" or name an absolute path.
std::string fromUserDirs(const std::string& Home)
{
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/')
        config = Home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    std::string found;
    for (std::string line; std::getline(file, line);) {
        if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 1 ||
            line.back() != '"')
            continue;
        std::string value;
        for (std::size_t i = key.size(); i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && i + 2 < line.size())
                ++i;
            value += line[i];
        }
        if (value.compare(0, 5, "$HOME") == 0)
            value = Home + value.substr(5);
        found = value;
    }
    return found;
}

} // namespace

std::string documentsFolder()
{
    const std::string home = environment("HOME");
    for (const std::string& candidate : {environment("XDG_DOCUMENTS_DIR"), fromUserDirs(home)})
        if (isFolder(candidate))
            return candidate;
    return isFolder(home) ? home : "";
}
