// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CommandLine.h"

#include "contracts/UngueltigeLaenge.h"
#include "evaluator/mathKern.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

// Windows-1252, as every text of ours; printed as UTF-8.
const char* const helpText =

    "Aufruf: schaubild-export [OPTIONEN] [ZEILE ...] -o DATEI\n"
    "Zeichnet Schaubilder wie Schaubild, ohne Fenster, in eine PNG-, SVG-, PDF-\n"
    "oder TikZ-Datei: als Abbildung für Arbeitsblätter oder, mit --stil\n"
    "bildschirm, wie das Schaubild-Fenster.\n"
    "\n"
    "  schaubild-export --ableitung --namen --x -4:4 '1/3*x^3-3*x' -o bild.pdf\n"
    "\n"
    "Jede ZEILE ist eine Zeile der Funktionsliste: ein Term wie „1/3*x^3-3*x“,\n"
    "wahlweise mit Intervall „[a;b]“, oder eine Kreis-Zeile. Eine Zeile allein\n"
    "wird gezeichnet wie der Term im Eingabefeld, mehrere wie mit „Alle“ in der\n"
    "gegebenen Reihenfolge. Zeilen, die mit „-“ beginnen, stehen hinter „--“.\n"
    "\n"
    "  -o, --ausgabe=DATEI   die Bilddatei; das Format folgt aus der Endung\n"
    "                        .png, .svg, .pdf oder .tex (TikZ)\n"
    "      --stil=ART        arbeitsblatt (Vorgabe) oder bildschirm (wie das\n"
    "                        Schaubild-Fenster und der Ausdruck)\n"
    "      --liste=DATEI     die Zeilen einer Listendatei, nach den ZEILEN\n"
    "                        („-“ liest die Standardeingabe)\n"
    "      --lex=TEXT        Längeneinheit der x-Achse in Kästchen (Vorgabe 1)\n"
    "      --ley=TEXT        Längeneinheit der y-Achse in Kästchen (Vorgabe 1)\n"
    "      --mx=TEXT         x-Wert der Bildmitte M (Vorgabe 0)\n"
    "      --my=TEXT         y-Wert der Bildmitte M (Vorgabe 0)\n"
    "      --ableitung       auch die Ableitung jeder Zeile zeichnen\n"
    "\n"
    "Im Stil arbeitsblatt:\n"
    "      --x=VON:BIS       der Ausschnitt in x (Vorgabe: aus --lex und --mx,\n"
    "                        also -8:8); VON und BIS sind Zahlen oder Terme\n"
    "                        wie bei --mx, etwa -2*Pi:2*Pi\n"
    "      --y=VON:BIS       der Ausschnitt in y (Vorgabe: aus --ley und --my,\n"
    "                        also -6:6), auch mit Termen\n"
    "      --einheit-cm=X[:Y]  Zentimeter je Einheit in x und y (Vorgabe 1)\n"
    "      --schwarzweiss    alle Kurven schwarz, mit verschiedenen Strichmustern\n"
    "      --linienbreite=MM Breite der Kurven in mm (Vorgabe 0,5)\n"
    "      --ohne-gitter     kein Gitter\n"
    "      --karo            Karos von 5 mm wie im Rechenheft statt des Gitters\n"
    "      --transparent     PNG ohne weißes Papier\n"
    "      --namen[=P,Q,...] Namen f, g, h, ... (oder die eigenen) an die Kurven\n"
    "      --pi-teilung=N    Striche der x-Achse bei Vielfachen von „Pi/N“,\n"
    "                        beschriftet mit „Pi/2“, „Pi“, ... (etwa 2)\n"
    "\n"
    "Im Stil bildschirm:\n"
    "      --mit-text        „f(x)=“ und die erste Zeile als Überschrift\n"
    "      --farben=ART      bildschirm (wie das Schaubild-Fenster, auf Schwarz)\n"
    "                        oder druck (schwarz auf weiß, wie gedruckt);\n"
    "                        Vorgabe: bildschirm für PNG, druck für SVG und PDF\n"
    "      --pixel=BxH       Größe des PNG in Pixeln (Vorgabe 1024x768)\n"
    "      --skalierung=F    Skalierung des PNG wie auf einem hochauflösenden\n"
    "                        Bildschirm, von 1 bis 4, etwa 1,5 oder 2: das Bild\n"
    "                        hat dann B·F x H·F Pixel (Vorgabe 1; nur für PNG)\n"
    "      --breite-cm=B     Breite des Rahmens bei SVG und PDF in cm (Vorgabe 16,\n"
    "                        ein Kästchen ist dann 1 cm breit)\n"
    "\n"
    "  -h, --help            diese Hilfe anzeigen und beenden\n"
    "      --version         Versionsinformation anzeigen und beenden\n"
    "\n"
    "Die Felder LEx und LEy nehmen Ziffern, „,“ und „/“ wie im Hauptfenster\n"
    "(etwa 0,5 oder 1/2; im Stil arbeitsblatt auch „.“), die Felder von M jeden\n"
    "Term. Zahlen nehmen „,“ und „.“ als Dezimaltrennzeichen.\n"
    "\n"
    "Beendigungsstatus:\n"
    "  0  Bild geschrieben (im Stil arbeitsblatt auch, wenn ein Term an einzelnen\n"
    "     Stellen nicht definiert ist, etwa 1/x oder ln(x))\n"
    "  1  Bild geschrieben, aber ein Term enthält einen Fehler (im Stil\n"
    "     arbeitsblatt: ein Syntaxfehler oder nirgends im Ausschnitt definiert)\n"
    "     („Letzter Fehler: …“ steht auf der Standardfehlerausgabe)\n"
    "  2  falscher Aufruf, Liste nicht lesbar oder Datei nicht schreibbar;\n"
    "     es wurde nichts geschrieben\n"_cp1252;

