// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' places in a Wayland session under weston, through Xwayland:
// weston's window manager places a window only when it is mapped and ignores
// moves afterwards. Places are asked of the X server, which learns them from
// weston: Qt's popups go by them.
#include "Fenster.h"
#include "bisection/Unit4.h"
#include "listeditor/Unit3.h"
#include "placement/WindowManager.h"
#include "tests/support/Weston.h"

#include <QGuiApplication>
#include <QScreen>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

xcb_connection_t* verbindung()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Where the window's inside stands on the screen.
QPoint innen(const QWidget& w)
{
    xcb_connection_t* c = verbindung();
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Not winId(): that would make an X window for a hidden one.
    auto* ort = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(w.internalWinId()), wurzel, 0, 0),
        nullptr);
    const QPoint p = ort ? QPoint(ort->dst_x, ort->dst_y) : QPoint(-1, -1);
    std::free(ort);
    return p;
}

// In a frame of weston's, not just made.
bool gerahmt(const QWidget& w)
{
    xcb_connection_t* c = verbindung();
    auto* baum = xcb_query_tree_reply(
        c, xcb_query_tree(c, static_cast<xcb_window_t>(w.internalWinId())), nullptr);
    const bool gerahmt = baum && baum->parent != baum->root;
    std::free(baum);
    return gerahmt;
}

// Shown in its frame, the inside right of the frame's border and below its
// title bar. Not yet told by weston, the X server has the frame in the
// screen's corner with its shadow: the inside at (38, 59).
bool gezeigtBei(const QWidget& w, QPoint rahmen)
{
    if (!w.internalWinId() || !isViewable(w) || !gerahmt(w))
        return false;
    const QPoint i = innen(w);
    return i.x() >= rahmen.x() && i.x() < rahmen.x() + 20 && i.y() >= rahmen.y() &&
        i.y() < rahmen.y() + 40;
}

std::string innenText(const QWidget& w)
{
    const QPoint i = innen(w);
    return "inside at " + std::to_string(i.x()) + ", " + std::to_string(i.y());
}

// Waits until the window is shown with its frame at `rahmen`: weston may
// take seconds to map a window on a busy machine.
bool wartenBis(const QWidget& w, QPoint rahmen)
{
    return QTest::qWaitFor([&] { return gezeigtBei(w, rahmen); }, Geduld);
}

class WestonFenster : public Fenster {
protected:
    void SetUp() override
    {
        // Without weston the test program makes no application either.
        if (!Weston::installed())
            GTEST_SKIP() << "weston is not installed";
        aufgebaut = true;
        Fenster::SetUp();
        // Drawn for real, as the program draws.
        erstellen(false);
        form4 = std::make_unique<TForm4>(*form1);
        // x^2-3 changes its sign between 1 and 2.
        form4->NeueZiehung = [] { return [] { return 1; }; };
        form1->Befehl(form1->Intervallhalbierung, [this] { form4->IntervallhalbierungClick(); });
    }

    void TearDown() override
    {
        if (!aufgebaut)
            return;
        form4.reset();
        Fenster::TearDown();
    }

    bool aufgebaut = false;
    std::unique_ptr<TForm4> form4;
};

} // namespace

TEST_F(WestonFenster, TheMainWindowKeepsItsPlaceWhenShownAgain)
{
    zeigen();
    ASSERT_TRUE(wartenBis(*form1, {318, 163})) << innenText(*form1);
    const QPoint erst = innen(*form1);
    for (int mal = 0; mal < 3; ++mal) {
        form1->Verbergen();
        form1->Anzeigen();
        // Mapped again where the X server saw its frame, it would drift by
        // the frame's shadow each time.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return gezeigtBei(*form1, {318, 163}) && innen(*form1) == erst;
            },
            Geduld))
            << "time " << mal << ": " << innenText(*form1);
    }
}

TEST_F(WestonFenster, TheShownMainWindowMovesToTheTopLeftCorner)
{
    zeigen();
    ASSERT_TRUE(wartenBis(*form1, {318, 163})) << innenText(*form1);
    // As the graph's button does it: shown, then moved.
    form1->Verschieben(0, 0);
    EXPECT_TRUE(wartenBis(*form1, {0, 0})) << innenText(*form1);
    EXPECT_TRUE(form1->Sichtbar());
}

TEST_F(WestonFenster, TheGraphCoversTheScreen)
{
    zeigen();
    setzeTerm("x^2-3");
    form1->Schaubild1Click(SenderArt::Objekt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form1->Sichtbar(); }, Geduld))
        << "the main window hides behind the graph";
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return isViewable(*form2) && innen(*form2) == schirm.topLeft(); }, Geduld))
        << innenText(*form2);
    EXPECT_EQ(form2->size(), schirm.size());
}

TEST_F(WestonFenster, TheBisectionToolStandsAtTheLowerEdgeAndTheMainWindowTopLeft)
{
    zeigen();
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    const int unten = QGuiApplication::primaryScreen()->geometry().height() - 200;
    ASSERT_TRUE(wartenBis(*form4, {173, unten})) << innenText(*form4);
    const int links = innen(*form4).x();

    // Its explanation moves it to the top, a move of a shown window.
    form4->Erluterung1->trigger();
    EXPECT_TRUE(wartenBis(*form4, {173, 0})) << innenText(*form4);
    EXPECT_EQ(innen(*form4).x(), links);

    // Back: the main window shows in the top left corner, where it was moved
    // while hidden.
    form4->Datei1->trigger();
    EXPECT_TRUE(wartenBis(*form1, {0, 0})) << innenText(*form1);
    EXPECT_TRUE(form1->Sichtbar());
}

TEST_F(WestonFenster, TheListEditorOpensAgainAtItsPlace)
{
    zeigen();
    TForm3 form3(*form1);
    form3.Listebearbeiten1Click();
    ASSERT_TRUE(wartenBis(form3, {290, 397})) << innenText(form3);
    const QPoint erst = innen(form3);
    form3.BAbbruch->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form3.isVisible(); }, Geduld));
    form3.Listebearbeiten1Click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return gezeigtBei(form3, {290, 397}) && innen(form3) == erst;
        },
        Geduld))
        << innenText(form3);
}

TEST_F(WestonFenster, ExampleFourShowsTheMainWindowTopLeftEachTime)
{
    zeigen();
    for (int mal = 0; mal < 5; ++mal) {
        form4->Beispiel41->trigger();
        EXPECT_TRUE(wartenBis(*form1, {0, 0})) << "time " << mal << ": " << innenText(*form1);
    }
}
