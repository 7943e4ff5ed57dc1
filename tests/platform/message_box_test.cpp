// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"
#include "platform/PlatformError.h"
#include "platform/RunCommand.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

// messageBoxText turns a lone \r and a \r\n pair each into one \n, so "eins\rzwei\r\ndrei\nvier"
// gives four lines and no empty line after "zwei".
TEST(messageBoxText, CarriageReturnStartsANewLine)
{
    EXPECT_EQ(messageBoxText("eins\rzwei\r\ndrei\nvier"), "eins\nzwei\ndrei\nvier");
    // The single byte \xFC must come back as the one character U+00FC, so the input bytes are not
    // read as UTF-8; the quotes pass through unchanged.
    EXPECT_EQ(messageBoxText("Men\xFC \"x\""), QString::fromUtf8("Men\u00FC \"x\""));
}

TEST(ShowMessage, GoesThroughTheReplaceableShower)
{
    std::vector<std::string> gezeigt;
    // replaceMessageShower hands back the shower it displaces; the test keeps it and puts it back,
    // so the tests after this one still see the real box.
    const MessageShower vorher =
        replaceMessageShower([&](const std::string& t) { gezeigt.push_back(t); });
    ShowMessage("Hallo\rWelt");
    // Putting vorher back returns the recording lambda, which still appends to gezeigt when it is
    // called directly.
    const MessageShower recorder = replaceMessageShower(vorher);
    // The shower receives the text raw, with the \r still in it, so the line-break conversion
    // happens only in the box.
    EXPECT_EQ(gezeigt, std::vector<std::string>{"Hallo\rWelt"});
    recorder("direkt");
    EXPECT_EQ(gezeigt.size(), 2u);
}

TEST(ShowMessage, ShowsAModalBoxWithOneOkButtonAndTheApplicationsTitle)
{
    QString titel;
    QString text;
    int knoepfe = -1;
    // ShowMessage blocks in the box's modal loop; the zero-delay timer runs inside that loop,
    // reads the open box and clicks Ok, and without it the call would never return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        text = box->text();
        knoepfe = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // The \r here must show up as \n in the box text checked below.
    ShowMessage("Zeile 1\rZeile 2");
    EXPECT_EQ(titel, "Schaubild");
    EXPECT_EQ(text, "Zeile 1\nZeile 2");
    EXPECT_EQ(knoepfe, 1);
}

TEST(RunCommand, APlatformErrorEndsTheCommandAndShowsInTheErrorBox)
{
    std::vector<std::string> fehler;
    std::vector<std::string> meldungen;
    const MessageShower vorherFehler =
        replaceErrorShower([&](const std::string& t) { fehler.push_back(t); });
    const MessageShower vorherMeldung =
        replaceMessageShower([&](const std::string& t) { meldungen.push_back(t); });
    std::vector<int> schritte;
    runCommand([&] {
        schritte.push_back(1);
        Gleitkommaueberlauf();
        schritte.push_back(2);
    });
    runCommand([&] { schritte.push_back(3); });
    replaceErrorShower(vorherFehler);
    replaceMessageShower(vorherMeldung);
    EXPECT_EQ(schritte, (std::vector<int>{1, 3}));
    EXPECT_EQ(fehler,
              std::vector<std::string>{"Gleitkomma\xFC"
                                       "berlauf"});
    EXPECT_TRUE(meldungen.empty());
}

TEST(RunCommand, StepsOnTheWayOutRunOnceAfterTheErrorBox)
{
    std::vector<std::string> ablauf;
    const MessageShower vorher =
        replaceErrorShower([&](const std::string&) { ablauf.push_back("box"); });
    runCommand([&] {
        afterErrorBox([&] { ablauf.push_back("zeigen"); });
        Gleitkommaueberlauf();
    });
    runCommand([&] { Gleitkommaueberlauf(); });
    replaceErrorShower(vorher);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"box", "zeigen", "box"}));
}
