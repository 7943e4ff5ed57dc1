// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window on a screen with a device pixel ratio of 2: its image has
// the screen's device pixels, and the copy takes the marked section in them.
#include "tests/support/FakeHauptfenster.h"

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "plot/Unit2.h"

#include <QPushButton>

#include <gtest/gtest.h>

TEST(GraphWindowAtRatio2, ImageAndCopiedSectionAreInDevicePixels)
{
    std::vector<QImage> ablage;
    const ClipboardCopier vorigeAblage =
        replaceClipboard([&](const QImage& bild) { ablage.push_back(bild); });
    const MessageShower vorigeMeldung = replaceMessageShower([](const std::string&) {});
    FakeHauptfenster form1;
    TForm2 form2(form1);
    ASSERT_EQ(form2.devicePixelRatioF(), 2.0);

    form2.SchaubildVorbereiten(clWhite);
    form2.SchaubildZeichnen(false, "x", TPenStyle::psSolid, clWhite, 50, false);
    const QImage& bild = form2.Image1->Picture;
    EXPECT_EQ(bild.size(), QSize(2048, 1536));
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);
    // The y-axis at logical column 512 is device columns 1024 and 1025.
    EXPECT_EQ(bild.pixel(1023, 300), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(1024, 300), qRgb(192, 192, 192));
    EXPECT_EQ(bild.pixel(1025, 300), qRgb(192, 192, 192));
    EXPECT_EQ(bild.pixel(1026, 300), qRgb(255, 255, 255));

    form2.AusschnittMarkieren();
    form2.Button3Click();
    ASSERT_EQ(ablage.size(), 1u);
    // The designed section (56, 80)-(715, 505), 659 x 425 logical pixels.
    EXPECT_EQ(ablage[0].size(), QSize(1318, 850));
    EXPECT_EQ(ablage[0], bild.copy(112, 160, 1318, 850));
    EXPECT_EQ(form2.Image2->Picture.deviceIndependentSize(), QSizeF(659, 425));

    replaceMessageShower(vorigeMeldung);
    replaceClipboard(vorigeAblage);
}
