// SPDX-License-Identifier: GPL-3.0-or-later
// Lines written from their shapes have the pixels the painter canvas gives
// them at whole pixel ratios: many random lines of every slope and length,
// the short pieces of a curve among them, so that one shape is written at
// many places.
#include "platform/PainterCanvas.h"
#include "raster/DeviceImage.h"
#include "raster/LineShapes.h"

#include <QImage>
#include <QPainter>

#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace {

constexpr int kBreite = 64;
constexpr int kHoehe = 48;
constexpr std::uint32_t kWeiss = 0xFFFFFFFF;

struct Lage {
    qreal verhaeltnis;
    QPointF verschiebung; // beside the one onto the device pixels
};

void einrichten(QPainter& painter, const Lage& lage)
{
    alignToDevicePixels(painter, lage.verhaeltnis);
    painter.translate(lage.verschiebung);
}

QImage gemalt(const Lage& lage, TPoint von, TPoint bis, int breite)
{
    QImage bild = deviceImage({kBreite, kHoehe}, lage.verhaeltnis);
    QPainter painter(&bild);
    einrichten(painter, lage);
    PainterCanvas canvas(painter);
    canvas.Pen = {clWhite, TPenStyle::psSolid, breite};
    canvas.MoveTo(von.X, von.Y);
    canvas.LineTo(bis.X, bis.Y);
    return bild;
}

// The shapes are handed over from case to case, as a stamp keeps them from
// one drawing to the next. Nothing for a line left to the painter, which
// must then stay unwritten.
std::optional<QImage> geschrieben(LineShapes& formen, const Lage& lage, TPoint von, TPoint bis,
                                  int breite)
{
    QImage bild = deviceImage({kBreite, kHoehe}, lage.verhaeltnis);
    {
        QPainter painter(&bild);
        einrichten(painter, lage);
        EXPECT_TRUE(LineShapes::writable(painter, bild));
        formen.use(painter);
    }
    if (formen.write(ImagePixels(bild), von, bis, breite, kWeiss))
        return bild;
    EXPECT_EQ(bild, deviceImage({kBreite, kHoehe}, lage.verhaeltnis));
    return std::nullopt;
}

std::string unterschiede(const QImage& a, const QImage& b)
{
    std::ostringstream s;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                s << " " << x << "," << y << (a.pixel(x, y) == 0xFFFFFFFF ? "w" : "g");
    return s.str();
}

std::string alsText(TPoint von, TPoint bis)
{
    return std::to_string(von.X) + "," + std::to_string(von.Y) + " -> " + std::to_string(bis.X) +
        "," + std::to_string(bis.Y);
}

} // namespace

// Both ends anywhere in the image, its right and bottom edge included, so
// that wide ends reach past it; also with the painter moved by a margin that
// pushes lines partly out of the image.
TEST(LineShapes, GiveThePaintersPixels)
{
    const struct {
        Lage lage;
        int breite;
    } faelle[] = {
        {{1, {}}, 1},           {{1, {}}, 2},         {{2, {}}, 1}, {{2, {}}, 2}, {{2, {}}, 3},
        {{2, {5.5, -3.25}}, 1}, {{2, {-2, 7.75}}, 2}, {{3, {}}, 1}, {{3, {}}, 2},
    };
    LineShapes formen;
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> x(0, kBreite), y(0, kHoehe), kurz(-4, 4);
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << f.lage.verhaeltnis << ", moved by " << f.lage.verschiebung.x()
                     << "," << f.lage.verschiebung.y() << ", width " << f.breite);
        int verglichen = 0;
        for (int i = 0; i < 2500; ++i) {
            // A quarter long lines from an edge, where the painter cuts lines;
            // a quarter long lines anywhere; the rest pieces of a curve.
            TPoint von{x(zufall), y(zufall)};
            if (i % 4 == 0)
                (i % 8 ? von.X : von.Y) = i % 16 < 8 ? 0 : i % 8 ? kBreite : kHoehe;
            const TPoint bis = i % 4 < 2 ? TPoint{x(zufall), y(zufall)}
                                         : TPoint{std::clamp(von.X + kurz(zufall), 0, kBreite),
                                                  std::clamp(von.Y + kurz(zufall), 0, kHoehe)};
            const std::optional<QImage> g = geschrieben(formen, f.lage, von, bis, f.breite);
            if (!g)
                continue;
            const QImage m = gemalt(f.lage, von, bis, f.breite);
            ASSERT_EQ(*g, m) << alsText(von, bis) << unterschiede(*g, m);
            ++verglichen;
        }
        EXPECT_GT(verglichen, 800) << "lines written, not left to the painter";
    }
}

