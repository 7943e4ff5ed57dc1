// SPDX-License-Identifier: GPL-3.0-or-later
// The program run with command lines as users type them: exit status, the
// one line on standard error, and which file it writes, if any.
#include "tests/support/RunExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The three picture formats that expectFile can recognise by their bytes.
enum class Kind { Png, Svg, Pdf };

// One file a case expects in the folder after the run, with what its bytes must show.
struct Written {
    std::string name;
    Kind kind;
    // A PNG's size in pixels.
    int width = 0;
    int height = 0;
};

// One case of a table: the arguments as typed, the expected exit status and standard error, and
// what gets written; the defaulted members let most cases list only the first five.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    // The tables use 0 for success, 1 for a picture written despite a term or field error, and 2
    // for a call that writes nothing.
    int status;
    std::string standardError;
    // Nothing at all is written when there is none.
    std::optional<Written> written = {};
    // Given to the program as its standard input, read by "--liste -".
    std::string standardInput = {};
    // How standard output begins (for --help and --version).
    std::string standardOutput = {};
};

// Every message on standard error begins with this prefix.
const std::string program = "schaubild-export: ";

// Present in every case's folder before the run.
const std::set<std::string> fixtures{"liste.ini", "leer.ini", "ordner"};

// The list file has CRLF line ends and a blank line between its two lines; the empty list and the
// folder serve the cases that expect an empty list and a list that is no regular file.
void makeFixtures(const TestFolder& folder)
{
    writeBytes(folder / "liste.ini", "x^2\r\n\r\n-1/x [1;5,5]\r\n");
    writeBytes(folder / "leer.ini", "");
    fs::create_directory(folder / "ordner");
}

// A set, so the order of the directory does not matter; compared with the fixtures plus the
// written file, any extra entry such as a leftover temporary file fails the case.
std::set<std::string> entries(const TestFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Reads four bytes from position at, most significant first, the byte order of PNG's header
// fields; the caller must make sure at + 4 is within the string. Example: bytes 00 00 04 00 give
// 1024.
unsigned bigEndian(const std::string& bytes, std::size_t at)
{
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void expectFile(const TestFolder& folder, const Written& w)
{
    const std::string bytes = fileBytes(folder / w.name);
    switch (w.kind) {
    case Kind::Png:
        // 24 bytes reach the end of the height: 8 signature, 4 length and 4 type of the first
        // chunk, then 4 width and 4 height; the ASSERT stops before bigEndian reads past the end.
        ASSERT_GE(bytes.size(), 24u);
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
        // The width sits at offset 16 and the height at offset 20, as the PNG header chunk stores
        // them.
        EXPECT_EQ(bigEndian(bytes, 16), unsigned(w.width));
        EXPECT_EQ(bigEndian(bytes, 20), unsigned(w.height));
        break;
    case Kind::Svg:
        EXPECT_NE(bytes.find("<svg"), std::string::npos);
        EXPECT_EQ(bytes.substr(bytes.size() - 7), "</svg>\n");
        break;
    case Kind::Pdf:
        // The version digits after "%PDF-" are not checked, and the end marker may be anywhere in
        // the file.
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
        EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
        break;
    }
}

// Each case runs in a fresh folder with the fixtures, and status, the exact standard error, the
// start of standard output and the folder's contents are all checked.
void check(const CommandLine& c)
{
    SCOPED_TRACE(c.name);
    TestFolder folder;
    makeFixtures(folder);
    // The graph window's pictures, with their rules.
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--stil=bildschirm");
    const RunOutcome outcome =
        runExport(arguments, {.folder = folder.path(), .standardInput = c.standardInput});
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.standardError, c.standardError);
    // Only the beginning is compared, so help and version cases pin their first line; an empty
    // expected prefix accepts any output.
    EXPECT_TRUE(outcome.standardOutput.starts_with(c.standardOutput)) << outcome.standardOutput;

    // When nothing is expected, the folder must hold exactly the fixtures, so a failed run that
    // leaves a partial or temporary file fails the case.
    std::set<std::string> expected = fixtures;
    if (c.written) {
        expected.insert(c.written->name);
        expectFile(folder, *c.written);
    }
    EXPECT_EQ(entries(folder), expected);
}

// The picture of a call without --pixel and --skalierung: a PNG of 1024x768.
const Written bild{"bild.png", Kind::Png, 1024, 768};

} // namespace