namespace {

constexpr int maxPixels = 10000;
// The ranges the value options accept, inclusive at both ends. Several error texts below spell out
// the same numbers instead of using these constants, so changing a limit here means changing those
// texts too.
constexpr double minFrameCm = 1;
constexpr double maxFrameCm = 500;
constexpr double minScale = 1;
constexpr double maxScale = 4;
constexpr double minUnitCm = 0.01;
constexpr double maxUnitCm = 100;
constexpr double minLineMm = 0.05;
constexpr double maxLineMm = 5;
constexpr int maxPiDivision = 12;

std::string quoted(std::string_view text)
{
    // Wraps a text in German low and high quotation marks. The literals are Windows-1252 and are
    // converted, because every message is UTF-8.
    return utf8FromCp1252("„"_cp1252) + std::string(text) + utf8FromCp1252("“"_cp1252);
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    // The whole text must be a decimal int. from_chars refuses a leading "+", spaces and an empty
    // text, and the end check refuses trailing text such as "12px". A value beyond int gives
    // result_out_of_range and so nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// What the options have set so far.
struct Parsing {
    // The apply functions fill this in as the options come. parseCommandLine checks and completes
    // it after the last argument.
    ExportRequest request;
    // Left empty until --farben is given, because the default depends on the output format, which
    // is only known at the end.
    std::optional<Colours> colours;
    // Kept apart from request.scale so that an explicit --skalierung can be refused for SVG and
    // PDF while the request still gets 1.
    std::optional<double> scale;
    // The first option given that only one style knows.
    std::string screenOption;
    // Works like screenOption, for worksheet options. Each keeps the name with its dashes, as
    // "--karo", so the message can quote it. Later options of the same style leave it unchanged.
    std::string worksheetOption;
};

// Why a number option refuses "1e2": the reason, before what it expects.
std::string notationOf(const std::string& value)
{
    // Both a letter e and a digit are needed, so "1e2" or "2,5E1" get the hint while "eins" does
    // not. The result is either empty or ends in "; ", so it can sit right before "erwartet".
    const bool scientific = value.find_first_of("eE") != std::string::npos &&
        value.find_first_of("0123456789") != std::string::npos;
    return scientific ? "Exponentenschreibweise wie " + quoted(value) + " gibt es hier nicht; "
                      : "";
}

// "1024x768": two whole numbers of pixels, each at least 1.
std::string setPixels(Parsing& p, const std::string& value)
{
    // The first x or X splits the value. "1024x768" gives 1024 and 768. "1024x768x2" leaves
    // "768x2", which wholeNumber refuses, and a value with no x fails at once.
    const std::size_t x = value.find_first_of("xX");
    const auto width = x == std::string::npos ? std::nullopt : wholeNumber(value.substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : wholeNumber(value.substr(x + 1));
    // Nothing is stored unless both sides lie in 1 to maxPixels.
    if (!width || !height || *width < 1 || *height < 1 || *width > maxPixels || *height > maxPixels)
        return utf8FromCp1252("ungültige Pixelgröße "_cp1252) + quoted(value) +
            ": erwartet BREITExHOEHE, je 1 bis " + std::to_string(maxPixels) + ", etwa 1024x768";
    p.request.pixelWidth = *width;
    p.request.pixelHeight = *height;
    return {};
}

// A plain decimal number with a comma or point, as "12,5" or "12.5".
std::optional<double> decimalNumber(const std::string& text)
{
    std::string number = text;
    // Commas become points, because from_chars knows only the point; "12,5" is read as 12.5.
    std::replace(number.begin(), number.end(), ',', '.');
    // Only digits and points pass, and no leading point. Signs, exponents, spaces, "inf" and ",5"
    // are refused here, although from_chars alone would accept some of them.
    const bool plain = !number.empty() && number[0] != '.' &&
        std::all_of(number.begin(), number.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A second point, as in "1,2,3" turned into "1.2.3", stops from_chars early and fails the end
    // check.
    if (!plain || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// A decimal number with an optional sign, as "-2,5" or "+3".
std::optional<double> signedNumber(const std::string& text)
{
    // The sign is taken off and the rest must be a plain decimal. "-2,5" gives -2.5, "+3" gives 3,
    // and "--3" gives nothing.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        const std::optional<double> value = decimalNumber(text.substr(1));
        if (value && text[0] == '-')
            return -*value;
        return value;
    }
    return decimalNumber(text);
}

// A side of a section: a decimal number, or a term as the fields of M take
// it ("2*Pi"); what is wrong with it, or its value.
struct SectionSide {
    double value = 0;
    std::string error;
};

SectionSide sectionSide(const std::string& text, const char* which)
{
    // A plain number skips the evaluator. Anything else, such as "-2*Pi", goes to ZahlWert.
    if (const std::optional<double> number = signedNumber(text))
        return {*number, {}};
    // ZahlWert reports problems through the shared FehlerText. It is cleared before, so an older
    // message is not taken for this side, and again after, so this side's message does not reach
    // later evaluations.
    FehlerText.clear();
    const Extended value = ZahlWert(text);
    std::string error = FehlerText;
    FehlerText.clear();
    if (!error.empty())
        return {0, std::string(which) + " " + quoted(text) + ": " + utf8FromCp1252(error)};
    // Infinite values, NaN and values beyond the range of double are refused, because the section
    // is stored as double.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<double>::max())
        return {0, std::string(which) + " " + quoted(text) + " ist keine endliche Zahl"};
    return {double(value), {}};
}

// "VON:BIS" with VON below BIS, each a number or a term.
template <std::optional<Spanne> BlattEinstellungen::*axis>
std::string setSection(Parsing& p, const std::string& value)
{
    const std::string refused =
        utf8FromCp1252("ungültiger Ausschnitt "_cp1252) + quoted(value) + ": ";
    const std::string expected =
        "erwartet VON:BIS mit VON kleiner als BIS, etwa -4:4, -0,5:2,5 oder -2*Pi:2*Pi";
    // Only the first colon splits the value. VON cannot contain a colon; BIS keeps any further
    // colon and passes it to ZahlWert.
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos)
        return refused + expected;
    const SectionSide from = sectionSide(value.substr(0, colon), "VON");
    const SectionSide to = sectionSide(value.substr(colon + 1), "BIS");
    // VON is checked first, so only the first faulty side is named in the message.
    for (const SectionSide* side : {&from, &to})
        if (!side->error.empty())
            return refused + side->error + "; " + expected;
    // Written as a negated less-than, so equal sides such as "2:2" are refused as well.
    if (!(from.value < to.value))
        return refused + expected;
    // The template argument picks x or y. The axis is set only when both sides pass, and a later
    // --x overwrites an earlier one.
    p.request.blatt.*axis = Spanne{from.value, to.value};
    return {};
}

// The x ticks on multiples of pi/N.
std::string setPiDivision(Parsing& p, const std::string& value)
{
    const std::optional<int> n = wholeNumber(value);
    // N must lie in 1 to maxPiDivision; "2" puts the ticks at multiples of pi/2.
    if (!n || *n < 1 || *n > maxPiDivision)
        return utf8FromCp1252("ungültige Pi-Teilung "_cp1252) + quoted(value) +
            ": erwartet N von 1 bis " + std::to_string(maxPiDivision) +
            utf8FromCp1252(" für Striche bei Vielfachen von Pi/N, etwa 2"_cp1252);
    p.request.blatt.piTeilung = *n;
    return {};
}

// "X" or "X:Y" centimetres per unit.
std::string setUnit(Parsing& p, const std::string& value)
{
    // Without a colon, substr(0, npos) takes the whole value and y repeats x. "2" gives 2 and 2,
    // "2:0,5" gives 2 and 0.5, and ":5" fails because the empty x is not a number.
    const std::size_t colon = value.find(':');
    const auto x = decimalNumber(value.substr(0, colon));
    const auto y = colon == std::string::npos ? x : decimalNumber(value.substr(colon + 1));
    if (!x || !y || *x < minUnitCm || *x > maxUnitCm || *y < minUnitCm || *y > maxUnitCm)
        return utf8FromCp1252("ungültige Einheit "_cp1252) + quoted(value) + ": " +
            notationOf(value) + "erwartet Zentimeter von 0,01 bis 100, etwa 1 oder 2:0,5";
    p.request.blatt.einheitXcm = *x;
    p.request.blatt.einheitYcm = *y;
    return {};
}

std::string setLineWidth(Parsing& p, const std::string& value)
{
    const std::optional<double> mm = decimalNumber(value);
    if (!mm || *mm < minLineMm || *mm > maxLineMm)
        return utf8FromCp1252("ungültige Linienbreite "_cp1252) + quoted(value) + ": " +
            notationOf(value) + "erwartet Millimeter von 0,05 bis 5, etwa 0,5 oder 0.35";
    p.request.blatt.linienbreiteMm = *mm;
    return {};
}

// Without a value the usual names; "p,q" names the first curves. A name is
// one line of text: no control characters.
std::string setNames(Parsing& p, const std::string& value)
{
    // namen is set before the names are checked. A failure ends the whole parse, so the half-set
    // state is never used.
    p.request.blatt.namen = true;
    // Cleared so that a repeated --namen replaces the earlier names instead of adding to them.
    p.request.blatt.eigeneNamen.clear();
    std::size_t start = 0;
    // An empty value, from "--namen" or "--namen=", leaves eigeneNamen empty. Otherwise each comma
    // splits: "p,,q" gives p, an empty name and q, and "p," ends with an empty name.
    while (!value.empty()) {
        const std::size_t comma = value.find(',', start);
        // At the last name comma is npos, and npos minus start still reaches past the end, so
        // substr takes the rest.
        p.request.blatt.eigeneNamen.push_back(value.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Only bytes below 0x20 and 0x7F are refused. Bytes from 0x80 on pass whatever their encoding.
    // The message counts names from 1.
    for (std::size_t i = 0; i < p.request.blatt.eigeneNamen.size(); ++i)
        for (const char c : p.request.blatt.eigeneNamen[i])
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return "der " + std::to_string(i + 1) +
                    utf8FromCp1252(". Name bei --namen enthält ein Steuerzeichen oder einen "
                                   "Zeilenumbruch; ein Name ist eine Zeile Text"_cp1252);
    return {};
}

std::string setStyle(Parsing& p, const std::string& value)
{
    if (value == "arbeitsblatt")
        p.request.stil = Stil::Arbeitsblatt;
    else if (value == "bildschirm")
        p.request.stil = Stil::Bildschirm;
    else
        return "unbekannter Stil " + quoted(value) + ": erlaubt sind arbeitsblatt und bildschirm";
    return {};
}

// Flags reach apply only with an empty value, because a value given to a flag fails earlier, so
// the parameter is ignored.
template <bool BlattEinstellungen::*flag>
std::string setWorksheetFlag(Parsing& p, const std::string&)
{
    p.request.blatt.*flag = true;
    return {};
}

std::string setFrameWidth(Parsing& p, const std::string& value)
{
    const std::optional<double> cm = decimalNumber(value);
    // Accepts 1 to 500 cm, as a plain decimal with comma or point.
    if (!cm || *cm < minFrameCm || *cm > maxFrameCm)
        return utf8FromCp1252("ungültige Breite "_cp1252) + quoted(value) + ": " +
            notationOf(value) + "erwartet Zentimeter von 1 bis 500, etwa 16 oder 12,5";
    p.request.frameWidthCm = *cm;
    return {};
}

std::string setScale(Parsing& p, const std::string& value)
{
    const std::optional<double> scale = decimalNumber(value);
    // The scale must lie in 1 to 4. It is checked against the pixel limit only after the loop,
    // once --pixel is final.
    if (!scale || *scale < minScale || *scale > maxScale)
        return utf8FromCp1252("ungültige Skalierung "_cp1252) + quoted(value) + ": " +
            notationOf(value) + "erwartet eine Zahl von 1 bis 4, etwa 1,5 oder 2";
    p.scale = *scale;
    return {};
}

std::string setColours(Parsing& p, const std::string& value)
{
    if (value == "bildschirm")
        p.colours = Colours::Screen;
    else if (value == "druck")
        p.colours = Colours::Print;
    else
        return "unbekannte Farben " + quoted(value) + ": erlaubt sind bildschirm und druck";
    return {};
}

// The main window draws a unit length only when its guard accepts it; the
// worksheet takes a decimal point too.
std::string checkLength(const char* option, std::string& field, Stil stil)
{
    // Works on a copy, so the field changes only when the length passes.
    std::string length = field;
    // In the worksheet style, points become commas before the check. "0.5" passes as "0,5", and
    // the request then holds "0,5". In the screen style the text is checked as given.
    if (stil == Stil::Arbeitsblatt)
        std::replace(length.begin(), length.end(), '.', ',');
    if (UngueltigeLaenge(length))
        return utf8FromCp1252("ungültige Längeneinheit "_cp1252) + quoted(field) +
            utf8FromCp1252(" für "_cp1252) + option + ": erlaubt sind " +
            (stil == Stil::Arbeitsblatt ? utf8FromCp1252("Ziffern, „,“, „.“"_cp1252)
                                        : utf8FromCp1252("Ziffern, „,“"_cp1252)) +
            utf8FromCp1252(" und „/“, am Ende eine Ziffer"_cp1252);
    field = length;
    return {};
}

template <std::string ExportRequest::*field>
std::string setText(Parsing& p, const std::string& value)
{
    // Stores the text unchecked. lex and ley are checked after the loop, because their rule
    // depends on --stil, which may come later.
    p.request.*field = value;
    return {};
}

std::string setListFile(Parsing& p, const std::string& value)
{
    // A later --liste replaces an earlier one. The file is not read here.
    p.request.listFile = value;
    return {};
}

template <bool ExportRequest::*flag>
std::string setFlag(Parsing& p, const std::string&)
{
    p.request.*flag = true;
    return {};
}

std::optional<Format> formatOf(const std::string& path)
{
    // The dot must come after the last slash. "dir.d/bild" has no ending, while a bare ".png"
    // counts as PNG.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    // The ending is lowercased by hand, ASCII only, so "BILD.PNG" is PNG. "bild." gives an empty
    // ending and so nothing.
    std::string ending = path.substr(dot + 1);
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (ending == "png")
        return Format::Png;
    if (ending == "svg")
        return Format::Svg;
    if (ending == "pdf")
        return Format::Pdf;
    if (ending == "tex")
        return Format::Tikz;
    return std::nullopt;
}

// OptionalValue: a flag, or a value after "=".
enum class Kind { Value, Flag, OptionalValue, Help, Version };

// Which style an option belongs to.
enum class Belongs { Both, Screen, Worksheet };

struct Option {
    // The long name without its dashes, matched whole; abbreviations are not accepted.
    std::string_view name;
    // 0 when the option has no short form.
    char shortName;
    Kind kind;
    // Takes the value or sets the flag; an error text, or empty when fine.
    std::string (*apply)(Parsing&, const std::string& value);
    Belongs belongs = Belongs::Both;
};

// findLong and findShort search this table in order. Help and version have no apply;
// parseCommandLine answers them before apply would be called.
const Option options[] = {
    {"ausgabe", 'o', Kind::Value, setText<&ExportRequest::output>},
    {"liste", 0, Kind::Value, setListFile},
    {"stil", 0, Kind::Value, setStyle},
    {"lex", 0, Kind::Value, setText<&ExportRequest::lex>},
    {"ley", 0, Kind::Value, setText<&ExportRequest::ley>},
    {"mx", 0, Kind::Value, setText<&ExportRequest::mx>},
    {"my", 0, Kind::Value, setText<&ExportRequest::my>},
    {"ableitung", 0, Kind::Flag, setFlag<&ExportRequest::derivatives>},
    {"mit-text", 0, Kind::Flag, setFlag<&ExportRequest::caption>, Belongs::Screen},
    {"farben", 0, Kind::Value, setColours, Belongs::Screen},
    {"pixel", 0, Kind::Value, setPixels, Belongs::Screen},
    {"breite-cm", 0, Kind::Value, setFrameWidth, Belongs::Screen},
    {"skalierung", 0, Kind::Value, setScale, Belongs::Screen},
    {"x", 0, Kind::Value, setSection<&BlattEinstellungen::x>, Belongs::Worksheet},
    {"y", 0, Kind::Value, setSection<&BlattEinstellungen::y>, Belongs::Worksheet},
    {"einheit-cm", 0, Kind::Value, setUnit, Belongs::Worksheet},
    {"schwarzweiss", 0, Kind::Flag, setWorksheetFlag<&BlattEinstellungen::schwarzweiss>,
     Belongs::Worksheet},
    {"linienbreite", 0, Kind::Value, setLineWidth, Belongs::Worksheet},
    {"ohne-gitter", 0, Kind::Flag, setWorksheetFlag<&BlattEinstellungen::ohneGitter>,
     Belongs::Worksheet},
    {"karo", 0, Kind::Flag, setWorksheetFlag<&BlattEinstellungen::karo>, Belongs::Worksheet},
    {"transparent", 0, Kind::Flag, setWorksheetFlag<&BlattEinstellungen::transparent>,
     Belongs::Worksheet},
    {"namen", 0, Kind::OptionalValue, setNames, Belongs::Worksheet},
    {"pi-teilung", 0, Kind::Value, setPiDivision, Belongs::Worksheet},
    {"help", 'h', Kind::Help, nullptr},
    {"version", 0, Kind::Version, nullptr},
};

const Option* findLong(std::string_view name)
{
    for (const Option& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

const Option* findShort(char name)
{
    for (const Option& o : options)
        if (o.shortName != 0 && o.shortName == name)
            return &o;
    return nullptr;
}

ParsedCommandLine failed(std::string error)
{
    // action keeps its default Fail, so only the error needs setting.
    ParsedCommandLine result;
    result.error = std::move(error);
    return result;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    Parsing parsing;
    // Set by "--"; from then on every argument is a line.
    bool onlyLines = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument are lines too. A term starting with "-", such as
        // "-x^2", is taken as option -x and refused unless it comes after "--".
        if (onlyLines || argument.size() < 2 || argument[0] != '-') {
            parsing.request.lines.push_back(argument);
            continue;
        }
        // Only the first "--" is consumed. Later ones are lines, because onlyLines is already set.
        if (argument == "--") {
            onlyLines = true;
            continue;
        }

        // "--name=value", "--name value", "-oVALUE" or "-o value".
        const bool isLong = argument[1] == '-';
        // A long name ends at the first "=", so "--x=-4:4" gives "--x" and "-4:4". A short name is
        // the first two characters, so "-obild.png" gives "-o" and "bild.png".
        const std::size_t equals = isLong ? argument.find('=') : std::string::npos;
        const std::string name = isLong ? argument.substr(0, equals) : argument.substr(0, 2);
        const Option* option =
            isLong ? findLong(std::string_view(name).substr(2)) : findShort(argument[1]);
        if (!option)
            return failed("unbekannte Option " + quoted(name) +
                          utf8FromCp1252(" (Zeilen, die mit „-“ beginnen, stehen hinter „--“; "
                                         "mehr mit schaubild-export --help)"_cp1252));
        std::optional<std::string> value;
        if (isLong && equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (!isLong && argument.size() > 2)
            value = argument.substr(2);

        // A Value option with no attached value takes the next argument, whatever it is, so "-o
        // --karo" names the output "--karo". If there is no next argument, parsing fails.
        if (option->kind == Kind::Value && !value) {
            if (i + 1 == arguments.size())
                return failed("die Option " + quoted(name) + " braucht einen Wert");
            value = arguments[++i];
        } else if (option->kind != Kind::Value && option->kind != Kind::OptionalValue && value) {
            return failed("die Option " + quoted(name) + " nimmt keinen Wert");
        }
        // Help and version end parsing at once, ignoring later arguments and a missing -o. An
        // error in an earlier argument has already returned by then.
        if (option->kind == Kind::Help)
            return {ParsedCommandLine::Action::Help, {}, {}};
        if (option->kind == Kind::Version)
            return {ParsedCommandLine::Action::Version, {}, {}};
        // An option without a value gets an empty text, so "--namen" and "--namen=" behave alike.
        std::string error = option->apply(parsing, value.value_or(std::string()));
        if (!error.empty())
            return failed(std::move(error));
        // For a Both option this picks worksheetOption, but the next check leaves it untouched.
        std::string& first =
            option->belongs == Belongs::Screen ? parsing.screenOption : parsing.worksheetOption;
        if (option->belongs != Belongs::Both && first.empty())
            first = name;
    }

    ExportRequest& request = parsing.request;
    // The style checks come after the loop, so --stil may follow the options it rules out; "--karo
    // --stil bildschirm" fails just the same.
    const bool screen = request.stil == Stil::Bildschirm;
    if (screen && !parsing.worksheetOption.empty())
        return failed(quoted(parsing.worksheetOption) + " gilt nicht mit --stil bildschirm");
    if (!screen && !parsing.screenOption.empty())
        return failed(quoted(parsing.screenOption) + " gilt nur mit --stil bildschirm");
    // Both lengths are checked and normalised in place. --lex comes first, so its error is the one
    // reported.
    for (const auto& [option, field] :
         {std::pair{"--lex", &request.lex}, {"--ley", &request.ley}}) {
        std::string error = checkLength(option, *field, request.stil);
        if (!error.empty())
            return failed(std::move(error));
    }
    if (request.output.empty())
        return failed("keine Ausgabedatei angegeben (-o DATEI)");
    // The format comes only from the ending, after the empty-output check, so "--ausgabe=" reports
    // the missing file.
    const std::optional<Format> format = formatOf(request.output);
    if (!format)
        return failed("unbekannte Endung der Ausgabedatei " + quoted(request.output) +
                      ": erlaubt sind .png, .svg, .pdf und .tex");
    // A .tex output is refused before the format is stored.
    if (screen && *format == Format::Tikz)
        return failed("TikZ (.tex) gibt es nur im Stil arbeitsblatt, nicht mit --stil bildschirm");
    request.format = *format;
    // A vector picture has no pixels to scale.
    if (parsing.scale && *format != Format::Png)
        return failed(utf8FromCp1252("--skalierung gilt nur für PNG, nicht für "_cp1252) +
                      quoted(request.output));
    // Without --skalierung the scale is 1, for every format.
    request.scale = parsing.scale.value_or(1);
    // Rounded up as the image at the ratio is.
    const double width = std::ceil(request.pixelWidth * request.scale);
    const double height = std::ceil(request.pixelHeight * request.scale);
    // --pixel 1024x768 with --skalierung 1,5 gives 1536x1152 and passes. 8000x6000 at 1,5 gives
    // 12000x9000 and fails on the width. --pixel alone already keeps each side within the limit,
    // so only a scale above 1, which only PNG allows, can fail here.
    if (width > maxPixels || height > maxPixels)
        return failed(utf8FromCp1252("das PNG hätte mit der Skalierung "_cp1252) +
                      std::to_string(static_cast<int>(width)) + "x" +
                      std::to_string(static_cast<int>(height)) +
                      utf8FromCp1252(" Pixel; erlaubt sind je höchstens "_cp1252) +
                      std::to_string(maxPixels));
    // Without --farben, PNG takes the screen colours while SVG, PDF and TeX take the print
    // colours. The value is set in the worksheet style too.
    request.colours =
        parsing.colours.value_or(*format == Format::Png ? Colours::Screen : Colours::Print);
    return {ParsedCommandLine::Action::Export, std::move(request), {}};
}
