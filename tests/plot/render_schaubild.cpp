// SPDX-License-Identifier: GPL-3.0-or-later
// Writes screen drawings as PNG files for a look by eye:
//   render_schaubild <directory>
#include "Bildschirm.h"
#include "contracts/Feldtexte.h"
#include "platform/DecimalSeparator.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_schaubild <directory>\n");
        return 2;
    }
    setDecimalSeparator(',');
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    Feldtexte felder;
    const bool ok = Bildschirmzeichnung({"1/3*x^3-3*x"}, felder).save(ordner + "/kubisch.png") &&
        Bildschirmzeichnung({"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}, felder)
            .save(ordner + "/drei-stuecke.png");
    return ok ? 0 : 1;
}
