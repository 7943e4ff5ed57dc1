// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RunExport.h"

#include "tests/support/Prozesse.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

RunOutcome runExport(const std::vector<std::string>& arguments, const RunSettings& settings)
{
    // The user nobody may not enter the build tree when it lies in a folder
    // only root may enter, such as /root: that user runs a copy from a
    // folder of the test's own, and goes without what else lies there, the
    // test locales and the sanitizer's suppressions.
    std::optional<TestFolder> copyFolder;
    std::string program = SCHAUBILD_EXPORT;
    std::vector<std::string> without{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (settings.unprivileged && ::geteuid() == 0) {
        program = copyFolder.emplace() / "schaubild-export";
        std::filesystem::copy_file(SCHAUBILD_EXPORT, program);
        without.insert(without.end(), {"LOCPATH", "LSAN_OPTIONS"});
    }
    Aufruf aufruf{{program}};
    aufruf.argumente.insert(aufruf.argumente.end(), arguments.begin(), arguments.end());
    aufruf.umgebung = Aufruf::umgebungMit(settings.environment, without);
    aufruf.ordner = settings.folder;
    aufruf.eingabe = settings.standardInput;
    aufruf.alsNiemand = settings.unprivileged;
    aufruf.dateiGrenze = settings.fileSizeLimit;
    aufruf.eingabeSchreiben = settings.writeStandardInput;
    aufruf.ausgabe = settings.standardOutput == StandardOutput::DiskFull
        ? Aufruf::Ausgabe::VollePlatte
        : settings.standardOutput == StandardOutput::ReaderGone ? Aufruf::Ausgabe::LeserWeg
                                                                : Aufruf::Ausgabe::Behalten;
    const Ergebnis ergebnis = FuehreAus(aufruf);
    if (ergebnis.fristUeberschritten)
        throw std::runtime_error(SCHAUBILD_EXPORT " did not end within a minute");
    return {ergebnis.status, ergebnis.ausgabe, ergebnis.fehlerausgabe};
}

TestFolder::TestFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/schaubild-export-XXXXXX";
    if (!::mkdtemp(pattern.data()) || ::chmod(pattern.c_str(), 0755) != 0)
        throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}
