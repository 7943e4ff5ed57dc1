// SPDX-License-Identifier: GPL-3.0-or-later
// SVG and PDF rendered back by other programs (rsvg-convert, pdftoppm) at
// 96 dpi show, inside their margin, what the PNG in print colours shows at
// the same scale: compared coarsely, as the renderers smooth lines and texts.
#include "tests/support/Prozesse.h"
#include "tests/support/RunExport.h"
#include "tests/support/TestLocales.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>

namespace {

// The frame at 96 dpi and half a grid square around it.
struct Scale {
    const char* widthCm;
    int frameWidth;
    int frameHeight;
    int margin;
};

// Half-unit y labels, a caption, derivatives, an interval and a circle.
const std::vector<std::string> lines = {
    "--ableitung", "--mit-text",         "--lex", "1/2", "--ley", "2", "--my", "1", "1/3*x^3-3*x",
    "x^2 [-2;3]",  "Kreis 2 2 1/4 clred"};

std::vector<std::string> with(std::vector<std::string> words, std::vector<std::string> more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The tool's exit status; its standard output in the file `output` when given.
int run(const std::vector<std::string>& words, const std::string& output = {})
{
    const Ergebnis ran = FuehreAus(Aufruf{words});
    if (!output.empty())
        writeBytes(output, ran.ausgabe);
    return ran.status;
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The share of the dark pixels (curves, labels, caption; not the light grid)
// of `of` that have a dark pixel of `in` at most two pixels away.
double darkCovered(const QImage& of, const QImage& in)
{
    constexpr int reach = 2;
    long total = 0;
    long covered = 0;
    for (int y = 0; y < of.height(); ++y)
        for (int x = 0; x < of.width(); ++x) {
            if (!dark(of, x, y))
                continue;
            ++total;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const int u = x + dx;
                    const int v = y + dy;
                    near = u >= 0 && v >= 0 && u < in.width() && v < in.height() && dark(in, u, v);
                }
            covered += near;
        }
    return total == 0 ? 0 : double(covered) / total;
}

void expectSamePicture(const QImage& rendered, const QImage& png, const Scale& s)
{
    const QImage frame = rendered.copy(s.margin, s.margin, s.frameWidth, s.frameHeight);
    EXPECT_GT(darkCovered(png, frame), 0.95);
    EXPECT_GT(darkCovered(frame, png), 0.95);
    // Nothing dark in the margin but the labels right of the last grid line.
    const QImage left = rendered.copy(0, 0, s.margin - 1, rendered.height());
    EXPECT_EQ(darkCovered(left, left), 0);
}

class VectorPictures : public testing::TestWithParam<Scale> {
protected:
    TestFolder folder;
    const Scale& s = GetParam();

    void exportTo(const std::string& output, std::vector<std::string> options)
    {
        // Labels with the decimal comma.
        const RunOutcome outcome =
            runExport(with(with(with({"--stil", "bildschirm"}, options), lines), {"-o", output}),
                      {.folder = folder.path(), .environment = {"LC_ALL=" + testLocale("de_DE")}});
        ASSERT_EQ(outcome.status, 0) << outcome.standardError;
    }

    QImage printColoursPng()
    {
        exportTo("druck.png",
                 {"--farben", "druck", "--pixel",
                  std::to_string(s.frameWidth) + "x" + std::to_string(s.frameHeight)});
        return QImage(QString::fromStdString(folder / "druck.png"));
    }
};

} // namespace

TEST_P(VectorPictures, SvgRenderedBackShowsThePng)
{
    exportTo("bild.svg", {"--breite-cm", s.widthCm});
    const std::string svg = fileBytes(folder / "bild.svg");
    ASSERT_EQ(run({"rsvg-convert", "-b", "white", "-o", folder / "svg.png", folder / "bild.svg"}),
              0);
    const QImage rendered(QString::fromStdString(folder / "svg.png"));
    ASSERT_FALSE(rendered.isNull());
    expectSamePicture(rendered, printColoursPng(), s);

    // True size, lines as vector shapes, labels as text.
    std::smatch size;
    ASSERT_TRUE(
        std::regex_search(svg, size, std::regex("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")));
    const double cm = std::stod(GetParam().widthCm);
    EXPECT_NEAR(std::stod(size[1]), 10 * (cm + cm / 16), 0.3);
    EXPECT_NEAR(std::stod(size[2]), 10 * (cm * 12 / 16 + cm / 16), 0.3);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_NE(svg.find(">f(x)=1/3*x^3-3*x</text>"), std::string::npos);
    EXPECT_NE(svg.find(">0,5</text>"), std::string::npos);
}

TEST_P(VectorPictures, PdfRenderedBackShowsThePng)
{
    exportTo("bild.pdf", {"--breite-cm", s.widthCm});
    const std::string pdf = folder / "bild.pdf";
    ASSERT_EQ(run({"pdftoppm", "-r", "96", "-png", "-singlefile", pdf, folder / "pdf"}), 0);
    const QImage rendered(QString::fromStdString(folder / "pdf.png"));
    ASSERT_FALSE(rendered.isNull());
    expectSamePicture(rendered, printColoursPng(), s);

    // True size in points, within a point; no raster images; the texts.
    ASSERT_EQ(run({"pdfinfo", pdf}, folder / "info"), 0);
    std::smatch size;
    const std::string info = fileBytes(folder / "info");
    ASSERT_TRUE(std::regex_search(info, size, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts")));
    const double cm = std::stod(GetParam().widthCm);
    const double pointsPerCm = 72 / 2.54;
    EXPECT_NEAR(std::stod(size[1]), (cm + cm / 16) * pointsPerCm, 1);
    EXPECT_NEAR(std::stod(size[2]), (cm * 12 / 16 + cm / 16) * pointsPerCm, 1);
    ASSERT_EQ(run({"pdfimages", "-list", pdf}, folder / "images"), 0);
    const std::string images = fileBytes(folder / "images");
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2); // the table's head only
    ASSERT_EQ(run({"pdftotext", pdf, folder / "text"}), 0);
    const std::string text = fileBytes(folder / "text");
    EXPECT_NE(text.find("f(x)=1/3*x^3-3*x"), std::string::npos) << text;
    EXPECT_NE(text.find("0,5"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Widths, VectorPictures,
                         testing::Values(Scale{"16", 605, 454, 19}, Scale{"10", 378, 283, 12}));
