// SPDX-License-Identifier: GPL-3.0-or-later
// schaubild-export: draws graphs as worksheet figures or as Schaubild does,
// straight into a PNG, SVG, PDF or TikZ file, without a display. Exit status
// 0: written; 1: written, with an error in a term; 2: nothing written.
#include "evaluator/mathKern.h"
#include "export/CommandLine.h"
#include "export/Graph.h"
#include "export/ListInput.h"
#include "export/Render.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"
#include "platform/RuntimeDirectory.h"
#include "platform/Signals.h"
#include "platform/SystemReason.h"
#include "platform/VersionText.h"
#include "plot/ListenZeile.h"
#include "worksheet/BlattBauen.h"
#include "worksheet/BlattDatei.h"

#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int written = 0;
constexpr int writtenWithTermError = 1;
constexpr int nothingWritten = 2;

// One line on standard error, whatever the text holds.
void complain(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::fprintf(stderr, "schaubild-export: %s\n", text.c_str());
}

// A reader that has gone before the end, as in "--help | head -1", had what
// it wanted: no failure, and no death by SIGPIPE.
int printed(const char* text)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs(text, stdout);
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && errno != EPIPE) {
        complain("die Standardausgabe ist nicht schreibbar: " + germanReason(errno));
        return nothingWritten;
    }
    return written;
}

