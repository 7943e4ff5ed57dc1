// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the main window whose main thread blocks on purpose once it has
// drawn "x^2": argv[1] is the program path (the list file lies beside it),
// argv[2] the user's configuration folder, argv[3] the data folder. It
// writes "blockiert" to stdout just before it blocks for good.
#include "main/Unit1.h"
#include "platform/RunCommand.h"
#include "platform/Signals.h"
#include "plot/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QApplication app(argc, argv);
    endRunOnTerminationSignals(app);
    failWritesBeyondSizeLimit();
    TForm1 Form1({argv[1], argv[2]}, argv[3]);
    TForm2 Form2(Form1);
    Form1.Form2 = &Form2;
    Form1.show();
    QTimer::singleShot(0, &Form1, [&Form1] {
        Form1.ComboBox1->setEditText(QStringLiteral("x^2"));
        Form1.Schaubild1->trigger();
        runCommand([] {
            std::puts("blockiert");
            std::fflush(stdout);
            int nieGeschrieben[2];
            if (::pipe(nieGeschrieben) != 0)
                return;
            char byte = 0;
            while (::read(nieGeschrieben[0], &byte, 1) != 0) {
            }
        });
    });
    return app.exec();
}
