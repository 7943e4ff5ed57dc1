// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line sets; its errors are the program's table of
// command lines.
#include "export/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Parses the arguments and marks the test failed, with the parser's message, if they do not give
// an export; the request is returned anyway, so the checks that follow still run and show what was
// set.
ExportRequest parsed(const std::vector<std::string>& arguments)
{
    const ParsedCommandLine p = parseCommandLine(arguments);
    EXPECT_EQ(p.action, ParsedCommandLine::Action::Export) << p.error;
    return p.request;
}

} // namespace

TEST(CommandLine, Defaults)
{
    // Only a line and an output are given, so every other field shows its default.
    const ExportRequest r = parsed({"x", "-o", "b.png"});
    EXPECT_EQ(r.lines, std::vector<std::string>{"x"});
    EXPECT_FALSE(r.listFile);
    // Unit lengths and offsets are kept as the text typed, here "1" and "0", and are not turned
    // into numbers.
    EXPECT_EQ(r.lex, "1");
    EXPECT_EQ(r.ley, "1");
    EXPECT_EQ(r.mx, "0");
    EXPECT_EQ(r.my, "0");
    EXPECT_FALSE(r.derivatives);
    EXPECT_FALSE(r.caption);
    EXPECT_EQ(r.pixelWidth, 1024);
    EXPECT_EQ(r.pixelHeight, 768);
    EXPECT_EQ(r.frameWidthCm, 16);
    EXPECT_EQ(r.scale, 1);
}

TEST(CommandLine, EveryOptionInBothForms)
{
    // Every option that takes a value is tried once as "--name value" and once as "--name=value";
    // the two switches and the line are appended in the same way in both runs.
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "--name=value" : "--name value");
        std::vector<std::string> arguments;
        // "--stil bildschirm" comes first, "--ausgabe" is the long form of -o, and "--farben
        // druck" is expected to give Print colours although the output is a PNG.
        for (const auto& [name, value] :
             std::vector<std::pair<std::string, std::string>>{{"--stil", "bildschirm"},
                                                              {"--liste", "l.ini"},
                                                              {"--lex", "1/2"},
                                                              {"--ley", "0,25"},
                                                              {"--mx", "-3"},
                                                              {"--my", "Pi/2"},
                                                              {"--farben", "druck"},
                                                              {"--pixel", "800X600"},
                                                              {"--breite-cm", "12,5"},
                                                              {"--skalierung", "1,5"},
                                                              {"--ausgabe", "b.png"}}) {
            if (attached) {
                arguments.push_back(name + "=" + value);
            } else {
                arguments.push_back(name);
                arguments.push_back(value);
            }
        }
        arguments.insert(arguments.end(), {"--ableitung", "--mit-text", "x"});
        const ExportRequest r = parsed(arguments);
        EXPECT_EQ(r.listFile, "l.ini");
        EXPECT_EQ(r.lex, "1/2");
        EXPECT_EQ(r.ley, "0,25");
        EXPECT_EQ(r.mx, "-3");
        EXPECT_EQ(r.my, "Pi/2");
        EXPECT_EQ(r.colours, Colours::Print);
        // "800X600" with a capital X still splits into width 800 and height 600.
        EXPECT_EQ(r.pixelWidth, 800);
        EXPECT_EQ(r.pixelHeight, 600);
        // The decimal comma is read as a point: "12,5" gives 12.5 and "1,5" gives 1.5.
        EXPECT_EQ(r.frameWidthCm, 12.5);
        EXPECT_EQ(r.scale, 1.5);
        EXPECT_EQ(r.output, "b.png");
        EXPECT_EQ(r.format, Format::Png);
        EXPECT_TRUE(r.derivatives);
        EXPECT_TRUE(r.caption);
        EXPECT_EQ(r.lines, std::vector<std::string>{"x"});
    }
}

TEST(CommandLine, FormatAndDefaultColoursFollowTheEnding)
{
    struct Case {
        std::vector<std::string> arguments;
        Format format;
        Colours colours;
    };
    // Without --farben a PNG gets screen colours and SVG and PDF print colours; the ending's case
    // does not matter ("c.Pdf"), and a dot in the folder name "a.b" is not the ending. A --farben
    // given wins wherever it stands, and of two the last counts.
    const Case cases[] = {
        {{"-o", "a.png"}, Format::Png, Colours::Screen},
        {{"-o", "a.svg"}, Format::Svg, Colours::Print},
        {{"-o", "a.pdf"}, Format::Pdf, Colours::Print},
        {{"-o", "a.b/c.Pdf"}, Format::Pdf, Colours::Print},
        {{"-o", "a.png", "--farben", "druck"}, Format::Png, Colours::Print},
        {{"--farben", "bildschirm", "-o", "a.svg"}, Format::Svg, Colours::Screen},
        {{"--farben", "druck", "--farben", "bildschirm", "-o", "a.pdf"},
         Format::Pdf,
         Colours::Screen},
    };
    for (const Case& c : cases) {
        // The last argument names the case in the trace.
        SCOPED_TRACE(c.arguments.back());
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--stil=bildschirm");
        const ExportRequest r = parsed(arguments);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.colours, c.colours);
    }
}

TEST(CommandLine, LinesInOrderAndAfterTheEndOfOptions)
{
    // Arguments that are no options are lines, kept in order; after "--" everything, even "-o" and
    // "--lex", is a line, so the output stays b.png.
    EXPECT_EQ(parsed({"x", "-o", "b.png", "x^2", "--", "-x", "--lex", "-o", "-"}).lines,
              (std::vector<std::string>{"x", "x^2", "-x", "--lex", "-o", "-"}));
    // A lone "-" and the empty string are both lines, and "-ob.png" is -o with its value attached.
    EXPECT_EQ(parsed({"-", "-ob.png", ""}).lines, (std::vector<std::string>{"-", ""}));
    // A value that begins with a minus is still the option's value.
    EXPECT_EQ(parsed({"--mx", "-2", "-o", "-x.png"}).output, "-x.png");
    // The last of an option given twice counts.
    const ExportRequest r = parsed({"--lex", "2", "--lex", "3", "-o", "a.png", "-o", "b.svg"});
    EXPECT_EQ(r.lex, "3");
    EXPECT_EQ(r.output, "b.svg");
}

TEST(CommandLine, HelpAndVersionWinOverWhatFollows)
{
    using Action = ParsedCommandLine::Action;
    EXPECT_EQ(parseCommandLine({"--help"}).action, Action::Help);
    // "-h" wins even though "--bogus" follows: the unknown option after it does not turn the call
    // into a failure.
    EXPECT_EQ(parseCommandLine({"x", "-h", "--bogus"}).action, Action::Help);
    EXPECT_EQ(parseCommandLine({"--version", "-o", "x.jpg"}).action, Action::Version);
    // An error before them counts.
    EXPECT_EQ(parseCommandLine({"--bogus", "--help"}).action, Action::Fail);
    // Help takes no value, so "--help=1" is an error and not help.
    EXPECT_EQ(parseCommandLine({"--help=1"}).action, Action::Fail);
}