std::string whyNotWritten(const std::string& output, int error)
{
    const std::string link = refusedLink(output);
    if (!link.empty())
        return utf8FromCp1252("die Verknüpfung „"_cp1252) + link +
            utf8FromCp1252("“ gehört einem anderen Benutzer und liegt in einem Ordner, in "
                           "den alle schreiben "
                           "dürfen"_cp1252);
    // A device or a FIFO is never replaced.
    struct stat target { };
    if (error == EINVAL && ::stat(output.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return utf8FromCp1252("keine gewöhnliche Datei"_cp1252);
    return germanReason(error);
}

// Arguments come in the terminal's encoding; terms are Windows-1252.
std::string termText(const std::string& argument)
{
    return toCp1252(QString::fromLocal8Bit(argument.data(), qsizetype(argument.size())));
}

// The worksheet's texts are UTF-8, whatever the terminal's encoding.
std::string utf8Text(const std::string& argument)
{
    return QString::fromLocal8Bit(argument.data(), qsizetype(argument.size())).toStdString();
}

Blattformat worksheetFormat(Format format)
{
    switch (format) {
    case Format::Png: return Blattformat::Png;
    case Format::Svg: return Blattformat::Svg;
    case Format::Pdf: return Blattformat::Pdf;
    case Format::Tikz: break;
    }
    return Blattformat::Tikz;
}

// A picture's bytes, or what keeps it from being written; and the term
// error that the exit status reports.
struct Picture {
    std::string bytes;
    std::string error;
    std::string termError;
    // What the picture leaves out or places where it would rather not.
    std::vector<std::string> notes = {};
};

Picture worksheet(const ExportRequest& request, const MainWindowLines& lines,
                  const Feldtexte& fields)
{
    BlattEinstellungen settings = request.blatt;
    for (std::string& name : settings.eigeneNamen)
        name = utf8Text(name);
    // Unit lengths that are very short make sections beyond any paper, and
    // sections close to a point ones too narrow to see.
    constexpr double maxSectionCm = 500;
    constexpr double minSectionCm = 0.1;
    const Spanne x = settings.x.value_or(XAusFeldern(fields));
    const Spanne y = settings.y.value_or(YAusFeldern(fields));
    const double widthCm = (x.bis - x.von) * settings.einheitXcm;
    const double heightCm = (y.bis - y.von) * settings.einheitYcm;
    if (!(widthCm <= maxSectionCm && heightCm <= maxSectionCm))
        return {{},
                utf8FromCp1252("der Ausschnitt wäre länger als 500 cm; kleiner mit --x, --y "
                               "oder --einheit-cm"_cp1252),
                {}};
    if (!(widthCm >= minSectionCm && heightCm >= minSectionCm))
        return {
            {},
            utf8FromCp1252(
                "der Ausschnitt wäre schmaler als 1 mm; größer mit --x, --y oder --einheit-cm"_cp1252),
            {}};
    // The evaluator refuses a longer term; the picture would lack its curve.
    Liste drawn = lines.list;
    drawn.push_back(lines.term);
    for (const std::string& line : drawn) {
        if (TermZuLang(ZeileZerlegen(line).Term))
            return {{},
                    utf8FromCp1252("die Zeile „"_cp1252) + utf8FromCp1252(line.substr(0, 20)) +
                        utf8FromCp1252("…“ hat einen zu langen Term: "_cp1252) +
                        utf8FromCp1252(TermZuLangText),
                    {}};
    }
    const Blattformat format = worksheetFormat(request.format);
    const GebautesBlatt built =
        BlattBauen(Zeichenfolge(lines.list, lines.term, lines.alle, request.derivatives, false),
                   fields, settings, FeinheitFuer(format));
    BlattDatei file = BlattDateiSchreiben(built.blatt, format);
    return {std::move(file.bytes), std::move(file.error), built.fehler, built.hinweise};
}

// The graph window's or the printed page's picture; any error in a term counts.
Picture screenPicture(const ExportRequest& request, const MainWindowLines& lines,
                      const Feldtexte& fields)
{
    FehlerText.clear();
    RenderedPicture picture = renderPicture(
        request,
        Zeichenfolge(lines.list, lines.term, lines.alle, request.derivatives, request.caption),
        fields);
    return {std::move(picture.bytes), std::move(picture.error), FehlerText};
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedCommandLine parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help: return printed(utf8FromCp1252(helpText).c_str());
    case ParsedCommandLine::Action::Version:
        return printed(versionText("schaubild-export").c_str());
    case ParsedCommandLine::Action::Fail: complain(parsed.error); return nothingWritten;
    case ParsedCommandLine::Action::Export: break;
    }
    const ExportRequest& request = parsed.request;

    Liste given;
    for (const std::string& line : request.lines)
        given.push_back(termText(line));
    if (request.listFile) {
        ListInput list = readListInput(*request.listFile);
        if (!list.error.empty()) {
            complain(list.error);
            return nothingWritten;
        }
        given.insert(given.end(), list.lines.begin(), list.lines.end());
    }
    const std::optional<MainWindowLines> lines = mainWindowShowing(given);
    if (!lines) {
        complain("keine Zeile zum Zeichnen (ZEILE oder --liste DATEI)");
        return nothingWritten;
    }
    Feldtexte fields;
    fields.ELEx = termText(request.lex);
    fields.ELEy = termText(request.ley);
    fields.Ex0 = termText(request.mx);
    fields.Ey0 = termText(request.my);
    fields.ComboBox1 = lines->term;

    // Fonts need an application; no display is ever asked for. The worksheet's
    // text formats need none and start quicker without.
    setRuntimeDirectoryIfUnset();
    failWritesBeyondSizeLimit();
    const bool textOnly = request.stil == Stil::Arbeitsblatt &&
        (request.format == Format::Svg || request.format == Format::Tikz);
    char name[] = "schaubild-export";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArguments[] = {name, platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    std::optional<QGuiApplication> app;
    if (!textOnly)
        app.emplace(qtArgumentCount, qtArguments);

    const Picture picture = request.stil == Stil::Arbeitsblatt
        ? worksheet(request, *lines, fields)
        : screenPicture(request, *lines, fields);
    if (!picture.error.empty()) {
        complain(picture.error);
        return nothingWritten;
    }
    if (!writeFileAtomically(request.output, picture.bytes)) {
        complain(utf8FromCp1252("„"_cp1252) + request.output +
                 utf8FromCp1252("“ ist nicht schreibbar: "_cp1252) +
                 whyNotWritten(request.output, errno));
        return nothingWritten;
    }
    for (const std::string& note : picture.notes)
        complain(note);
    if (!picture.termError.empty()) {
        complain("Letzter Fehler: " + fromCp1252(picture.termError).toStdString());
        return writtenWithTermError;
    }
    return written;
}