TEST(CommandLines, WrittenPictures)
{
    // Scaling rounds to the nearest pixel: 641x480 at 1,5 gives 961.5 and 720, hence 962x720. With
    // a point, 4000x10 at 2.5 gives 10000x25, exactly the largest size allowed; the scale takes a
    // point, which unit lengths refuse.
    const CommandLine lines[] = {
        {"one term", {"1/3*x^3-3*x", "-o", "bild.png"}, 0, "", bild},
        {"several lines with derivatives and caption",
         {"--ableitung", "--mit-text", "x", "x^2", "-o", "bild.png"},
         0,
         "",
         bild},
        {"PNG of another size",
         {"--pixel", "640x480", "x", "-o", "b.png"},
         0,
         "",
         Written{"b.png", Kind::Png, 640, 480}},
        {"size with a capital X and =",
         {"--pixel=320X200", "x", "-o", "b.png"},
         0,
         "",
         Written{"b.png", Kind::Png, 320, 200}},
        {"scaled by 1,5",
         {"--pixel", "641x480", "--skalierung", "1,5", "x", "-o", "b.png"},
         0,
         "",
         Written{"b.png", Kind::Png, 962, 720}},
        {"scaled by 2, the default size",
         {"--skalierung=2", "x", "-o", "b.png"},
         0,
         "",
         Written{"b.png", Kind::Png, 2048, 1536}},
        {"scale with a point, to the largest size",
         {"--skalierung", "2.5", "--pixel", "4000x10", "x", "-o", "b.png"},
         0,
         "",
         Written{"b.png", Kind::Png, 10000, 25}},
        {"ending in capitals", {"x", "-o", "B.PNG"}, 0, "", Written{"B.PNG", Kind::Png, 1024, 768}},
        {"SVG", {"x", "-o", "b.svg"}, 0, "", Written{"b.svg", Kind::Svg}},
        {"PDF", {"x", "-o", "b.pdf"}, 0, "", Written{"b.pdf", Kind::Pdf}},
        {"SVG on screen colours, 12,5 cm",
         {"--farben", "bildschirm", "--breite-cm", "12,5", "x", "-o", "b.svg"},
         0,
         "",
         Written{"b.svg", Kind::Svg}},
        {"PNG in print colours", {"--farben=druck", "x", "-o", "bild.png"}, 0, "", bild},
        {"output given long and attached",
         {"--ausgabe=b.pdf", "x", "-ob.svg"},
         0,
         "",
         Written{"b.svg", Kind::Svg}},
        {"the fields",
         {"--lex", "1/2", "--ley=2", "--mx", "-3", "--my", "Pi", "x", "-o", "bild.png"},
         0,
         "",
         bild},
        {"a list file, its blank line dropped",
         {"--liste", "liste.ini", "-o", "bild.png"},
         0,
         "",
         bild},
        {"lines then a list file", {"x^3", "--liste=liste.ini", "-o", "bild.png"}, 0, "", bild},
        {"a list on standard input",
         {"--liste", "-", "-o", "bild.png"},
         0,
         "",
         bild,
         "x\nKreis 1 2 1/2 clred\n"},
        {"lines beginning with a minus after --",
         {"-o", "bild.png", "--", "-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"},
         0,
         "",
         bild},
        {"a lone minus is a line, not an option", {"-", "-o", "bild.png"}, 0, "", bild},
        {"a term error still writes: status 1",
         {"1/x", "-o", "bild.png"},
         1,
         program + "Letzter Fehler: Div. durch Null\n",
         bild},
        {"a field error too",
         {"--mx", "abc", "x", "-o", "b.pdf"},
         1,
         program + "Letzter Fehler: Syntaxf. in abc\n",
         Written{"b.pdf", Kind::Pdf}},
    };
    // The list file gives the default picture despite its CRLF and blank line; the status-1 cases
    // still write their file, and with --ausgabe=b.pdf followed by -ob.svg the later one, b.svg,
    // is written.
    for (const auto& c : lines)
        check(c);
}

