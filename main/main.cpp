// Start-up: the main window first (it loads the function list), then the
// graph window and the list editor; only the main window is shown, and closing it ends the run.
#include "listeditor/Unit3.h"
#include "main/Unit1.h"
#include "platform/ProgramPath.h"
#include "plot/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const ListenOrte Orte{
        ProgramPath(),
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .toStdString(),
    };
    TForm1 Form1(Orte);
    TForm2 Form2(Form1);
    Form1.Form2 = &Form2;
    TForm3 Form3(Form1);
    Form1.Befehl(Form1.Listebearbeiten1, [&] { Form3.Listebearbeiten1Click(); });
    Form1.show();
    return app.exec();
}
