#include "tests/support/TestLocales.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

class LocaleFolder {
public:
    LocaleFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/test-locales-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for test locales");
        path = pattern;
        setenv("LOCPATH", path.c_str(), 1);
    }
    ~LocaleFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    LocaleFolder(const LocaleFolder&) = delete;
    LocaleFolder& operator=(const LocaleFolder&) = delete;

    std::string path;
    std::set<std::string> made;
};

LocaleFolder& folder()
{
    static LocaleFolder f;
    return f;
}

} // namespace

std::string testLocale(const std::string& source)
{
    LocaleFolder& f = folder();
    const std::string name = source + ".UTF-8";
    if (f.made.count(name) == 0) {
        const std::string command =
            "localedef -i '" + source + "' -f UTF-8 '" + f.path + "/" + name + "' >/dev/null 2>&1";
        // localedef also exits non-zero for mere warnings: what counts is the result.
        const int status = std::system(command.c_str());
        if (!std::filesystem::exists(f.path + "/" + name + "/LC_NUMERIC"))
            throw std::runtime_error("localedef failed for " + source + " with status " +
                                     std::to_string(status) +
                                     " (are the locale sources installed?)");
        f.made.insert(name);
    }
    return name;
}

ProgramLocale::ProgramLocale(const std::string& name)
{
    if (!std::setlocale(LC_ALL, name.c_str()))
        throw std::runtime_error("locale " + name + " is not available");
}

ProgramLocale::~ProgramLocale() { std::setlocale(LC_ALL, "C"); }
