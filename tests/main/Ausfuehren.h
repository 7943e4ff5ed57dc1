// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program to its end while the application keeps answering X (the
// program may be xdotool, which waits for the application's windows).

#include "tests/support/Prozesse.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Its standard output; a failure when it cannot start, does not end within a
// minute or ends with another status than 0.
inline QByteArray Ausfuehren(const QString& programm, const QStringList& argumente)
{
    Aufruf aufruf{{programm.toStdString()}};
    for (const QString& argument : argumente)
        aufruf.argumente.push_back(argument.toStdString());
    aufruf.waehrenddessen = [] { QCoreApplication::processEvents(); };
    const Ergebnis ergebnis = FuehreAus(aufruf);
    EXPECT_FALSE(ergebnis.fristUeberschritten) << programm.toStdString() << " still runs";
    EXPECT_EQ(ergebnis.status, 0) << programm.toStdString() << ": " << ergebnis.fehlerausgabe;
    return QByteArray::fromStdString(ergebnis.ausgabe);
}

inline void xdotool(const QStringList& argumente)
{
    Ausfuehren(QStringLiteral("xdotool"), argumente);
}
