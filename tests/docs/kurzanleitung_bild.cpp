// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the README's Kurzanleitung, as a user sees it: the program on
// a private X server with a window manager, a term typed and drawn with its
// derivative, and the root window written as PNG.
//   kurzanleitung_bild PROGRAMM BILD.png [VORLAGE.png]
// With VORLAGE the picture must equal it pixel for pixel; when it does not,
// the program says so and how to take the new picture, and fails.
#include "tests/support/FileBytes.h"
#include "tests/support/Prozesse.h"
#include "tests/support/WarteBis.h"
#include "tests/support/XServer.h"

#include <QImage>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const Term = "1/3*x^3-3*x";

std::string xdotool(std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), "xdotool");
    return FuehreAus(Aufruf{argumente}).ausgabe;
}

// The main window while the X server shows it; empty while it is hidden.
std::string eingabefenster()
{
    const std::string id = xdotool({"search", "--onlyvisible", "--name", "^Eingabe$"});
    return id.substr(0, id.find('\n'));
}

class Verbindung {
public:
    explicit Verbindung(const std::string& display) : x_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(x_))
            throw std::runtime_error("no connection to " + display);
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
    }
    ~Verbindung() { xcb_disconnect(x_); }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // What the screen shows: the root window's pixels.
    QImage bildschirm() const
    {
        const auto cookie = xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, wurzel_->root, 0, 0,
                                          wurzel_->width_in_pixels, wurzel_->height_in_pixels, ~0U);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> bild(
            xcb_get_image_reply(x_, cookie, nullptr), &std::free);
        const int w = wurzel_->width_in_pixels;
        const int h = wurzel_->height_in_pixels;
        if (!bild || xcb_get_image_data_length(bild.get()) != w * h * 4)
            throw std::runtime_error("the root window's picture cannot be read");
        // Without the server's padding byte, which no pixel shows.
        return QImage(xcb_get_image_data(bild.get()), w, h, QImage::Format_RGB32)
            .convertToFormat(QImage::Format_RGB888);
    }

    // No window has the keyboard: the text field's cursor, which blinks,
    // is hidden, so that every picture is the same.
    void tastaturWeg() const
    {
        xcb_set_input_focus(x_, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_flush(x_);
    }

private:
    xcb_connection_t* x_;
    const xcb_screen_t* wurzel_ = nullptr;
};

bool hatRot(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

// Where the pictures differ: how many pixels, in which box.
std::string unterschied(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "the sizes differ";
    long anzahl = 0;
    int links = a.width(), oben = a.height(), rechts = -1, unten = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++anzahl;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    if (anzahl == 0)
        return {};
    return std::to_string(anzahl) + " pixels differ, within x " + std::to_string(links) + ".." +
        std::to_string(rechts) + ", y " + std::to_string(oben) + ".." + std::to_string(unten);
}

QImage bildMachen(const std::string& programm, const fs::path& ordner, const QImage* vorlage)
{
    XServer x;
    ::setenv("DISPLAY", x.display().c_str(), 1);
    fs::create_directories(ordner / "programm");
    fs::create_directories(ordner / "home");
    fs::create_directories(ordner / "laufzeit");
    fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
    const fs::path kopie = ordner / "programm" / "schaubild";
    fs::copy_file(programm, kopie);
    const std::string o = ordner.string();
    Aufruf aufruf{{kopie.string()}};
    aufruf.umgebung = Aufruf::umgebungMit(
        {"QT_QPA_PLATFORM=xcb", "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "HOME=" + o + "/home",
         "XDG_CONFIG_HOME=" + o + "/home/.config", "XDG_DATA_HOME=" + o + "/home/.local/share",
         "XDG_CACHE_HOME=" + o + "/home/.cache", "XDG_RUNTIME_DIR=" + o + "/laufzeit"},
        {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"});
    const pid_t lauf = starte(aufruf, ordner / "lauf.log");
    struct Ende {
        pid_t pid;
        ~Ende() { beende(pid); }
    } ende{lauf};

    std::string fenster;
    if (!WarteBis([&] { return !(fenster = eingabefenster()).empty(); }))
        throw std::runtime_error("the main window does not show");
    // The term, typed as a user does, and Enter.
    xdotool({"windowactivate", "--sync", fenster});
    xdotool({"key", "ctrl+a"});
    xdotool({"type", Term});
    xdotool({"key", "Return"});
    const fs::path liste = kopie.string() + ".ini";
    if (!WarteBis([&] {
            return fileBytes(liste) == std::string(Term) + "\r\n" && !eingabefenster().empty();
        }))
        throw std::runtime_error("the term is not drawn");
    // "Auch Ableitung", before the term field in the order of the keys.
    const Verbindung verbindung(x.display());
    xdotool({"windowactivate", "--sync", fenster});
    xdotool({"key", "shift+Tab", "space"});
    if (!WarteBis([&] { return hatRot(verbindung.bildschirm()) && !eingabefenster().empty(); }))
        throw std::runtime_error("the derivative is not drawn");
    verbindung.tastaturWeg();
    // The picture once the screen has settled: equal to the one it is
    // compared with, or else the same for a second.
    QImage bild;
    int gleich = 0;
    WarteBis(
        [&] {
            QImage neu = verbindung.bildschirm();
            gleich = neu == bild ? gleich + 1 : 0;
            bild = std::move(neu);
            return vorlage ? bild == *vorlage : gleich >= 3;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(300));
    if (gleich < 3 && !(vorlage && bild == *vorlage))
        throw std::runtime_error("the screen does not settle");
    return bild;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAMM BILD.png [VORLAGE.png]\n", argv[0]);
        return 2;
    }
    std::string muster = (fs::temp_directory_path() / "kurzanleitung-XXXXXX").string();
    if (!::mkdtemp(muster.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path ordner = muster;
    int status = 0;
    try {
        QImage vorlage;
        if (argc == 4 && !vorlage.load(QString::fromLocal8Bit(argv[3])))
            throw std::runtime_error(std::string("cannot read ") + argv[3]);
        vorlage = vorlage.convertToFormat(QImage::Format_RGB888);
        const QImage bild = bildMachen(argv[1], ordner, argc == 4 ? &vorlage : nullptr);
        if (!bild.save(QString::fromLocal8Bit(argv[2]), "PNG"))
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        const std::string anders = argc == 4 ? unterschied(bild, vorlage) : std::string();
        if (!anders.empty()) {
            std::fprintf(stderr,
                         "The picture of the Kurzanleitung differs from %s: %s.\n"
                         "The new one is %s. When Schaubild's look changed on purpose, "
                         "take it:\n    cp '%s' '%s'\n",
                         argv[3], anders.c_str(), argv[2], argv[2], argv[3]);
            status = 1;
        }
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        std::fputs(fileBytes(ordner / "lauf.log").c_str(), stderr);
        status = 1;
    }
    std::error_code egal;
    fs::remove_all(ordner, egal);
    return status;
}
