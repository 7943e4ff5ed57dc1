// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet style's options: what they set, "," and "." in every number,
// and which style each belongs to.
#include "export/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Appends a function line "x" and an SVG output so the options under test form a complete export.
// A wrong action fails the expectation with the parser's error, and the request is returned in
// either case.
ExportRequest worksheetRequest(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), {"x", "-o", "b.svg"});
    const ParsedCommandLine p = parseCommandLine(arguments);
    EXPECT_EQ(p.action, ParsedCommandLine::Action::Export) << p.error;
    return p.request;
}

// Completes the arguments the same way, but expects the parser to fail, and returns its error text
// for comparison.
std::string worksheetError(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), {"x", "-o", "b.svg"});
    const ParsedCommandLine p = parseCommandLine(arguments);
    EXPECT_EQ(p.action, ParsedCommandLine::Action::Fail);
    return p.error;
}

} // namespace

// With no options the style is the worksheet: neither section is set, both units are 1 cm, lines
// are 0.5 mm, and every flag is off.
TEST(WorksheetOptions, DefaultsAndTheTikzEnding)
{
    const ExportRequest r = worksheetRequest({});
    EXPECT_EQ(r.stil, Stil::Arbeitsblatt);
    EXPECT_FALSE(r.blatt.x);
    EXPECT_FALSE(r.blatt.y);
    EXPECT_EQ(r.blatt.einheitXcm, 1);
    EXPECT_EQ(r.blatt.einheitYcm, 1);
    EXPECT_EQ(r.blatt.linienbreiteMm, 0.5);
    EXPECT_FALSE(r.blatt.namen || r.blatt.schwarzweiss || r.blatt.karo || r.blatt.ohneGitter ||
                 r.blatt.transparent);
    // The ending ".TEX" in capitals still selects TikZ, so at least this ending is matched
    // regardless of case.
    EXPECT_EQ(parseCommandLine({"x", "-o", "a.TEX"}).request.format, Format::Tikz);
    // A screen-style request is parsed directly, since the helper would append an SVG output to
    // it.
    EXPECT_EQ(parseCommandLine({"--stil", "bildschirm", "x", "-o", "a.png"}).request.stil,
              Stil::Bildschirm);
}

TEST(WorksheetOptions, NumbersTakeCommaAndPoint)
{
    // Each case holds the arguments with the sections, the two unit lengths and the line width
    // they should produce.
    struct Case {
        std::vector<std::string> arguments;
        Spanne x, y;
        double unitX, unitY, lineMm;
    };
    // The cases mix comma and point within one option, use both "--x value" and "--x=value", and
    // allow a leading "+". One --einheit-cm value sets both units (2,5 gives 2.5 and 2.5), while
    // "0.5:2,0" sets x to 0.5 and y to 2.
    const Case cases[] = {
        {{"--x", "-2,5:4.5", "--y=-0.5:+1,25"}, {-2.5, 4.5}, {-0.5, 1.25}, 1, 1, 0.5},
        {{"--einheit-cm", "2,5", "--linienbreite=0.35", "--x", "0:1", "--y", "-1:0"},
         {0, 1},
         {-1, 0},
         2.5,
         2.5,
         0.35},
        {{"--einheit-cm=0.5:2,0", "--linienbreite", "1", "--x", "-3:-1", "--y", "1:3"},
         {-3, -1},
         {1, 3},
         0.5,
         2,
         1},
    };
    for (const Case& c : cases) {
        // The first argument labels the case in a failure report.
        SCOPED_TRACE(c.arguments.front());
        const ExportRequest r = worksheetRequest(c.arguments);
        EXPECT_EQ(r.blatt.x, c.x);
        EXPECT_EQ(r.blatt.y, c.y);
        EXPECT_EQ(r.blatt.einheitXcm, c.unitX);
        EXPECT_EQ(r.blatt.einheitYcm, c.unitY);
        EXPECT_EQ(r.blatt.linienbreiteMm, c.lineMm);
    }
    // Sides of a section may be terms, as the fields of M take them; a large
    // number is a number, refused later for the size of its paper.
    EXPECT_EQ(worksheetRequest({"--x", "-2*Pi:2*Pi"}).blatt.x,
              (Spanne{-2 * 3.14159265358979323846, 2 * 3.14159265358979323846}));
    // Exponent notation is accepted in a section, because sides are terms. The unit and the line
    // width refuse it (see Errors).
    EXPECT_EQ(worksheetRequest({"--x=-1e9:1e9"}).blatt.x, (Spanne{-1e9, 1e9}));
    // Each side is evaluated as a term: 2^1 gives 2 and 3^2 gives 9.
    EXPECT_EQ(worksheetRequest({"--y", "2^1:3^2", "--pi-teilung", "2"}).blatt.y, (Spanne{2, 9}));
    EXPECT_EQ(worksheetRequest({"--pi-teilung=3"}).blatt.piTeilung, 3);
    // The unit lengths take a point too, as a comma for the main window's guard.
    EXPECT_EQ(worksheetRequest({"--lex", "0.5", "--ley=1,5"}).lex, "0,5");
    EXPECT_EQ(worksheetRequest({"--lex", "0.5", "--ley=1,5"}).ley, "1,5");
}

