// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window first (it loads the function list), then the
// graph window, the list editor and the bisection window; only the main
// window is shown, and closing it or a signal to end ends the run.
#include "bisection/Unit4.h"
#include "listeditor/Unit3.h"
#include "main/GermanQtTexts.h"
#include "main/Knocks.h"
#include "main/PlatformChoice.h"
#include "main/ProgramIcon.h"
#include "main/RunLock.h"
#include "main/Unit1.h"
#include "platform/Cp1252Literal.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPath.h"
#include "platform/RuntimeDirectory.h"
#include "platform/Signals.h"
#include "platform/VersionText.h"
#include "plot/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace {

const std::string NichtErreichbarText =
    "Schaubild läuft schon, antwortet aber nicht. Es wird kein zweites Mal gestartet."_cp1252;

// Empty when Qt finds no such folder, as for a runtime folder of another user.
std::string ordner(QStandardPaths::StandardLocation Art)
{
    return QFile::encodeName(QStandardPaths::writableLocation(Art)).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // Answered in the terminal, without a window or a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(versionText("schaubild").c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    setRuntimeDirectoryIfUnset();
    choosePlatformForSession();
    QApplication app(argc, argv);
    const GermanQtTexts germanQtTexts;
    QApplication::setWindowIcon(programIcon());
    // Logging out, shutting down and Ctrl+C end the run as closing the main
    // window does, so the list is saved; a full file-size limit is an error.
    endRunOnTerminationSignals(app);
    failWritesBeyondSizeLimit();
    // Wayland shells find the menu entry's icon by this name.
    QGuiApplication::setDesktopFileName("schaubild");
    const ListenOrte Orte{
        programPath(),
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .toStdString(),
    };
    // One run per list file: a second start shows the first run and ends.
    const std::vector<std::string> Listendateien{ListenDatei(Orte.Programmdatei),
                                                 BenutzerListenDatei(Orte.Konfigurationsordner)};
    const RunLock Sperre(runLockFolder(ordner(QStandardPaths::RuntimeLocation),
                                       ordner(QStandardPaths::GenericCacheLocation), Listendateien),
                         Listendateien);
    if (Sperre.result() == RunLock::Start::Knocked)
        return 0;
    if (Sperre.result() == RunLock::Start::Unreachable) {
        ShowMessage(NichtErreichbarText);
        return 1;
    }
    const std::string Datenordner =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .toStdString();
    const std::string Sicherungsordner = SicherungsOrdner(Datenordner);
    TForm1 Form1(Orte, Sicherungsordner);
    answerKnocksInLoop(Sperre, &Form1, [&Form1] { Form1.Anzeigen(); });
    TForm2 Form2(Form1);
    Form1.Form2 = &Form2;
    TForm3 Form3(Form1);
    Form3.FruehereListen = QFile::decodeName(Sicherungsordner.c_str());
    Form1.Listebearbeiten = [&] { Form3.Listebearbeiten1Click(); };
    Form1.Befehl(Form1.Listebearbeiten1, Form1.Listebearbeiten);
    TForm4 Form4(Form1);
    Form1.Befehl(Form1.Intervallhalbierung, [&] { Form4.IntervallhalbierungClick(); });
    Form1.show();
    return app.exec();
}
