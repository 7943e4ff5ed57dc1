// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts, such as those of the file dialogs and standard buttons, in
// German whatever the user's locale, since the whole interface is German.

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

class GermanQtTexts {
public:
    // Installs Qt's German translation from the folder for as long as this
    // object lives. Without the file Qt's texts stay English, silently.
    explicit GermanQtTexts(
        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ~GermanQtTexts();
    GermanQtTexts(const GermanQtTexts&) = delete;
    GermanQtTexts& operator=(const GermanQtTexts&) = delete;

    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};
