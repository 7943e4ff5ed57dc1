// Start-up: the main window first (it loads the function list), then the
// graph window; only the main window is shown, and closing it ends the run.
#include "main/Unit1.h"
#include "platform/ProgramPath.h"
#include "platform/RuntimeDirectory.h"
#include "plot/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    setRuntimeDirectoryIfUnset();
    QApplication app(argc, argv);
    // Wayland shells find the menu entry's icon by this name.
    QGuiApplication::setDesktopFileName("schaubild");
    const ListenOrte Orte{
        ProgramPath(),
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .toStdString(),
    };
    TForm1 Form1(Orte);
    TForm2 Form2(Form1);
    Form1.Form2 = &Form2;
    Form1.show();
    return app.exec();
}