TEST(CommandLines, HelpAndVersionWriteNothing)
{
    // No case here writes a file, so the folder must equal the fixtures; the version line is
    // joined at compile time from the SCHAUBILD_VERSION literal.
    const CommandLine lines[] = {
        {"--help",
         {"--help"},
         0,
         "",
         std::nullopt,
         "",
         "Aufruf: schaubild-export [OPTIONEN] [ZEILE ...] -o DATEI\n"},
        {"-h among other options", {"x", "-h", "-o", "b.png"}, 0, "", std::nullopt, "", "Aufruf: "},
        {"--version",
         {"--version"},
         0,
         "",
         std::nullopt,
         "",
         "schaubild-export " SCHAUBILD_VERSION "\n"},
    };
    for (const auto& c : lines)
        check(c);
}

// "schaubild-export --help | head -1" is no failure; a full disk is.
TEST(CommandLines, HelpAndVersionToAnOutputThatEnds)
{
    // Each option runs twice in the same folder: once to a standard output whose reader has gone,
    // once to one on a full disk.
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        TestFolder folder;
        const RunOutcome gone = runExport(
            {option}, {.folder = folder.path(), .standardOutput = StandardOutput::ReaderGone});
        EXPECT_EQ(gone.status, 0);
        EXPECT_EQ(gone.standardError, "");
        const RunOutcome full = runExport(
            {option}, {.folder = folder.path(), .standardOutput = StandardOutput::DiskFull});
        // A full disk ends in status 2 and names standard output with the system's error text.
        EXPECT_EQ(full.status, 2);
        EXPECT_EQ(full.standardError,
                  program +
                      "die Standardausgabe ist nicht schreibbar: kein Platz mehr auf dem "
                      "Datenträger\n");
    }
}