// A shape learnt at one place is written at any other place of a screen, far
// from where it was learnt: random lines, each in a cell of its own, all over
// a 1920 x 1080 screen, painted at once and written at once.
TEST(LineShapes, GiveThePaintersPixelsAllOverTheScreen)
{
    constexpr QSize kBildschirm(1920, 1080);
    constexpr int kZelle = 24;
    const struct {
        Lage lage;
        int breite;
    } faelle[] = {{{2, {}}, 1}, {{2, {}}, 2}, {{2, {5.5, -3.25}}, 1}, {{3, {}}, 1}};
    LineShapes formen;
    std::mt19937 zufall(11);
    // Ends inside the cell with room for the widest pen, so that lines of
    // neighbouring cells never touch.
    std::uniform_int_distribution<int> innen(3, kZelle - 4);
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << f.lage.verhaeltnis << ", moved by " << f.lage.verschiebung.x()
                     << "," << f.lage.verschiebung.y() << ", width " << f.breite);
        for (int runde = 0; runde < 3; ++runde) {
            QImage gemalt = deviceImage(kBildschirm, f.lage.verhaeltnis);
            QImage geschrieben = gemalt;
            QPainter painter(&gemalt);
            einrichten(painter, f.lage);
            PainterCanvas canvas(painter);
            canvas.Pen = {clWhite, TPenStyle::psSolid, f.breite};
            {
                QPainter maler(&geschrieben);
                einrichten(maler, f.lage);
                formen.use(maler);
            }
            const ImagePixels pixel(geschrieben);
            int verglichen = 0;
            for (int zy = kZelle; zy + kZelle < kBildschirm.height(); zy += kZelle) {
                for (int zx = kZelle; zx + kZelle < kBildschirm.width(); zx += kZelle) {
                    const TPoint von{zx + innen(zufall), zy + innen(zufall)};
                    const TPoint bis{zx + innen(zufall), zy + innen(zufall)};
                    canvas.MoveTo(von.X, von.Y);
                    canvas.LineTo(bis.X, bis.Y);
                    verglichen += formen.write(pixel, von, bis, f.breite, kWeiss);
                }
            }
            painter.end();
            EXPECT_GT(verglichen, 3000);
            ASSERT_TRUE(geschrieben == gemalt) << unterschiede(geschrieben, gemalt);
        }
    }
}

TEST(LineShapes, LeaveToThePainterWhatTheyCannotReproduce)
{
    const struct {
        const char* was;
        qreal verhaeltnis;
        std::function<void(QPainter&)> einrichten;
    } painter[] = {
        {"a ratio between whole ones", 1.5, [](QPainter&) {}},
        {"a scaled painter", 2, [](QPainter& p) { p.scale(2, 2); }},
        {"a clipped painter", 2, [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }},
        {"smoothed edges", 2, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }},
        {"another way of mixing", 2,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); }},
    };
    for (const auto& p : painter) {
        QImage bild = deviceImage({kBreite, kHoehe}, p.verhaeltnis);
        QPainter maler(&bild);
        p.einrichten(maler);
        EXPECT_FALSE(LineShapes::writable(maler, bild)) << p.was;
    }

    const struct {
        TPoint von, bis;
        int breite;
    } linien[] = {
        {{-1, 5}, {10, 5}, 1},         // left of the image
        {{5, 5}, {kBreite + 1, 9}, 2}, // right of it
        {{5, -3}, {9, 9}, 1},          // above
        {{5, 5}, {9, kHoehe + 1}, 1},  // below
        {{5, 5}, {9, 9}, 0},           // a pen without width
    };
    LineShapes formen;
    for (const auto& l : linien) {
        QImage bild = deviceImage({kBreite, kHoehe}, 2);
        {
            QPainter maler(&bild);
            alignToDevicePixels(maler, 2);
            formen.use(maler);
        }
        const QImage vorher = bild;
        EXPECT_FALSE(formen.write(ImagePixels(bild), l.von, l.bis, l.breite, kWeiss))
            << alsText(l.von, l.bis);
        EXPECT_EQ(bild, vorher) << alsText(l.von, l.bis);
    }
}
