// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the bisection window under a window manager on a real
// X server: whether the main window is on the screen is asked of the server,
// and the keys come through the server to whichever window has the focus.
#include "Ausfuehren.h"
#include "Fenster.h"
#include "Fensterverwalter.h"
#include "bisection/Unit4.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using fensterverwalter::verbindung;

xcb_window_t xFenster(const QWidget& w) { return static_cast<xcb_window_t>(w.winId()); }

// Mapped, and its frame mapped too.
bool zuSehen(const QWidget& w)
{
    auto* a = xcb_get_window_attributes_reply(
        verbindung(), xcb_get_window_attributes(verbindung(), xFenster(w)), nullptr);
    const bool zuSehen = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return zuSehen;
}

// The window that holds the keyboard focus.
xcb_window_t fokus()
{
    auto* f = xcb_get_input_focus_reply(verbindung(), xcb_get_input_focus(verbindung()), nullptr);
    const xcb_window_t w = f ? f->focus : 0;
    std::free(f);
    return w;
}

// The window manager's frame of a window: its ancestor just below the root.
xcb_window_t rahmen(xcb_window_t w)
{
    for (;;) {
        auto* baum = xcb_query_tree_reply(verbindung(), xcb_query_tree(verbindung(), w), nullptr);
        if (!baum)
            return 0;
        const bool ganzOben = baum->parent == baum->root;
        const xcb_window_t eltern = baum->parent;
        std::free(baum);
        if (ganzOben)
            return w;
        w = eltern;
    }
}

// Whether the frame of `oben` lies above the frame of `unten`.
bool daruber(const QWidget& oben, const QWidget& unten)
{
    const xcb_window_t o = rahmen(xFenster(oben));
    const xcb_window_t u = rahmen(xFenster(unten));
    const xcb_setup_t* setup = xcb_get_setup(verbindung());
    auto* baum = xcb_query_tree_reply(
        verbindung(), xcb_query_tree(verbindung(), xcb_setup_roots_iterator(setup).data->root),
        nullptr);
    int stelleO = -1;
    int stelleU = -1;
    const xcb_window_t* kinder = xcb_query_tree_children(baum);
    for (int i = 0; i < xcb_query_tree_children_length(baum); ++i) {
        stelleO = kinder[i] == o ? i : stelleO;
        stelleU = kinder[i] == u ? i : stelleU;
    }
    std::free(baum);
    return stelleO > stelleU && stelleU >= 0;
}

// The order of the windows on the root, followed through a connection of its
// own from its making on: a window raised only for a moment is seen too.
class Stapel {
public:
    Stapel() : c_(xcb_connect(nullptr, nullptr))
    {
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, wurzel_, XCB_CW_EVENT_MASK, &maske);
        auto* baum = xcb_query_tree_reply(c_, xcb_query_tree(c_, wurzel_), nullptr);
        if (baum) {
            const xcb_window_t* kinder = xcb_query_tree_children(baum);
            reihe_.assign(kinder, kinder + xcb_query_tree_children_length(baum));
        }
        std::free(baum);
    }
    ~Stapel() { xcb_disconnect(c_); }
    Stapel(const Stapel&) = delete;
    Stapel& operator=(const Stapel&) = delete;

    // Whether `oben` has stood above `unten` at any time since the making.
    bool warDaruber(xcb_window_t oben, xcb_window_t unten)
    {
        gesehen_ = gesehen_ || daruber(oben, unten);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            folgen(e);
            std::free(e);
            gesehen_ = gesehen_ || daruber(oben, unten);
        }
        return gesehen_;
    }

private:
    void folgen(const xcb_generic_event_t* e)
    {
        switch (e->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            const auto* k = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            if (k->event != wurzel_)
                return;
            weg(k->window);
            // Right above its sibling, or at the bottom.
            const auto unter = std::find(reihe_.begin(), reihe_.end(), k->above_sibling);
            reihe_.insert(unter == reihe_.end() ? reihe_.begin() : unter + 1, k->window);
            return;
        }
        case XCB_CREATE_NOTIFY:
            reihe_.push_back(reinterpret_cast<const xcb_create_notify_event_t*>(e)->window);
            return;
        case XCB_DESTROY_NOTIFY:
            weg(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
            return;
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            weg(r->window);
            if (r->parent == wurzel_)
                reihe_.push_back(r->window);
            return;
        }
        default: return;
        }
    }

    void weg(xcb_window_t w) { std::erase(reihe_, w); }

    bool daruber(xcb_window_t oben, xcb_window_t unten) const
    {
        const auto o = std::find(reihe_.begin(), reihe_.end(), oben);
        const auto u = std::find(reihe_.begin(), reihe_.end(), unten);
        return o != reihe_.end() && u != reihe_.end() && o > u;
    }

    xcb_connection_t* c_;
    xcb_window_t wurzel_ = 0;
    std::vector<xcb_window_t> reihe_;
    bool gesehen_ = false;
};

