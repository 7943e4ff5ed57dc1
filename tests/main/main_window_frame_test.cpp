// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a window manager on a private X server: its designed
// size is its outer size, frame included, as the window manager draws it.
#include "Ausfuehren.h"
#include "Fenster.h"
#include "Fensterverwalter.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The rectangle of the window manager's frame around the window, read from
// the X server: the outermost ancestor below the root window.
QRect rahmenBeimServer(const QWidget& fenster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    xcb_window_t w = static_cast<xcb_window_t>(fenster.winId());
    for (;;) {
        auto* baum = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!baum)
            return {};
        const bool ganzOben = baum->parent == baum->root;
        const xcb_window_t eltern = baum->parent;
        std::free(baum);
        if (ganzOben)
            break;
        w = eltern;
    }
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return {};
    const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return r;
}

const QSize Entworfen(397, 98);

} // namespace

TEST_F(Fenster, UnderAWindowManagerTheOuterSizeIsTheDesignedSize)
{
    erstellen();
    zeigen();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rahmenBeimServer(*form1).size() == Entworfen; }, Geduld))
        << "frame " << rahmenBeimServer(*form1).width() << " x "
        << rahmenBeimServer(*form1).height();
    // Qt hears of the frame after the server has it.
    QMargins rahmen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            rahmen = form1->windowHandle()->frameMargins();
            return rahmen.top() > 0 && form1->size() == Entworfen.shrunkBy(rahmen) &&
                form1->frameGeometry() == QRect(QPoint(318, 163), Entworfen);
        },
        Geduld))
        << "a title bar " << rahmen.top() << ", the inside what remains: " << form1->width()
        << " x " << form1->height() << " at " << form1->frameGeometry().x() << ", "
        << form1->frameGeometry().y();
    EXPECT_EQ(rahmenBeimServer(*form1).topLeft(), QPoint(318, 163));

    // Hidden for a drawing and shown again, it keeps its size.
    form1->Verbergen();
    form1->Anzeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get(), Geduld));
    FensterverwalterFertig();
    EXPECT_EQ(rahmenBeimServer(*form1).size(), Entworfen);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form1->size() == Entworfen.shrunkBy(rahmen); }, Geduld));
}

// The designed size is given once: a size the user gives the window by hand
// stays when the window is uncovered, and when it is hidden for a drawing
// and shown again.
TEST_F(Fenster, ASizeGivenByHandStays)
{
    erstellen();
    zeigen();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rahmenBeimServer(*form1).size() == Entworfen; }, Geduld));
    FensterverwalterFertig();
    const QMargins rahmen = form1->windowHandle()->frameMargins();
    const QSize vonHand(520, 140);
    xdotool({"windowsize", "--sync", QString::number(form1->winId()),
             QString::number(vonHand.width()), QString::number(vonHand.height())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1->size() == vonHand; }, Geduld))
        << "the window took back its designed size";

    // Covered by another window and uncovered again.
    QWidget decke;
    decke.setGeometry(100, 100, 900, 500);
    decke.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&decke, Geduld));
    FensterverwalterFertig();
    decke.hide();
    FensterverwalterFertig();
    EXPECT_EQ(rahmenBeimServer(*form1).size(), vonHand.grownBy(rahmen)) << "uncovered";

    for (int mal = 0; mal < 2; ++mal) {
        form1->Verbergen();
        form1->Anzeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get(), Geduld));
        FensterverwalterFertig();
        EXPECT_EQ(rahmenBeimServer(*form1).size(), vonHand.grownBy(rahmen)) << "time " << mal;
        EXPECT_TRUE(QTest::qWaitFor([&] { return form1->size() == vonHand; }, Geduld))
            << "time " << mal;
    }
}

// A place asked for while the window is being shown, before the window
// manager has framed it, is the frame's place, title bar included.
TEST_F(Fenster, AWindowPlacedWhileBeingShownHasItsFrameThere)
{
    erstellen();
    form1->show();
    form1->Verschieben(0, 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rahmenBeimServer(*form1).topLeft() == QPoint(0, 0); }, Geduld))
        << "frame at " << rahmenBeimServer(*form1).x() << ", " << rahmenBeimServer(*form1).y();
    // Qt hears of the frame's place after the server has it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form1->frameGeometry().topLeft() == QPoint(0, 0); }, Geduld))
        << "Qt sees the frame at " << form1->frameGeometry().x() << ", "
        << form1->frameGeometry().y();
}
