// SPDX-License-Identifier: GPL-3.0-or-later
// The copy under real X: the corner buttons dragged with the mouse, and the
// picture read back from the clipboard by another program.
#include "Ausfuehren.h"
#include "Fenster.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>

namespace {

// Presses the left button at `von` and lets go at `nach`, in screen pixels.
void ziehen(QPoint von, QPoint nach)
{
    xdotool({"mousemove", QString::number(von.x()), QString::number(von.y()), "mousedown", "1"});
    for (int schritt = 1; schritt <= 5; ++schritt) {
        const QPoint p = von + (nach - von) * schritt / 5;
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    }
    xdotool({"mouseup", "1"});
}

} // namespace

TEST_F(Fenster, MarkedSectionIsPastedByAnotherProgram)
{
    replaceClipboard(vorigeAblage);
    erstellen(false);
    setzeTerm("x^2");
    form1->CBAbleitung->blockSignals(true);
    form1->CBAbleitung->setChecked(true);
    form1->CBAbleitung->blockSignals(false);
    form1->SchaubildinZwischenablagefrWordetc1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get(), Geduld));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form2->mapToGlobal(QPoint(0, 0)) == QPoint(0, 0); }, Geduld));

    // Corner 1 grabbed at its degree sign and moved right and down; corner 2
    // grabbed in its middle and moved left and up.
    // The mouse's events reach the program after xdotool has ended.
    ziehen({56 + 5, 80 + 12}, {156 + 5, 130 + 12});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form2->Button1->pos() == QPoint(156, 130); }, Geduld));
    ziehen({640 + 37, 480 + 12}, {600 + 37, 420 + 12});
    EXPECT_TRUE(QTest::qWaitFor([&] { return form2->Button2->pos() == QPoint(600, 420); }, Geduld));
    xdotool({"mousemove", "60", "13", "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return meldungen.size() == 2; }, Geduld))
        << "the copy was not made";

    const QImage erwartet = form2->Image1->Picture.copy(156, 130, 675 - 156, 445 - 130);
    const QByteArray png =
        Ausfuehren(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"});
    const QImage eingefuegt = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(eingefuegt.size(), QSize(519, 315));
    // Just right of x = 0.76, off the grid lines: the derivative 2x in red, x^2
    // in black, on white.
    EXPECT_EQ(eingefuegt.pixel(562 - 156, 283 - 130), qRgb(255, 0, 0));
    EXPECT_EQ(eingefuegt.pixel(562 - 156, 344 - 130), qRgb(0, 0, 0));
    EXPECT_EQ(eingefuegt.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(eingefuegt, erwartet);
}
