// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/XServer.h"

#include "tests/support/Prozesse.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// Generous: the machine may be busy with builds.
constexpr auto Geduld = std::chrono::seconds(30);

// Where the search for a free display starts: high, away from the numbers
// people pick by hand, and spread by PID so parallel tests rarely meet.
// A screen of 1280 x 1024 without a graphics card.
constexpr const char* XorgKonfiguration = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1280x1024"
    EndSubSection
EndSection
)";

int ersteDisplayNummer() { return 200 + static_cast<int>(::getpid() % 500); }

std::vector<std::string> umgebungMit(const std::vector<std::string>& zusaetze)
{
    std::vector<std::string> u;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag = *e;
        bool ersetzt = false;
        for (const auto& z : zusaetze)
            ersetzt = ersetzt || eintrag.compare(0, z.find('=') + 1, z, 0, z.find('=') + 1) == 0;
        if (!ersetzt)
            u.push_back(eintrag);
    }
    u.insert(u.end(), zusaetze.begin(), zusaetze.end());
    return u;
}

// The log's text, for a message: the folder goes when the fixture does.
std::string logText(const std::filesystem::path& log)
{
    std::ifstream datei(log);
    return std::string(std::istreambuf_iterator<char>(datei), {});
}

bool laeuftNoch(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

xcb_atom_t atom(xcb_connection_t* verbindung, const char* name)
{
    auto* antwort = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return a;
}

bool HatEigenschaft(xcb_connection_t* verbindung, xcb_window_t fenster, xcb_atom_t eigenschaft)
{
    auto* wert = xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, fenster, eigenschaft, XCB_ATOM_ANY, 0, 4),
        nullptr);
    const bool da = wert && xcb_get_property_value_length(wert) > 0;
    std::free(wert);
    return da;
}

// Whether a window manager handles requests on the display: it announces
// itself on the root window before its event loop runs, and windows shown
// in between wait unframed. Asked for the frame extents of a window, it
// writes them there.
bool fensterManagerAntwortet(const std::string& display)
{
    xcb_connection_t* verbindung = xcb_connect(display.c_str(), nullptr);
    bool antwortet = false;
    if (!xcb_connection_has_error(verbindung)) {
        const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data;
        const xcb_window_t fenster = xcb_generate_id(verbindung);
        xcb_create_window(verbindung, 0, fenster, schirm->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, schirm->root_visual, 0, nullptr);
        xcb_client_message_event_t frage{};
        frage.response_type = XCB_CLIENT_MESSAGE;
        frage.format = 32;
        frage.window = fenster;
        frage.type = atom(verbindung, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(verbindung, 0, schirm->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&frage));
        const xcb_atom_t ausdehnung = atom(verbindung, "_NET_FRAME_EXTENTS");
        const auto grenze = Clock::now() + std::chrono::seconds(1);
        while (!antwortet && Clock::now() < grenze) {
            antwortet = HatEigenschaft(verbindung, fenster, ausdehnung);
            if (!antwortet)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    xcb_disconnect(verbindung);
    return antwortet;
}

} // namespace

XServer::XServer(Art art)
{
    std::string muster = (std::filesystem::temp_directory_path() / "schaubild-x-XXXXXX").string();
    if (!::mkdtemp(muster.data()))
        throw std::runtime_error("no folder for the X server: " +
                                 std::string(std::strerror(errno)));
    folder_ = muster;
    try {
        startServer(art);
        startWindowManager();
    } catch (...) {
        stop();
        throw;
    }
}

XServer::~XServer() { stop(); }

// The server's command line: it writes its number to `fd` once it accepts
// connections, and exits at once when the number is taken. It listens on the
// abstract socket only: a server starting on the same number at the same
// moment would unlink a socket file and cut the other off, while an abstract
// name cannot be taken twice. No reset when the last client leaves: the
// checks below come and go while the window manager connects.
std::vector<std::string> XServer::serverCommand(Art art, const std::string& display, int fd) const
{
    const std::vector<std::string> gemeinsam = {
        "-nolisten", "tcp", "-nolisten", "unix", "-noreset", "-displayfd", std::to_string(fd)};
    std::vector<std::string> befehl;
    if (art == Art::Xvfb) {
        befehl = {"Xvfb", display, "-screen", "0", "1024x768x24"};
    } else {
        // Its own configuration only, none of the machine's; no input
        // devices; the console's terminal left alone.
        std::ofstream(folder_ / "xorg.conf") << XorgKonfiguration;
        std::filesystem::create_directories(folder_ / "xorg.conf.d");
        befehl = {"Xorg",       display,
                  "-config",    (folder_ / "xorg.conf").string(),
                  "-configdir", (folder_ / "xorg.conf.d").string(),
                  "-logfile",   (folder_ / "xorg.log").string(),
                  "-sharevts",  "-novtswitch"};
    }
    befehl.insert(befehl.end(), gemeinsam.begin(), gemeinsam.end());
    return befehl;
}

void XServer::startServer(Art art)
{
    const int erste = ersteDisplayNummer();
    for (int nummer = erste; nummer < erste + 100; ++nummer) {
        int rohr[2];
        if (::pipe2(rohr, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the X server");
        const int als = rohr[1] == 3 ? 4 : 3;
        std::string d = ":";
        d += std::to_string(nummer);
        server_ = starte(serverCommand(art, d, als), umgebungMit({}), folder_ / "server.log",
                         rohr[1], als);
        ::close(rohr[1]);
        std::string gelesen;
        pollfd warten{rohr[0], POLLIN, 0};
        const auto grenze = Clock::now() + Geduld;
        while (Clock::now() < grenze) {
            if (::poll(&warten, 1, 100) <= 0)
                continue;
            char zeichen[16];
            const ssize_t n = ::read(rohr[0], zeichen, sizeof zeichen);
            if (n <= 0)
                break;
            gelesen.append(zeichen, static_cast<std::size_t>(n));
            if (gelesen.find('\n') != std::string::npos)
                break;
        }
        ::close(rohr[0]);
        if (gelesen == std::to_string(nummer) + "\n") {
            display_ = d;
            return;
        }
        beende(server_);
        server_ = -1;
    }
    throw std::runtime_error("no free display for the X server:\n" +
                             logText(folder_ / "server.log") + logText(folder_ / "xorg.log"));
}

void XServer::startWindowManager()
{
    // Its cache and settings stay in the folder, nothing in the user's home.
    const std::string f = folder_.string();
    windowManager_ =
        starte({"openbox", "--sm-disable"},
               umgebungMit({"DISPLAY=" + display_, "HOME=" + f, "XDG_CONFIG_HOME=" + f + "/config",
                            "XDG_CACHE_HOME=" + f + "/cache", "XDG_DATA_HOME=" + f + "/data"}),
               folder_ / "openbox.log");
    const auto grenze = Clock::now() + Geduld;
    while (Clock::now() < grenze) {
        if (fensterManagerAntwortet(display_))
            return;
        if (!laeuftNoch(windowManager_)) {
            windowManager_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("openbox did not start:\n" + logText(folder_ / "openbox.log"));
}

void XServer::stop()
{
    beende(windowManager_);
    windowManager_ = -1;
    beende(server_);
    server_ = -1;
    std::error_code egal;
    std::filesystem::remove_all(folder_, egal);
}