// Where Qt takes the inside of the window to be is where the X server has it:
// a click at a place Qt computes lands there.
bool amPlatz(const QWidget& w)
{
    const xcb_setup_t* setup = xcb_get_setup(verbindung());
    auto* ort = xcb_translate_coordinates_reply(
        verbindung(),
        xcb_translate_coordinates(verbindung(), xFenster(w),
                                  xcb_setup_roots_iterator(setup).data->root, 0, 0),
        nullptr);
    const bool amPlatz = ort && w.mapToGlobal(QPoint(0, 0)) == QPoint(ort->dst_x, ort->dst_y);
    std::free(ort);
    return amPlatz;
}

class Desktop : public Fenster {
protected:
    void TearDown() override
    {
        form4.reset();
        Fenster::TearDown();
    }

    // Fresh windows as the program starts them, the main window on the screen.
    void starten()
    {
        form4.reset();
        form2.reset();
        form1.reset();
        // Drawn for real: the window manager works while the program draws.
        erstellen(false);
        form4 = std::make_unique<TForm4>(*form1);
        // x^2-3 changes its sign between 1 and 2.
        form4->NeueZiehung = [] { return [] { return 1; }; };
        form1->Befehl(form1->Intervallhalbierung, [this] { form4->IntervallhalbierungClick(); });
        zeigen();
    }

    std::unique_ptr<TForm4> form4;
};

} // namespace

TEST_F(Desktop, AfterOpeningTheBisectionToolTheMainWindowIsOnTheScreen)
{
    for (int start = 0; start < 30; ++start) {
        starten();
        setzeTerm("x^2-3");
        // Clicked as the user clicks it, once the window manager has framed
        // the window.
        FensterverwalterFertig();
        ASSERT_TRUE(QTest::qWaitFor([&] { return amPlatz(*form1); }, Geduld));
        const QMenuBar* menue = form1->menuBar();
        const QPoint eintrag =
            menue->mapToGlobal(menue->actionGeometry(form1->Intervallhalbierung).center());
        xdotool({"mousemove", QString::number(eintrag.x()), QString::number(eintrag.y()), "click",
                 "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return form4->isVisible(); }, Geduld))
            << "start " << start;
        FensterverwalterFertig();
        ASSERT_TRUE(QTest::qWaitFor([&] { return zuSehen(*form1); }, Geduld)) << "start " << start;
        EXPECT_TRUE(QTest::qWaitFor([&] { return zuSehen(*form4); }, Geduld)) << "start " << start;
    }
}

TEST_F(Desktop, AfterExample4TheMainWindowIsOnTheScreen)
{
    starten();
    for (int mal = 0; mal < 10; ++mal) {
        form4->Beispiel41->trigger();
        FensterverwalterFertig();
        ASSERT_TRUE(QTest::qWaitFor([&] { return zuSehen(*form1); }, Geduld)) << "time " << mal;
        EXPECT_EQ(meldungen.size(), std::size_t(mal + 1));
    }
}

// A click on the graph goes by what the user sees: the window manager
// raises the graph on every press, so a click hides a main window in front
// and shows one taken off the screen; and one that clicks on the graph
// buried while a message box was open is in front again once it is closed.
TEST_F(Desktop, AClickOnTheGraphGoesByWhatTheUserSees)
{
    starten();
    setzeTerm("x");
    form1->Schaubild1Click(nullptr);
    FensterverwalterFertig();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zuSehen(*form1); }, Geduld));
    ASSERT_TRUE(QTest::qWaitFor([&] { return daruber(*form1, *form2); }, Geduld));

    xdotool({"mousemove", "900", "700", "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zuSehen(*form1); }, Geduld));
    xdotool({"click", "1"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return zuSehen(*form1) && daruber(*form1, *form2); }, Geduld));

    // Taken off the screen behind the program's back.
    xdotool({"windowunmap", "--sync", QString::number(form1->winId())});
    ASSERT_FALSE(zuSehen(*form1));
    xdotool({"click", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return zuSehen(*form1); }, Geduld));
    FensterverwalterFertig();

    // Clicks on the graph while a message box is open.
    replaceMessageShower(vorigeMeldung);
    bool geklickt = false;
    QTimer kastenDa;
    QObject::connect(&kastenDa, &QTimer::timeout, [&] {
        QWidget* kasten = QApplication::activeModalWidget();
        if (!kasten || !zuSehen(*kasten))
            return;
        kastenDa.stop();
        FensterverwalterFertig();
        // Qt answers a click on a blocked window by activating the box, and
        // the window manager raises the box with the main window: the graph
        // may stand in front only for a moment.
        Stapel stapel;
        xdotool({"mousemove", "900", "700", "click", "1"});
        geklickt = QTest::qWaitFor(
            [&] { return stapel.warDaruber(rahmen(xFenster(*form2)), rahmen(xFenster(*form1))); },
            Geduld);
        kasten->close();
    });
    kastenDa.start(10);
    ShowMessage("Hinweis");
    ASSERT_TRUE(geklickt) << "the graph was not raised over the main window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return daruber(*form1, *form2); }, Geduld))
        << "in front again after the box";
    xdotool({"click", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !zuSehen(*form1); }, Geduld))
        << "seen, the click hides it";
}

