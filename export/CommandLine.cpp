#include "export/CommandLine.h"

#include "contracts/UngueltigeLaenge.h"
#include "platform/Cp1252Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

// Windows-1252, as every text of ours; printed as UTF-8.
const char* const helpText =
    "Aufruf: schaubild-export [OPTIONEN] [ZEILE ...] -o DATEI\n"
    "Zeichnet Schaubilder wie Schaubild, ohne Fenster, in eine PNG-, SVG- oder\n"
    "PDF-Datei.\n"
    "\n"
    "Jede ZEILE ist eine Zeile der Funktionsliste: ein Term wie \x84"
    "1/3*x^3-3*x\x93,\n"
    "wahlweise mit Intervall \x84[a;b]\x93, oder eine Kreis-Zeile. Eine Zeile allein\n"
    "wird gezeichnet wie der Term im Eingabefeld, mehrere wie mit \x84"
    "Alle\x93: in der\n"
    "gegebenen Reihenfolge, die erste hellblau. Zeilen, die mit \x84-\x93 beginnen,\n"
    "stehen hinter \x84--\x93.\n"
    "\n"
    "  -o, --ausgabe=DATEI   die Bilddatei; das Format folgt aus der Endung\n"
    "                        .png, .svg oder .pdf\n"
    "      --liste=DATEI     die Zeilen einer Listendatei, nach den ZEILEN\n"
    "                        (\x84-\x93 liest die Standardeingabe)\n"
    "      --lex=TEXT        L\xE4ngeneinheit der x-Achse in K\xE4stchen (Vorgabe 1)\n"
    "      --ley=TEXT        L\xE4ngeneinheit der y-Achse in K\xE4stchen (Vorgabe 1)\n"
    "      --mx=TEXT         x-Wert der Bildmitte M (Vorgabe 0)\n"
    "      --my=TEXT         y-Wert der Bildmitte M (Vorgabe 0)\n"
    "      --ableitung       auch die Ableitung jeder Zeile zeichnen\n"
    "      --mit-text        \x84"
    "f(x)=\x93 und die erste Zeile als \xDC"
    "berschrift\n"
    "      --farben=ART      bildschirm (wie das Schaubild-Fenster, auf Schwarz)\n"
    "                        oder druck (schwarz auf wei\xDF, wie gedruckt);\n"
    "                        Vorgabe: bildschirm f\xFCr PNG, druck f\xFCr SVG und PDF\n"
    "      --pixel=BxH       Gr\xF6\xDF"
    "e des PNG in Pixeln (Vorgabe 1024x768)\n"
    "      --skalierung=F    Skalierung des PNG wie auf einem hochaufl\xF6senden\n"
    "                        Bildschirm, von 1 bis 4, etwa 1,5 oder 2: das Bild\n"
    "                        hat dann B\xB7"
    "F x H\xB7"
    "F Pixel (Vorgabe 1; nur f\xFCr PNG)\n"
    "      --breite-cm=B     Breite des Rahmens bei SVG und PDF in cm (Vorgabe 16,\n"
    "                        ein K\xE4stchen ist dann 1 cm breit)\n"
    "  -h, --help            diese Hilfe anzeigen und beenden\n"
    "      --version         Versionsinformation anzeigen und beenden\n"
    "\n"
    "Die Felder LEx und LEy nehmen Ziffern, \x84,\x93 und \x84/\x93 wie im Hauptfenster\n"
    "(etwa 0,5 oder 1/2), die Felder von M jeden Term.\n"
    "\n"
    "Beendigungsstatus:\n"
    "  0  Bild geschrieben\n"
    "  1  Bild geschrieben, aber ein Term enth\xE4lt einen Fehler\n"
    "     (\x84Letzter Fehler: \x85\x93 steht auf der Standardfehlerausgabe)\n"
    "  2  falscher Aufruf, Liste nicht lesbar oder Datei nicht schreibbar;\n"
    "     es wurde nichts geschrieben\n";