TEST(CommandLines, WrongCallsWriteNothing)
{
    // Rules appended to several messages below, so each case spells out only its own part.
    const std::string lengthRule = ": erlaubt sind Ziffern, „,“ und „/“, am Ende eine Ziffer\n";
    const std::string pixelRule = ": erwartet BREITExHOEHE, je 1 bis 10000, etwa 1024x768\n";
    const std::string scaleRule = ": erwartet eine Zahl von 1 bis 4, etwa 1,5 oder 2\n";
    const std::string widthRule = ": erwartet Zentimeter von 1 bis 500, etwa 16 oder 12,5\n";
    // Follows the name of an unknown option and points at "--" for lines that begin with a minus.
    const std::string unknownRule =
        " (Zeilen, die mit „-“ beginnen, stehen hinter „--“; mehr mit schaubild-export --help)\n";
    // "-x^2" is reported as the option "-x" and "--farbe=druck" as "--farbe", without what
    // follows. For 6667x100 at 1,5 the message shows 10001x150, since 10000.5 rounds up. The
    // exponent case drops widthRule's leading colon with substr(1). --skalierung is refused for
    // SVG and PDF even with the value 1.
    const CommandLine lines[] = {
        {"nothing at all", {}, 2, program + "keine Ausgabedatei angegeben (-o DATEI)\n"},
        {"no output", {"x"}, 2, program + "keine Ausgabedatei angegeben (-o DATEI)\n"},
        {"no line",
         {"-o", "b.png"},
         2,
         program + "keine Zeile zum Zeichnen (ZEILE oder --liste DATEI)\n"},
        {"blank lines only",
         {"  ", "", "-o", "b.png"},
         2,
         program + "keine Zeile zum Zeichnen (ZEILE oder --liste DATEI)\n"},
        {"an empty list",
         {"--liste", "leer.ini", "-o", "b.png"},
         2,
         program + "keine Zeile zum Zeichnen (ZEILE oder --liste DATEI)\n"},
        {"unknown ending",
         {"x", "-o", "b.jpg"},
         2,
         program +
             "unbekannte Endung der Ausgabedatei „b.jpg“: erlaubt sind .png, .svg, .pdf und "
             ".tex\n"},
        {"no ending",
         {"x", "-o", "bild"},
         2,
         program +
             "unbekannte Endung der Ausgabedatei „bild“: erlaubt sind .png, .svg, .pdf und .tex\n"},
        {"a dot in the folder only",
         {"x", "-o", "ordner.png/bild"},
         2,
         program +
             "unbekannte Endung der Ausgabedatei „ordner.png/bild“: erlaubt sind .png, .svg, "
             ".pdf und .tex\n"},
        {"unknown long option",
         {"--farbe=druck", "x", "-o", "b.png"},
         2,
         program + "unbekannte Option „--farbe“" + unknownRule},
        {"a term with a minus before --",
         {"-x^2", "-o", "b.png"},
         2,
         program + "unbekannte Option „-x“" + unknownRule},
        {"value missing at the end",
         {"x", "-o", "b.png", "--lex"},
         2,
         program + "die Option „--lex“ braucht einen Wert\n"},
        {"output missing at the end",
         {"x", "-o"},
         2,
         program + "die Option „-o“ braucht einen Wert\n"},
        {"a switch with a value",
         {"--ableitung=ja", "x", "-o", "b.png"},
         2,
         program + "die Option „--ableitung“ nimmt keinen Wert\n"},
        {"negative unit length",
         {"--lex", "-1", "x", "-o", "b.png"},
         2,
         program + "ungültige Längeneinheit „-1“ für --lex" + lengthRule},
        {"unit length with a point",
         {"--ley=1.5", "x", "-o", "b.png"},
         2,
         program + "ungültige Längeneinheit „1.5“ für --ley" + lengthRule},
        {"unit length ending in a slash",
         {"--lex", "1/", "x", "-o", "b.png"},
         2,
         program + "ungültige Längeneinheit „1/“ für --lex" + lengthRule},
        {"empty unit length",
         {"--ley=", "x", "-o", "b.png"},
         2,
         program + "ungültige Längeneinheit „“ für --ley" + lengthRule},
        {"unknown colours",
         {"--farben", "grau", "x", "-o", "b.png"},
         2,
         program + "unbekannte Farben „grau“: erlaubt sind bildschirm und druck\n"},
        {"size without height",
         {"--pixel", "1024", "x", "-o", "b.png"},
         2,
         program + "ungültige Pixelgröße „1024“" + pixelRule},
        {"size zero",
         {"--pixel", "0x768", "x", "-o", "b.png"},
         2,
         program + "ungültige Pixelgröße „0x768“" + pixelRule},
        {"size too large",
         {"--pixel", "10001x10", "x", "-o", "b.png"},
         2,
         program + "ungültige Pixelgröße „10001x10“" + pixelRule},
        {"negative size",
         {"--pixel", "12x-3", "x", "-o", "b.png"},
         2,
         program + "ungültige Pixelgröße „12x-3“" + pixelRule},
        {"size with a blank",
         {"--pixel", "12 x3", "x", "-o", "b.png"},
         2,
         program + "ungültige Pixelgröße „12 x3“" + pixelRule},
        {"width zero",
         {"--breite-cm", "0", "x", "-o", "b.svg"},
         2,
         program + "ungültige Breite „0“" + widthRule},
        {"width with an exponent",
         {"--breite-cm", "1e2", "x", "-o", "b.svg"},
         2,
         program + "ungültige Breite „1e2“: Exponentenschreibweise wie „1e2“ gibt es hier nicht;" +
             widthRule.substr(1)},
        {"width beyond 500 cm",
         {"--breite-cm", "500,5", "x", "-o", "b.pdf"},
         2,
         program + "ungültige Breite „500,5“" + widthRule},
        {"scale zero",
         {"--skalierung", "0", "x", "-o", "b.png"},
         2,
         program + "ungültige Skalierung „0“" + scaleRule},
        {"negative scale",
         {"--skalierung=-1", "x", "-o", "b.png"},
         2,
         program + "ungültige Skalierung „-1“" + scaleRule},
        {"scale in words",
         {"--skalierung", "abc", "x", "-o", "b.png"},
         2,
         program + "ungültige Skalierung „abc“" + scaleRule},
        {"scale beyond 4",
         {"--skalierung", "5", "x", "-o", "b.png"},
         2,
         program + "ungültige Skalierung „5“" + scaleRule},
        {"scale below 1",
         {"--skalierung", "0,5", "x", "-o", "b.png"},
         2,
         program + "ungültige Skalierung „0,5“" + scaleRule},
        {"scaled beyond 10000 pixels",
         {"--skalierung", "1,5", "--pixel", "6667x100", "x", "-o", "b.png"},
         2,
         program +
             "das PNG hätte mit der Skalierung 10001x150 Pixel; erlaubt sind je höchstens "
             "10000\n"},
        {"scale for an SVG",
         {"--skalierung", "2", "x", "-o", "b.svg"},
         2,
         program + "--skalierung gilt nur für PNG, nicht für „b.svg“\n"},
        {"even scale 1 for a PDF",
         {"--skalierung=1", "x", "-o", "b.pdf"},
         2,
         program + "--skalierung gilt nur für PNG, nicht für „b.pdf“\n"},
        {"missing list",
         {"--liste", "fehlt.ini", "-o", "b.png"},
         2,
         program + "die Liste „fehlt.ini“ gibt es nicht\n"},
        {"a folder as list",
         {"--liste", "ordner", "-o", "b.png"},
         2,
         program + "die Liste „ordner“ ist keine gewöhnliche Datei (eine Pipe liest --liste -)\n"},
        {"output in a missing folder",
         {"x", "-o", "fehlt/b.png"},
         2,
         program + "„fehlt/b.png“ ist nicht schreibbar: Datei oder Ordner nicht gefunden\n"},
        {"the first error counts",
         {"--pixel", "1", "--farben", "grau", "x", "-o", "b.jpg"},
         2,
         program + "ungültige Pixelgröße „1“" + pixelRule},
    };
    // In "the first error counts" the size "1" is reported although the colours and the .jpg
    // ending are wrong too.
    for (const auto& c : lines)
        check(c);
}

