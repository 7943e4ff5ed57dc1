// SPDX-License-Identifier: GPL-3.0-or-later
// Lines written straight into the image have the pixels the painter canvas
// gives them, on many random lines of every slope and length.
#include "platform/PainterCanvas.h"
#include "raster/ThinLine.h"

#include <QImage>
#include <QPainter>

#include <random>

#include <gtest/gtest.h>

namespace {

constexpr int kBreite = 48;
constexpr int kHoehe = 40;
constexpr std::uint32_t kWeiss = 0xFFFFFFFF;

QImage leer()
{
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    bild.fill(Qt::black);
    return bild;
}

QImage gemalt(TPoint von, TPoint bis)
{
    QImage bild = leer();
    QPainter painter(&bild);
    PainterCanvas canvas(painter);
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(von.X, von.Y);
    canvas.LineTo(bis.X, bis.Y);
    return bild;
}

QImage geschrieben(TPoint von, TPoint bis)
{
    QImage bild = leer();
    EXPECT_TRUE(writeThinLine(ImagePixels(bild), von, bis, kWeiss));
    return bild;
}

std::string alsText(TPoint von, TPoint bis)
{
    return std::to_string(von.X) + "," + std::to_string(von.Y) + " -> " + std::to_string(bis.X) +
        "," + std::to_string(bis.Y);
}

} // namespace

// Both ends anywhere in the image, its right and bottom edge included, and
// the short pieces of a curve: every direction, steep and flat.
TEST(ThinLine, GivesThePaintersPixels)
{
    std::mt19937 zufall(21);
    std::uniform_int_distribution<int> x(0, kBreite), y(0, kHoehe), kurz(-5, 5);
    int verglichen = 0;
    for (int i = 0; i < 20000; ++i) {
        const TPoint von{x(zufall), y(zufall)};
        TPoint bis = i % 2 ? TPoint{x(zufall), y(zufall)}
                           : TPoint{std::clamp(von.X + kurz(zufall), 0, kBreite),
                                    std::clamp(von.Y + kurz(zufall), 0, kHoehe)};
        if (von == bis)
            continue;
        ASSERT_EQ(geschrieben(von, bis), gemalt(von, bis)) << alsText(von, bis);
        ++verglichen;
    }
    EXPECT_GT(verglichen, 18000);
}

TEST(ThinLine, LeavesToThePainterWhatItCannotReproduce)
{
    const struct {
        TPoint von, bis;
    } faelle[] = {
        {{5, 5}, {5, 5}},           // one point: the painter draws it
        {{-1, 5}, {10, 5}},         // left of the image
        {{5, 5}, {kBreite + 1, 9}}, // right of it
        {{5, -3}, {9, 9}},          // above
        {{5, 5}, {9, kHoehe + 1}},  // below
    };
    for (const auto& f : faelle) {
        QImage bild = leer();
        EXPECT_FALSE(writeThinLine(ImagePixels(bild), f.von, f.bis, kWeiss))
            << alsText(f.von, f.bis);
        EXPECT_EQ(bild, leer()) << alsText(f.von, f.bis);
    }
}