namespace {

constexpr int maxPixels = 10000;
constexpr double minFrameCm = 1;
constexpr double maxFrameCm = 500;
constexpr double minScale = 1;
constexpr double maxScale = 4;

std::string quoted(std::string_view text)
{
    return utf8FromCp1252("\x84") + std::string(text) + utf8FromCp1252("\x93");
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// What the options have set so far.
struct Parsing {
    ExportRequest request;
    std::optional<Colours> colours;
    std::optional<double> scale;
};

// "1024x768": two whole numbers of pixels, each at least 1.
std::string setPixels(Parsing& p, const std::string& value)
{
    const std::size_t x = value.find_first_of("xX");
    const auto width = x == std::string::npos ? std::nullopt : wholeNumber(value.substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : wholeNumber(value.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > maxPixels || *height > maxPixels)
        return utf8FromCp1252("ung\xFCltige Pixelgr\xF6\xDF"
                              "e ") +
            quoted(value) + ": erwartet BREITExHOEHE, je 1 bis " + std::to_string(maxPixels) +
            ", etwa 1024x768";
    p.request.pixelWidth = *width;
    p.request.pixelHeight = *height;
    return {};
}

// A plain decimal number with a comma or point, as "12,5" or "12.5".
std::optional<double> decimalNumber(const std::string& text)
{
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    const bool plain = !number.empty() && number[0] != '.' &&
        std::all_of(number.begin(), number.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (!plain || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::string setFrameWidth(Parsing& p, const std::string& value)
{
    const std::optional<double> cm = decimalNumber(value);
    if (!cm || *cm < minFrameCm || *cm > maxFrameCm)
        return utf8FromCp1252("ung\xFCltige Breite ") + quoted(value) +
            ": erwartet Zentimeter von 1 bis 500, " + "etwa 16 oder 12,5";
    p.request.frameWidthCm = *cm;
    return {};
}

std::string setScale(Parsing& p, const std::string& value)
{
    const std::optional<double> scale = decimalNumber(value);
    if (!scale || *scale < minScale || *scale > maxScale)
        return utf8FromCp1252("ung\xFCltige Skalierung ") + quoted(value) +
            ": erwartet eine Zahl von 1 bis 4, " + "etwa 1,5 oder 2";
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

// The main window draws a unit length only when its guard accepts it.
std::string setLength(const char* option, const std::string& value, std::string& field)
{
    if (UngueltigeLaenge(value))
        return utf8FromCp1252("ung\xFCltige L\xE4ngeneinheit ") + quoted(value) +
            utf8FromCp1252(" f\xFCr ") + option +
            utf8FromCp1252(": erlaubt sind Ziffern, \x84,\x93 und \x84/\x93, am Ende eine Ziffer");
    field = value;
    return {};
}

std::string setLex(Parsing& p, const std::string& value)
{
    return setLength("--lex", value, p.request.lex);
}

std::string setLey(Parsing& p, const std::string& value)
{
    return setLength("--ley", value, p.request.ley);
}

template <std::string ExportRequest::*field>
std::string setText(Parsing& p, const std::string& value)
{
    p.request.*field = value;
    return {};
}

std::string setListFile(Parsing& p, const std::string& value)
{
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
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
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
    return std::nullopt;
}

enum class Kind { Value, Flag, Help, Version };

struct Option {
    std::string_view name;
    char shortName;
    Kind kind;
    // Takes the value or sets the flag; an error text, or empty when fine.
    std::string (*apply)(Parsing&, const std::string& value);
};

const Option options[] = {
    {"ausgabe", 'o', Kind::Value, setText<&ExportRequest::output>},
    {"liste", 0, Kind::Value, setListFile},
    {"lex", 0, Kind::Value, setLex},
    {"ley", 0, Kind::Value, setLey},
    {"mx", 0, Kind::Value, setText<&ExportRequest::mx>},
    {"my", 0, Kind::Value, setText<&ExportRequest::my>},
    {"ableitung", 0, Kind::Flag, setFlag<&ExportRequest::derivatives>},
    {"mit-text", 0, Kind::Flag, setFlag<&ExportRequest::caption>},
    {"farben", 0, Kind::Value, setColours},
    {"pixel", 0, Kind::Value, setPixels},
    {"breite-cm", 0, Kind::Value, setFrameWidth},
    {"skalierung", 0, Kind::Value, setScale},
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
    ParsedCommandLine result;
    result.error = std::move(error);
    return result;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    Parsing parsing;
    bool onlyLines = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyLines || argument.size() < 2 || argument[0] != '-') {
            parsing.request.lines.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyLines = true;
            continue;
        }

        // "--name=value", "--name value", "-oVALUE" or "-o value".
        const bool isLong = argument[1] == '-';
        const std::size_t equals = isLong ? argument.find('=') : std::string::npos;
        const std::string name = isLong ? argument.substr(0, equals) : argument.substr(0, 2);
        const Option* option =
            isLong ? findLong(std::string_view(name).substr(2)) : findShort(argument[1]);
        if (!option)
            return failed(
                "unbekannte Option " + quoted(name) +
                utf8FromCp1252(" (Zeilen, die mit \x84-\x93 beginnen, stehen hinter \x84--\x93; "
                               "mehr mit schaubild-export --help)"));
        std::optional<std::string> value;
        if (isLong && equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (!isLong && argument.size() > 2)
            value = argument.substr(2);

        if (option->kind == Kind::Value && !value) {
            if (i + 1 == arguments.size())
                return failed("die Option " + quoted(name) + " braucht einen Wert");
            value = arguments[++i];
        } else if (option->kind != Kind::Value && value) {
            return failed("die Option " + quoted(name) + " nimmt keinen Wert");
        }
        if (option->kind == Kind::Help)
            return {ParsedCommandLine::Action::Help, {}, {}};
        if (option->kind == Kind::Version)
            return {ParsedCommandLine::Action::Version, {}, {}};
        std::string error = option->apply(parsing, value.value_or(std::string()));
        if (!error.empty())
            return failed(std::move(error));
    }

    ExportRequest& request = parsing.request;
    if (request.output.empty())
        return failed("keine Ausgabedatei angegeben (-o DATEI)");
    const std::optional<Format> format = formatOf(request.output);
    if (!format)
        return failed("unbekannte Endung der Ausgabedatei " + quoted(request.output) +
                      ": erlaubt sind .png, .svg und .pdf");
    request.format = *format;
    // A vector picture has no pixels to scale.
    if (parsing.scale && *format != Format::Png)
        return failed(utf8FromCp1252("--skalierung gilt nur f\xFCr PNG, nicht f\xFCr ") +
                      quoted(request.output));
    request.scale = parsing.scale.value_or(1);
    // Rounded up as the image at the ratio is.
    const double width = std::ceil(request.pixelWidth * request.scale);
    const double height = std::ceil(request.pixelHeight * request.scale);
    if (width > maxPixels || height > maxPixels)
        return failed(utf8FromCp1252("das PNG h\xE4tte mit der Skalierung ") +
                      std::to_string(static_cast<int>(width)) + "x" +
                      std::to_string(static_cast<int>(height)) +
                      utf8FromCp1252(" Pixel; erlaubt sind je h\xF6"
                                     "chstens ") +
                      std::to_string(maxPixels));
    request.colours =
        parsing.colours.value_or(*format == Format::Png ? Colours::Screen : Colours::Print);
    return {ParsedCommandLine::Action::Export, std::move(request), {}};
}
