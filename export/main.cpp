// schaubild-export: draws graphs as Schaubild does, straight into a PNG, SVG
// or PDF file, without a display. Exit status 0: written; 1: written, with an
// error in a term; 2: nothing written.
#include "evaluator/mathKern.h"
#include "export/CommandLine.h"
#include "export/Graph.h"
#include "export/ListInput.h"
#include "export/Render.h"
#include "export/SystemReason.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"
#include "platform/RuntimeDirectory.h"
#include "platform/Signals.h"

#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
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

int printed(const char* text)
{
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("die Standardausgabe ist nicht schreibbar: " + germanReason(errno));
        return nothingWritten;
    }
    return written;
}

// Arguments come in the terminal's encoding; terms are Windows-1252.
std::string termText(const std::string& argument)
{
    return toCp1252(QString::fromLocal8Bit(argument.data(), qsizetype(argument.size())));
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedCommandLine parsed =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help: return printed(utf8FromCp1252(helpText).c_str());
    case ParsedCommandLine::Action::Version:
        return printed("schaubild-export " SCHAUBILD_VERSION "\n");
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
    FieldTexts fields;
    fields.lex = termText(request.lex);
    fields.ley = termText(request.ley);
    fields.mx = termText(request.mx);
    fields.my = termText(request.my);
    fields.term = lines->term;

    // Fonts need an application; no display is ever asked for.
    setRuntimeDirectoryIfUnset();
    failWritesBeyondSizeLimit();
    char name[] = "schaubild-export";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArguments[] = {name, platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    QGuiApplication app(qtArgumentCount, qtArguments);

    FehlerText.clear();
    const RenderedPicture picture = renderPicture(
        request,
        Zeichenfolge(lines->list, lines->term, lines->alle, request.derivatives, request.caption),
        fields);
    if (!picture.error.empty()) {
        complain(picture.error);
        return nothingWritten;
    }
    if (!writeFileAtomically(request.output, picture.bytes)) {
        complain(utf8FromCp1252("\x84") + request.output +
                 utf8FromCp1252("\x93 ist nicht schreibbar: ") + germanReason(errno));
        return nothingWritten;
    }
    if (!FehlerText.empty()) {
        complain("Letzter Fehler: " + fromCp1252(FehlerText).toStdString());
        return writtenWithTermError;
    }
    return written;
}
