// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/GermanQtTexts.h"

#include <QCoreApplication>

GermanQtTexts::GermanQtTexts(const QString& folder)
{
    // installed_ stays false when the file fails to load, so the destructor removes only a
    // translator that was actually installed.
    if (translator_.load(QStringLiteral("qtbase_de"), folder))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

GermanQtTexts::~GermanQtTexts()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}