TEST(WorksheetOptions, FlagsAndNames)
{
    const ExportRequest r =
        worksheetRequest({"--schwarzweiss", "--ohne-gitter", "--karo", "--transparent", "--namen"});
    EXPECT_TRUE(r.blatt.schwarzweiss && r.blatt.ohneGitter && r.blatt.karo && r.blatt.transparent &&
                r.blatt.namen);
    EXPECT_TRUE(r.blatt.eigeneNamen.empty());
    // The names are split at each comma, and the empty name between two commas is kept, so four
    // names result.
    const ExportRequest eigene = worksheetRequest({"--namen=p,q,,K_1"});
    EXPECT_TRUE(eigene.blatt.namen);
    EXPECT_EQ(eigene.blatt.eigeneNamen, (std::vector<std::string>{"p", "q", "", "K_1"}));
    // A name list is no separate argument: "p" is a line.
    const ParsedCommandLine p = parseCommandLine({"--namen", "p", "-o", "b.svg"});
    EXPECT_EQ(p.request.lines, std::vector<std::string>{"p"});
}

TEST(WorksheetOptions, Errors)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The expected form is shared by all section errors. A bad range is followed only by ": " and
    // this text, while a bad term first names the side (VON or BIS) and the evaluator's message,
    // then "; " and this text.
    const std::string expected =
        "erwartet VON:BIS mit VON kleiner als BIS, etwa -4:4, -0,5:2,5 oder -2*Pi:2*Pi";
    const std::string section = ": " + expected;
    // The cases cover the reversed range 3:1, the equal sides 2:2, a single side, and 2*Pi:Pi,
    // which is reversed only once evaluated.
    const Case cases[] = {
        {{"--x", "3:1"}, "ungültiger Ausschnitt „3:1“" + section},
        {{"--y", "2:2"}, "ungültiger Ausschnitt „2:2“" + section},
        {{"--x", "-4"}, "ungültiger Ausschnitt „-4“" + section},
        // Terms say what is wrong with them, as the evaluator does.
        {{"--x", "a:b"}, "ungültiger Ausschnitt „a:b“: VON „a“: Syntaxf. in a; " + expected},
        {{"--x", "1:2*Pj"},
         "ungültiger Ausschnitt „1:2*Pj“: BIS „2*Pj“: Syntaxf. in Pj; " + expected},
        {{"--y", "-1:1/0"},
         "ungültiger Ausschnitt „-1:1/0“: BIS „1/0“: Div. durch Null; " + expected},
        {{"--x", "0:1e400"},
         "ungültiger Ausschnitt „0:1e400“: BIS „1e400“ ist keine endliche Zahl; " + expected},
        {{"--x", "2*Pi:Pi"}, "ungültiger Ausschnitt „2*Pi:Pi“" + section},
        {{"--pi-teilung", "0"},
         "ungültige Pi-Teilung „0“: erwartet N von 1 bis 12 für Striche bei Vielfachen von Pi/N, "
         "etwa 2"},
        {{"--pi-teilung", "1,5"},
         "ungültige Pi-Teilung „1,5“: erwartet N von 1 bis 12 für Striche bei Vielfachen von "
         "Pi/N, etwa 2"},
        // Scientific notation is refused for what it is.
        {{"--einheit-cm", "1e2"},
         "ungültige Einheit „1e2“: Exponentenschreibweise wie „1e2“ gibt es hier nicht; erwartet "
         "Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5"},
        {{"--linienbreite", "5E-1"},
         "ungültige Linienbreite „5E-1“: Exponentenschreibweise wie „5E-1“ gibt es hier nicht; "
         "erwartet Millimeter von 0,05 bis 5, etwa 0,5 oder 0.35"},
        // A name is one line of text.
        {{"--namen=a,b\nc"},
         "der 2. Name bei --namen enthält ein Steuerzeichen oder einen Zeilenumbruch; ein Name "
         "ist eine Zeile Text"},
        {{"--namen=a\x01"
          "b"},
         "der 1. Name bei --namen enthält ein Steuerzeichen oder einen Zeilenumbruch; ein Name "
         "ist eine Zeile Text"},
        {{"--einheit-cm", "0"},
         "ungültige Einheit „0“: erwartet Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5"},
        {{"--einheit-cm", "1:"},
         "ungültige Einheit „1:“: erwartet Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5"},
        {{"--einheit-cm", "1:0"},
         "ungültige Einheit „1:0“: erwartet Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5"},
        {{"--einheit-cm", "1:200"},
         "ungültige Einheit „1:200“: erwartet Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5"},
        {{"--linienbreite", "7"},
         "ungültige Linienbreite „7“: erwartet Millimeter von 0,05 bis 5, etwa 0,5 oder 0.35"},
        {{"--stil", "druck"}, "unbekannter Stil „druck“: erlaubt sind arbeitsblatt und bildschirm"},
        {{"--karo=ja"}, "die Option „--karo“ nimmt keinen Wert"},
        {{"--lex", "1.5."},
         "ungültige Längeneinheit „1.5.“ für --lex: erlaubt sind Ziffern, „,“, „.“ und „/“, am "
         "Ende eine Ziffer"},
        // Each style refuses the other's options.
        {{"--farben", "druck"}, "„--farben“ gilt nur mit --stil bildschirm"},
        {{"--mit-text"}, "„--mit-text“ gilt nur mit --stil bildschirm"},
        {{"--stil=bildschirm", "--karo"}, "„--karo“ gilt nicht mit --stil bildschirm"},
        {{"--namen", "--stil", "bildschirm"}, "„--namen“ gilt nicht mit --stil bildschirm"},
        {{"--stil=bildschirm", "--lex", "0.5"},
         "ungültige Längeneinheit „0.5“ für --lex: erlaubt sind Ziffern, „,“ und „/“, am Ende eine "
         "Ziffer"},
    };
    // Every case must fail with exactly the given message, character for character.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(worksheetError(c.arguments), c.error);
    }
    // The .tex ending selects TikZ, which conflicts with the screen style and is refused with its
    // own message.
    EXPECT_EQ(parseCommandLine({"--stil=bildschirm", "x", "-o", "b.tex"}).error,
              "TikZ (.tex) gibt es nur im Stil arbeitsblatt, nicht mit --stil bildschirm");
}
