// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Weston.h"

#include "tests/support/Prozesse.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string logText(const std::filesystem::path& log)
{
    std::ifstream datei(log);
    // The whole file; a missing file gives an empty text.
    return std::string(std::istreambuf_iterator<char>(datei), {});
}

// ":N" from weston's line "xserver listening on display :N", or empty.
std::string angekuendigtesDisplay(const std::string& log)
{
    // "xserver listening on display :1\n" in the log gives ":1".
    const std::string zeile = "xserver listening on display ";
    const auto stelle = log.find(zeile);
    if (stelle == std::string::npos)
        return {};
    const auto anfang = stelle + zeile.size();
    const auto ende = log.find_first_of("\r\n", anfang);
    // Without a line end the line may still be half written, so it counts as not yet announced and
    // the caller asks again.
    return ende == std::string::npos ? std::string() : log.substr(anfang, ende - anfang);
}

// Xwayland puts its socket into this fixed folder, which a desktop's boot
// makes; a fresh machine that never ran an X server on a socket file lacks it.
void xSocketFolderDa()
{
    const char* folder = "/tmp/.X11-unix";
    // mkdir applies the umask, so chmod sets the sticky, world-writable mode afterwards; an
    // existing folder is used as it is.
    if (::mkdir(folder, 01777) == 0)
        ::chmod(folder, 01777); // past the umask, as the boot leaves it
    else if (errno != EEXIST)
        throw std::runtime_error("no folder " + std::string(folder) +
                                 " for Xwayland: " + std::strerror(errno));
}

} // namespace

bool Weston::installed()
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    // `<=` tries the entry after the last colon too: "/a:/b" gives /a/weston, then /b/weston, then
    // anfang passes the end. An empty entry checks "weston" in the working folder.
    for (std::size_t anfang = 0; anfang <= rest.size();) {
        const std::size_t ende = std::min(rest.find(':', anfang), rest.size());
        const auto kandidat = std::filesystem::path(rest.substr(anfang, ende - anfang)) / "weston";
        if (::access(kandidat.c_str(), X_OK) == 0)
            return true;
        anfang = ende + 1;
    }
    return false;
}

Weston::Weston()
{
    xSocketFolderDa();
    std::string muster =
        (std::filesystem::temp_directory_path() / "schaubild-weston-XXXXXX").string();
    if (!::mkdtemp(muster.data()))
        throw std::runtime_error("no folder for weston: " + std::string(std::strerror(errno)));
    folder_ = muster;
    std::filesystem::create_directory(runtimeDir());
    // Replaces the mode with owner read, write and search only.
    std::filesystem::permissions(runtimeDir(), std::filesystem::perms::owner_all);
    // The PID keeps test processes running at once on different socket names.
    socket_ = "schaubild-test-" + std::to_string(::getpid());

    const auto log = folder_ / "weston.log";
    std::vector<std::string> argumente{"weston", "--backend=headless-backend.so", "--xwayland",
                                       "--socket=" + socket_, "--width=1024", "--height=768",
                                       // No screen lock while a test runs long.
                                       "--idle-time=0"};
    // Weston gets only these three variables, nothing else of this process's environment.
    std::vector<std::string> umgebung{
        "XDG_RUNTIME_DIR=" + runtimeDir().string(), "HOME=" + folder_.string(),
        "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")};
    try {
        weston_ = starte(argumente, umgebung, log);
    } catch (const std::runtime_error&) {
        // weston_ is still -1 here, so stop only removes the folder.
        stop();
        throw;
    }

    // The log is read every 20 ms for up to 30 seconds.
    const auto grenze = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < grenze) {
        display_ = angekuendigtesDisplay(logText(log));
        if (!display_.empty())
            return;
        int status = 0;
        // Nonzero: weston has ended and is reaped, or waitpid failed; weston_ = -1 keeps stop from
        // signalling a PID that may be reused.
        if (::waitpid(weston_, &status, WNOHANG) != 0) {
            weston_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Read before stop removes the folder with the log.
    const std::string text = logText(log);
    stop();
    throw std::runtime_error("weston did not offer Xwayland:\n" + text);
}

Weston::~Weston() { stop(); }

void Weston::stop()
{
    // beende does nothing for -1, so stop may run more than once.
    beende(weston_);
    weston_ = -1;
    std::error_code egal;
    std::filesystem::remove_all(folder_, egal);
}