TEST_F(Desktop, TwoEnterInTheStartFieldGiveTwoSteps)
{
    starten();
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fokus() == xFenster(*form4) && QApplication::focusWidget() == form4->EStart1;
        },
        Geduld));

    xdotool({"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form4->Tabelle().size() == 5; }, Geduld));
    FensterverwalterFertig();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == xFenster(*form4); }, Geduld));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form4->EStart1; }, Geduld));
    // Narrowed, so that the next step has a new midpoint.
    form4->BNeuClick();
    FensterverwalterFertig();
    EXPECT_EQ(form4->EStart1->text(), "1,5");

    xdotool({"key", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form4->Tabelle().size() == 6; }, Geduld))
        << "the second Enter was no step";
    EXPECT_EQ(form4->Tabelle().back().substr(0, 20), "             1,75   ");
    FensterverwalterFertig();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == xFenster(*form4); }, Geduld));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form4->EStart1; }, Geduld));
}

// Chosen again in the main window while it is open, the bisection tool
// takes the focus into its start field as on first opening, and Enter there
// is a step, not a drawing of the main window.
TEST_F(Desktop, ChosenAgainTheBisectionToolTakesTheFocus)
{
    starten();
    setzeTerm("x^2-3");
    for (int mal = 0; mal < 3; ++mal) {
        form1->Intervallhalbierung->trigger();
        FensterverwalterFertig();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() == xFenster(*form4); }, Geduld))
            << "time " << mal;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == form4->EStart1; }, Geduld))
            << "time " << mal;
        // Back in the main window, where the menu entry is.
        form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return fokus() == xFenster(*form1) && QApplication::activeWindow() == form1.get();
            },
            Geduld))
            << "time " << mal;
    }
    form1->Intervallhalbierung->trigger();
    FensterverwalterFertig();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form4->EStart1; }, Geduld));
    xdotool({"key", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form4->Tabelle().size() == 5; }, Geduld))
        << "Enter was no step";
    FensterverwalterFertig();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == xFenster(*form4); }, Geduld));
}

TEST_F(Desktop, EnterInTheTermFieldLeavesTheFocusThere)
{
    starten();
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    FensterverwalterFertig();
    // Back to the main window's term field, the bisection window open beside it.
    form1->activateWindow();
    form1->ComboBox1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return fokus() == xFenster(*form1) && QApplication::focusWidget() == form1->ComboBox1;
        },
        Geduld));

    for (int mal = 0; mal < 2; ++mal) {
        form2->Image1->Picture.fill(Qt::red);
        xdotool({"key", "Return"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return form2->Image1->Picture.pixel(100, 100) == qRgb(0, 0, 0); }, Geduld))
            << "time " << mal;
        FensterverwalterFertig();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == xFenster(*form1); }, Geduld))
            << "time " << mal;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form1->ComboBox1; },
                                    Geduld))
            << "time " << mal;
    }
}
