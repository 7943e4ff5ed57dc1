// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG in screen colours is the graph window's image, pixel for pixel: the
// real main and graph windows draw the same lines on an offscreen screen of
// the same size, the program draws them into its file, scaled by the screen's
// device pixel ratio. The test runs on screens of several ratios.
#include "main/Unit1.h"
#include "plot/Unit2.h"
#include "tests/support/RunExport.h"
#include "tests/support/TestLocales.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Drawing {
    const char* name;
    Liste lines;
    bool derivatives = false;
    std::string lex = "1";
    std::string ley = "1";
    std::string mx = "0";
    std::string my = "0";
    int width = 1024;
    int height = 768;
};

// The first drawing of the main window with the lines: one in the term
// field, several as the function list under "Alle" with the first in the term
// field. (The image's outline takes the pen of the drawing before.)
QImage windowImage(const Drawing& d)
{
    QTemporaryDir folder;
    TForm1 form1({(folder.path() + "/schaubild").toStdString(), folder.path().toStdString()},
                 (folder.path() + "/daten").toStdString());
    TForm2 form2(form1);
    form1.Form2 = &form2;
    form2.resize(d.width, d.height);
    for (auto [box, checked] : {std::pair{form1.CBAbleitung, d.derivatives},
                                std::pair{form1.CBAlle, d.lines.size() > 1}}) {
        const QSignalBlocker withoutDrawing(box);
        box->setChecked(checked);
    }
    form1.FunktionslisteSetzen(d.lines);
    form1.ComboBox1TextSetzen(d.lines.front());
    form1.ELExSetzen(d.lex);
    form1.ELEySetzen(d.ley);
    form1.Ex0Setzen(d.mx);
    form1.Ey0Setzen(d.my);
    form1.Schaubild1Click(nullptr);
    return form2.Image1->Picture;
}

// The ratio as a German user types it, "1,5"; none at ratio 1, the default.
std::vector<std::string> scaleOption(qreal ratio)
{
    if (ratio == 1)
        return {};
    QString text = QString::number(ratio);
    text.replace('.', ',');
    return {"--skalierung", text.toStdString()};
}

QImage exportedImage(const Drawing& d, qreal ratio)
{
    TestFolder folder;
    std::vector<std::string> arguments{
        "--pixel", std::to_string(d.width) + "x" + std::to_string(d.height),
        "--lex",   d.lex,
        "--ley",   d.ley,
        "--mx",    d.mx,
        "--my",    d.my,
        "-o",      "bild.png",
        "--"};
    if (d.derivatives)
        arguments.insert(arguments.begin(), "--ableitung");
    arguments.insert(arguments.begin(), {"--stil", "bildschirm"});
    const std::vector<std::string> scale = scaleOption(ratio);
    arguments.insert(arguments.begin(), scale.begin(), scale.end());
    arguments.insert(arguments.end(), d.lines.begin(), d.lines.end());
    // The labels' decimal comma, as the test program has it.
    const RunOutcome outcome = runExport(
        arguments, {.folder = folder.path(), .environment = {"LC_ALL=" + testLocale("de_DE")}});
    EXPECT_LE(outcome.status, 1) << outcome.standardError;
    return QImage(QString::fromStdString(folder / "bild.png"));
}

} // namespace

TEST(WindowImage, PngInScreenColoursIsTheGraphWindowsImage)
{
    const Drawing drawings[] = {
        {"one term", {"1/3*x^3-3*x"}},
        {"one term with its derivative", {"x/(x+1)/(x-1)"}, true},
        {"the example list with derivatives, the first light blue",
         {"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"},
         true},
        {"pieces on intervals, other units and centre, another screen",
         {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"},
         false,
         "1/2",
         "2",
         "1",
         "-1,5",
         800,
         600},
        {"circles among lines, repeats and blanks as the merge leaves them",
         {" x^2 ", "Kreis 1 2 1/2", "Kreis  -1 1 1/10 clred", "x^2", "  ", "sqrt(x)"},
         true,
         "2",
         "1",
         "0",
         "0",
         640,
         480},
        // At a ratio of 1,5 half a device pixel is left over at the right and
        // bottom, and the image is rounded up to take it.
        {"a screen of odd size", {"sin(x)", "Kreis 0 0 2"}, false, "1", "1", "0", "0", 641, 481},
    };
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    SCOPED_TRACE("device pixel ratio " + std::to_string(ratio));
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        const QImage window = windowImage(d);
        ASSERT_EQ(window.devicePixelRatio(), ratio);
        const QImage exported = exportedImage(d, ratio).convertToFormat(window.format());
        ASSERT_EQ(exported.size(), QSize(std::ceil(d.width * ratio), std::ceil(d.height * ratio)));
        ASSERT_EQ(window.size(), exported.size());
        EXPECT_TRUE(exported == window);
    }
}
