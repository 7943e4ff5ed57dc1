/*
 * Checks that MessageBoxText turns each CR or CRLF into one LF and reads bytes such as 0xFC as a
 * single-byte code page. It checks that ShowMessage hands its unconverted text to the shower set
 * by replaceMessageShower, which returns the shower it displaced. It also checks that the default
 * shower opens a modal box.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MessageBoxText, CarriageReturnStartsANewLine)
{
    EXPECT_EQ(MessageBoxText("eins\rzwei\r\ndrei\nvier"), "eins\nzwei\ndrei\nvier");
    EXPECT_EQ(MessageBoxText("Men\xFC \"x\""), QString::fromUtf8("Men\u00FC \"x\""));
}

TEST(ShowMessage, GoesThroughTheReplaceableShower)
{
    std::vector<std::string> gezeigt;
    const MessageShower vorher =
        replaceMessageShower([&](const std::string& t) { gezeigt.push_back(t); });
    ShowMessage("Hallo\rWelt");
    const MessageShower recorder = replaceMessageShower(vorher);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"Hallo\rWelt"});
    recorder("direkt");
    EXPECT_EQ(gezeigt.size(), 2u);
}

TEST(ShowMessage, ShowsAModalBoxWithOneOkButtonAndTheApplicationsTitle)
{
    QString titel;
    QString text;
    int knoepfe = -1;
    // ShowMessage blocks in the box's own loop, so the check and the Ok click run from a zero
    // timer that fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        text = box->text();
        knoepfe = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessage("Zeile 1\rZeile 2");
    EXPECT_EQ(titel, "Schaubild");
    EXPECT_EQ(text, "Zeile 1\nZeile 2");
    EXPECT_EQ(knoepfe, 1);
}
