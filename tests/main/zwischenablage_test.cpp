// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a marked section of the graph to the clipboard.
#include "Fenster.h"
#include "tests/plot/Golden.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

const std::string Anleitung =
    "Jetzt auf dem Schaubild die zwei Punkte setzten!\r1. Punkt: Rechtecksauschnitt links "
    "oben.\r2. Punkt: Rechtecksauschnitt rechts unten.\r\rZiehen Sie Punkt 1 und Punkt 2 an die "
    "richtige Position!\rDann: \"Kopieren in die Zwischeablage aufrufen!\r\rBei Punkt 1 ist die "
    "linke obere Ecke ma\xDF"
    "gebend (\xB0)\rBei Punkt 2 ist die rechte untere Ecke ma\xDF"
    "gebend(.)";
const std::string Kopiert =
    "Dieser Auschnitt ist in der Zwischenablage und kann z.B. in Word eingef\xFCgt werden.";

// Sends a synthetic mouse event straight to the widget, past the window system; the global
// position is derived from the local one, so the widget need not be under the real pointer.
void maus(QWidget* knopf, QEvent::Type art, Qt::MouseButton taste, Qt::MouseButtons gehalten,
          QPoint lokal)
{
    QMouseEvent ereignis(art, lokal, knopf->mapToGlobal(lokal), taste, gehalten, Qt::NoModifier);
    QApplication::sendEvent(knopf, &ereignis);
}

// Grabs the button at `griff` and moves the mouse by `weg` in a few steps,
// each event in the coordinates of the button where it then is.
void ziehen(QPushButton* knopf, QPoint griff, QPoint weg, Qt::MouseButton taste = Qt::LeftButton)
{
    // The button moves while it is dragged, so each event's local point is recomputed from its
    // current pos(). Example: Button2 at (640, 480), grip (40, 12), path (-200, -100) gives start
    // (680, 492); the first step's mouse is at (630, 467), sent as (-10, -13) if the button has
    // not moved yet; it ends at (440, 380).
    const QPoint start = knopf->pos() + griff; // the mouse, in the window's pixels
    maus(knopf, QEvent::MouseButtonPress, taste, taste, griff);
    for (int schritt = 1; schritt <= 4; ++schritt) {
        // QPoint times int then divided by int rounds each coordinate separately, so four quarter
        // steps of -200 are exactly -50 each.
        const QPoint mausOrt = start + weg * schritt / 4;
        maus(knopf, QEvent::MouseMove, Qt::NoButton, taste, mausOrt - knopf->pos());
    }
    maus(knopf, QEvent::MouseButtonRelease, taste, Qt::NoButton, start + weg - knopf->pos());
}

// Runs a check whenever the palette of the watched widget changes.
class BeiFarbwechsel : public QObject {
public:
    // The filter watches only events delivered to this widget; the observer must live as long as
    // the check needs to run.
    BeiFarbwechsel(QWidget* widget, std::function<void()> pruefen) : pruefen_(std::move(pruefen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            pruefen_();
        // Returning false lets the palette change still reach the widget.
        return false;
    }

private:
    std::function<void()> pruefen_;
};

} // namespace

// The copy command draws the entry "x" once in black at 50 pixels per unit with a pen of 1 and
// without the term's label, on a white picture. It hides the main window behind the graph and
// shows the three corner buttons at their designed places; the clipboard stays empty until Button3
// is clicked.
TEST_F(Fenster, CopyCommandDrawsBlackOnWhiteAndShowsTheCornerButtons)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    form1->SchaubildinZwischenablagefrWordetc1->trigger();

    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].Zeile, "x");
    EXPECT_EQ(aufrufe[0].Farbe, clBlack);
    EXPECT_EQ(aufrufe[0].ProEinheit, 50);
    EXPECT_EQ(aufrufe[0].StiftBreite, 1);
    EXPECT_FALSE(aufrufe[0].MitTerm);
    EXPECT_EQ(form2->Image1->Picture.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_EQ(meldungen, std::vector<std::string>{Anleitung});
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(form2->Button1->isVisible());
    EXPECT_TRUE(form2->Button2->isVisible());
    EXPECT_TRUE(form2->Button3->isVisible());
    EXPECT_EQ(form2->Button1->pos(), QPoint(56, 80));
    EXPECT_EQ(form2->Button2->pos(), QPoint(640, 480));
    EXPECT_EQ(form2->Button3->pos(), QPoint(-8, 1));
    EXPECT_TRUE(ablage.empty()) << "nothing copied before Button3";
}

