// SPDX-License-Identifier: GPL-3.0-or-later
// The list editor of a run printing 50 lines into the default queue (the
// test's private scheduler, which takes no job after 20), with the signals
// of an ordinary end taken as the program takes them. It writes "wartet" once
// the progress dialog shows 20 lines sent, and "beendet" when its event loop
// has ended the normal way (the alarm's cut writes nothing).
#include "listeditor/Unit3.h"
#include "platform/RunCommand.h"
#include "platform/Signals.h"
#include "tests/support/FakeHauptfenster.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    endRunOnTerminationSignals(app);
    FakeHauptfenster form1;
    for (int i = 1; i <= 50; ++i)
        form1.Zeilen.push_back("line " + std::to_string(i));
    TForm3 form3(form1);
    QTimer dialogSuchen;
    QObject::connect(&dialogSuchen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->value() < 20)
            return;
        dialogSuchen.stop();
        std::puts("wartet");
        std::fflush(stdout);
    });
    dialogSuchen.start(50);
    QTimer::singleShot(0, &form3, [&form3] {
        runCommand([&form3] {
            form3.Listebearbeiten1Click();
            form3.BDrucken->click();
        });
    });
    const int status = app.exec();
    std::puts("beendet");
    std::fflush(stdout);
    return status;
}
