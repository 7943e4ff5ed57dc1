// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the test's own under the temporary folder ($TMPDIR or /tmp):
// made with a name no other test has, also when tests run at once, and
// removed with everything in it when it goes, also what a test made
// read-only.

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

class TempFolder {
public:
    // prefix: the start of its name; short where a socket's path must fit.
    explicit TempFolder(const std::string& prefix = "schaubild-test")
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        empty();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& part) const
    {
        return path_ / part;
    }

    // Removes everything in it, for a test that starts afresh case by case.
    void empty() const
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        for (const auto& entry : fs::directory_iterator(path_, ignored))
            fs::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path path_;
};
