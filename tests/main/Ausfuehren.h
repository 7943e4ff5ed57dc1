#pragma once
// Runs a program to its end while the application keeps answering X (the
// program may be xdotool, which waits for the application's windows).

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Its standard output; a failure when it cannot start, does not end within a
// minute or ends with another status than 0.
inline QByteArray ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    EXPECT_TRUE(prozess.waitForStarted(10000)) << programm.toStdString();
    // The application's events may notice the end first, and after that
    // waitForFinished never returns true: ask the state instead.
    const QDeadlineTimer frist(60000);
    while (prozess.state() != QProcess::NotRunning && !frist.hasExpired()) {
        prozess.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(prozess.state(), QProcess::NotRunning) << programm.toStdString() << " still runs";
    EXPECT_EQ(prozess.exitCode(), 0)
        << programm.toStdString() << ": " << prozess.readAllStandardError().toStdString();
    return prozess.readAllStandardOutput();
}

inline void xdotool(const QStringList& argumente)
{
    ausfuehren(QStringLiteral("xdotool"), argumente);
}