// Neither a display nor a platform chosen by the environment is used, not even
// one that cannot be reached.
TEST(CommandLines, NoDisplayIsNeeded)
{
    // No variables at all; display variables that lead nowhere together with a platform choice;
    // and another platform choice on its own.
    const std::vector<std::vector<std::string>> environments = {
        {},
        {"DISPLAY=:9999", "WAYLAND_DISPLAY=nirgends", "QT_QPA_PLATFORM=xcb"},
        {"QT_QPA_PLATFORM=wayland"},
    };
    for (const auto& environment : environments) {
        // The first variable set names the case in the trace.
        SCOPED_TRACE(environment.empty() ? "nothing set" : environment.front());
        TestFolder folder;
        const RunOutcome outcome =
            runExport({"--stil=bildschirm", "x^2", "--ableitung", "-o", "bild.png"},
                      {.folder = folder.path(), .environment = environment});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.standardError, "");
        // bild is the default 1024x768 PNG, so the environment changed neither success nor size.
        expectFile(folder, bild);
    }
}

// The help is Windows-1252 in the program and UTF-8 on the terminal.
TEST(CommandLines, HelpIsUtf8)
{
    const TestFolder folder;
    const RunOutcome outcome = runExport({"--help"}, {.folder = folder.path()});
    EXPECT_EQ(outcome.status, 0);
    // The pieces are compared byte for byte, so each of „ “ · … ä Ü ß must reach standard output
    // in the same encoding as these literals.
    for (const char* text :
         {"ein Term wie „1/3*x^3-3*x“,\n", "      --lex=TEXT        Längeneinheit der x-Achse",
          "Überschrift\n", "B·F x H·F Pixel", "(„Letzter Fehler: …“ steht", "schwarz auf weiß"})
        EXPECT_NE(outcome.standardOutput.find(text), std::string::npos) << text;
}