// Each case rebuilds both forms from the list {"x", "x^2"}, so no case sees another's checks or
// draw calls.
TEST_F(Fenster, CopyDrawsTheTermOrEveryLineEachDerivativeInRedFirst)
{
    struct Fall {
        const char* name;
        bool alle;
        bool ableitung;
        const char* term;
        std::vector<std::pair<std::string, TColor>> gezeichnet;
    };
    const Fall faelle[] = {
        {"term only", false, false, "x^3", {{"x^3", clBlack}}},
        {"term with derivative", false, true, "x^3", {{"x^3", clRed}, {"x^3", clBlack}}},
        {"trimmed as the list holds it", false, false, "  x^3  ", {{"x^3", clBlack}}},
        {"blank term: the first old line", false, false, " ", {{"x", clBlack}}},
        {"all lines", true, false, "x^3", {{"x^3", clBlack}, {"x", clBlack}, {"x^2", clBlack}}},
        {"all lines with derivatives",
         true,
         true,
         "x^3",
         {{"x^3", clRed},
          {"x^3", clBlack},
          {"x", clRed},
          {"x", clBlack},
          {"x^2", clRed},
          {"x^2", clBlack}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        erstellen();
        form1->FunktionslisteSetzen({"x", "x^2"});
        setzeTerm(f.term);
        // Signals are blocked so setting the check box does not run its own handlers, which could
        // add draw calls before the copy.
        form1->CBAlle->blockSignals(true);
        form1->CBAlle->setChecked(f.alle);
        form1->CBAlle->blockSignals(false);
        form1->CBAbleitung->blockSignals(true);
        form1->CBAbleitung->setChecked(f.ableitung);
        form1->CBAbleitung->blockSignals(false);
        // Only the copy command's draw calls are recorded from here on.
        aufrufe.clear();

        form1->SchaubildinZwischenablagefrWordetc1->trigger();

        std::vector<std::pair<std::string, TColor>> gezeichnet;
        for (const auto& a : aufrufe) {
            gezeichnet.emplace_back(a.Zeile, a.Farbe);
            // Every red call must be flagged as a derivative and every black one must not, checked
            // call by call.
            EXPECT_EQ(a.Ableitung, a.Farbe == clRed);
        }
        EXPECT_EQ(gezeichnet, f.gezeichnet);
        form2.reset();
        form1.reset();
    }
}

// The designed section runs from Button1's top left (56, 80) to Button2's bottom right (640 + 75,
// 480 + 25) = (715, 505), giving 659 by 425 pixels.
TEST_F(Fenster, FirstCopyTakesTheDesignedSectionPixelForPixel)
{
    erstellen(false);
    zeigen();
    setzeTerm("x^2");
    form1->CBAbleitung->blockSignals(true);
    form1->CBAbleitung->setChecked(true);
    form1->CBAbleitung->blockSignals(false);
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    meldungen.clear();

    QTest::mouseClick(form2->Button3, Qt::LeftButton);

    ASSERT_EQ(ablage.size(), 1u);
    const QImage& bild = ablage[0];
    EXPECT_EQ(bild.size(), QSize(659, 425));
    EXPECT_EQ(bild, form2->Image1->Picture.copy(56, 80, 659, 425));
    // Just right of x = 0.76, off the grid lines: the derivative 2x in red, x^2
    // in black, on white.
    EXPECT_EQ(bild.pixel(562 - 56, 283 - 80), qRgb(255, 0, 0));
    EXPECT_EQ(bild.pixel(562 - 56, 344 - 80), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(meldungen, std::vector<std::string>{Kopiert});

    // After the copy, Image2 holds the section at the window's origin but stays hidden, the window
    // turns black and every corner button is hidden.
    EXPECT_EQ(form2->Image2->geometry(), QRect(0, 0, 659, 425));
    EXPECT_EQ(form2->Image2->Picture, bild);
    EXPECT_EQ(form2->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(form2->Image1->isVisible());
    EXPECT_FALSE(form2->Image2->isVisible());
    for (QPushButton* knopf : {form2->Button1, form2->Button2, form2->Button3})
        EXPECT_FALSE(knopf->isVisible()) << knopf->text().toStdString();
    EXPECT_FALSE(form1->isVisible());
}

// Button1 moved to (100, 40) makes the section run from there to Button2's designed bottom right,
// (715, 505); the result is compared with a stored picture.
TEST_F(Fenster, CopiedSectionOfAListWithDerivativesIsUnchanged)
{
    erstellen(false);
    zeigen();
    form1->FunktionslisteSetzen({"x^2", "Kreis 1 2 1/2", "1/x [0,5;4]"});
    setzeTerm("1/3*x^3-3*x");
    for (QCheckBox* box : {form1->CBAlle, form1->CBAbleitung}) {
        box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(false);
    }
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    form2->Button1->move(100, 40);
    QTest::mouseClick(form2->Button3, Qt::LeftButton);

    ASSERT_EQ(ablage.size(), 1u);
    EXPECT_TRUE(GleichWieGolden(ablage[0], "ausschnitt.png"));
}

// The window turns black first, then the section is copied into Image2.
TEST_F(Fenster, CopyTurnsTheWindowBlackBeforeCopyingTheSection)
{
    erstellen(false);
    zeigen();
    setzeTerm("x^2");
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    // Records, at each palette change that leaves the window black, whether Image2 already holds
    // the section; exactly {false} means one such change, before the copy.
    std::vector<bool> kopiertBeiSchwarz;
    BeiFarbwechsel beobachter(form2.get(), [&] {
        if (form2->palette().color(QPalette::Window) == QColor(0, 0, 0))
            kopiertBeiSchwarz.push_back(form2->Image2->Picture ==
                                        form2->Image1->Picture.copy(56, 80, 659, 425));
    });

    QTest::mouseClick(form2->Button3, Qt::LeftButton);

    EXPECT_EQ(kopiertBeiSchwarz, std::vector<bool>{false});
    ASSERT_EQ(ablage.size(), 1u);
    EXPECT_EQ(form2->Image2->Picture, ablage[0]);
}

TEST_F(Fenster, DraggedCornersGiveSectionsOfTheirOwnSize)
{
    erstellen(false);
    zeigen();
    setzeTerm("x");
    form1->SchaubildinZwischenablagefrWordetc1->trigger();

    ziehen(form2->Button2, {40, 12}, {-200, -100});
    // Dragged by (-200, -100) from (640, 480); the section becomes (440 + 75 - 56) by (380 + 25 -
    // 80) = 459 by 325.
    EXPECT_EQ(form2->Button2->pos(), QPoint(440, 380));
    QTest::mouseClick(form2->Button3, Qt::LeftButton);

    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    // Corners are not reset when the copy command runs again.
    EXPECT_EQ(form2->Button2->pos(), QPoint(440, 380)) << "left where the user put it";
    ziehen(form2->Button1, {5, 5}, {100, 50});
    // Dragged by (100, 50) from (56, 80); the second section, 359 by 275, runs from (156, 130) to
    // the same bottom right (515, 405).
    EXPECT_EQ(form2->Button1->pos(), QPoint(156, 130));
    QTest::mouseClick(form2->Button3, Qt::LeftButton);

    ASSERT_EQ(ablage.size(), 2u);
    EXPECT_EQ(ablage[0].size(), QSize(459, 325));
    EXPECT_EQ(ablage[0], form2->Image1->Picture.copy(56, 80, 459, 325));
    EXPECT_EQ(ablage[1].size(), QSize(359, 275));
    EXPECT_EQ(ablage[1], form2->Image1->Picture.copy(156, 130, 359, 275));
}

TEST_F(Fenster, OnlyTheLeftButtonDragsACorner)
{
    erstellen();
    zeigen();
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    for (Qt::MouseButton taste : {Qt::RightButton, Qt::MiddleButton}) {
        // The button is grabbed at (10, 10) and moved by (150, 90), but with the right or middle
        // button it must not move.
        ziehen(form2->Button1, {10, 10}, {150, 90}, taste);
        EXPECT_EQ(form2->Button1->pos(), QPoint(56, 80));
    }
    // A right release during a left drag does not end it.
    maus(form2->Button1, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    // The right button is released while the left one is still held, so the drag goes on.
    maus(form2->Button1, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {10, 10});
    maus(form2->Button1, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {20, 30});
    // The mouse moves from the grip (10, 10) to (20, 30) within the button, shifting it by (10,
    // 20): (56 + 10, 80 + 20).
    EXPECT_EQ(form2->Button1->pos(), QPoint(66, 100));
    maus(form2->Button1, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});
    // After the left release, a move with no button held leaves the corner in place.
    maus(form2->Button1, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {50, 50});
    EXPECT_EQ(form2->Button1->pos(), QPoint(66, 100)) << "released";
}

TEST_F(Fenster, CornersInTheWrongOrderAreExchanged)
{
    erstellen(false);
    zeigen();
    setzeTerm("x");
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    // Corner 1 at (500, 400), corner 2's bottom right at (300, 200).
    form2->Button1->move(500, 400);
    // Button2's bottom right is (225 + 75, 175 + 25) = (300, 200); with the corners exchanged the
    // section starts there and is 200 by 200.
    form2->Button2->move(225, 175);
    QTest::mouseClick(form2->Button3, Qt::LeftButton);
    ASSERT_EQ(ablage.size(), 1u);
    EXPECT_EQ(ablage[0], form2->Image1->Picture.copy(300, 200, 200, 200));
}

TEST_F(Fenster, ASectionWithoutAreaIsNotCopiedAndTheCornersStay)
{
    erstellen();
    zeigen();
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    meldungen.clear();
    // The right edge (-19 + 75 = 56) equals corner 1's left, so the section is zero pixels wide.
    form2->Button2->move(56 - 75, 400); // its right edge on the first corner's left
    QTest::mouseClick(form2->Button3, Qt::LeftButton);
    EXPECT_TRUE(ablage.empty());
    EXPECT_EQ(meldungen, std::vector<std::string>{LeererAusschnittText});
    EXPECT_EQ(LeererAusschnittText,
              "Der Ausschnitt ist leer. Ziehen Sie die zwei Punkte auseinander!");
    for (QPushButton* knopf : {form2->Button1, form2->Button2, form2->Button3})
        EXPECT_TRUE(knopf->isVisible()) << knopf->text().toStdString();
    EXPECT_TRUE(form2->Image1->isVisible());

    // Width 200 + 75 - 56 = 219, height 400 + 25 - 80 = 345.
    form2->Button2->move(200, 400);
    QTest::mouseClick(form2->Button3, Qt::LeftButton);
    ASSERT_EQ(ablage.size(), 1u);
    EXPECT_EQ(ablage[0].size(), QSize(219, 345));
}

TEST_F(Fenster, CopyReachesTheSystemClipboard)
{
    replaceClipboard(vorigeAblage);
    erstellen(false);
    zeigen();
    setzeTerm("x");
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    QTest::mouseClick(form2->Button3, Qt::LeftButton);
    const QImage bild = QGuiApplication::clipboard()->image();
    EXPECT_EQ(bild.size(), QSize(659, 425));
    // The image read back from the system clipboard may come in another format, so it is converted
    // to RGB32 before the pixels are compared.
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32),
              form2->Image1->Picture.copy(56, 80, 659, 425));
}

// Runs the real event loop so that real message boxes open and close while the main window is
// hidden.
TEST_F(Fenster, MessagesClosedWhileTheMainWindowIsHiddenDoNotEndTheRun)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    // The copy's messages are real boxes here, each closed as soon as it shows.
    replaceMessageShower(vorigeMeldung);
    const auto schliessen = [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    };
    // Every 50 ms, whatever modal box is active gets closed, so each message shows only briefly.
    QTimer wegklicken;
    QObject::connect(&wegklicken, &QTimer::timeout, schliessen);
    wegklicken.start(50);
    int ende = -1;
    // Queued with a zero delay so the copy and its boxes run inside the loop started by exec()
    // below.
    QTimer::singleShot(0, form1.get(), [&] {
        form1->SchaubildinZwischenablagefrWordetc1->trigger();
        QTest::mouseClick(form2->Button3, Qt::LeftButton);
        // Still running: the run ends with this code, not with the boxes.
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    });
    // If nothing ends the loop within 10 seconds, it ends with 8 rather than hanging the test.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(8); });
    notbremse.start(10000);
    ende = QCoreApplication::exec();
    // 7 means the loop lasted until the planned exit after the copy; closing the boxes did not end
    // it, and the check that the loop was not cut short by a box closing rests on this value.
    EXPECT_EQ(ende, 7);
    EXPECT_FALSE(form1->isVisible());
    EXPECT_EQ(ablage.size(), 1u);
}
