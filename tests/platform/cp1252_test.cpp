// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252.h"
#include "platform/Cp1252Fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    // Covers the bytes that the literal table leaves out as well: whatever character fromCp1252
    // gives them, toCp1252 turns it back into the same byte.
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, MapsTheCharactersOfTheProgram)
{
    struct Case {
        std::string bytes;
        QString text;
    };
    // "\xB7" and "2" are split so that the 2 is not read as part of the hex escape.
    const Case cases[] = {
        {"x\xB7"
         "2",
         QString::fromUtf8("x\u00B72")},
        {"Gau\xDF", QString::fromUtf8("Gau\u00DF")},
        {"f\xFCr", QString::fromUtf8("f\u00FCr")},
        {"\x80", QString::fromUtf8("\u20AC")},
        {"\x93"
         "a\x94",
         QString::fromUtf8("\u201Ca\u201D")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromCp1252(c.bytes), c.text);
        EXPECT_EQ(toCp1252(c.text), c.bytes);
    }
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    // π is not in the code page, so its byte is '?'.
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u03C0b")), "a?b");
}

TEST(Cp1252, OneQuestionMarkForEachCharacterTheCodePageLacks)
{
    struct Case {
        const char* text;
        std::string bytes;
    };
    const Case cases[] = {
        {"a\u2192b", "a?b"},
        {"\u6F22\u5B57", "??"},
        {"\U0001F600", "?"}, // one character, two UTF-16 units
        {"x\U0001F600\U0001F600y", "x??y"},
        {"\u20AC\u00E4\u00B7\u00A0", "\x80\xE4\xB7\xA0"},
        {"e\u0301", "e?"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(toCp1252(text), c.bytes) << c.text;
        // asStoredInCp1252 gives the text as it reads back after a round trip through the bytes.
        EXPECT_EQ(asStoredInCp1252(text), fromCp1252(c.bytes)) << c.text;
    }
    // A lone half of a pair is a character of its own.
    EXPECT_EQ(toCp1252(QString(QChar(0xD83D)) + QLatin1Char('a')), "?a");
}

TEST(acceptCp1252Only, TheComboBoxShowsWhatItWillStore)
{
    QComboBox box;
    box.setEditable(true);
    acceptCp1252Only(&box);
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("x^2"));
    // A key event that carries only text, with no key code; the filter still replaces the
    // character.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUtf8("\u2192"),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUtf8("\U0001F600"),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUtf8("\u00E4"),
                        Qt::NoModifier);
    // The arrow and the emoji each became one '?', and ä is kept.
    EXPECT_EQ(box.currentText(), QString::fromUtf8("x^2??\u00E4"));
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 6);

    // Pasted in the middle: the cursor stays right after the pasted text.
    box.lineEdit()->setCursorPosition(1);
    box.lineEdit()->insert(QString::fromUtf8("\U0001F600\u2192+"));
    EXPECT_EQ(box.currentText(), QString::fromUtf8("x??+^2??\u00E4"));
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 4);
}

TEST(acceptCp1252Only, TheMemoShowsWhatItWillStore)
{
    QPlainTextEdit memo;
    acceptCp1252Only(&memo);
    memo.setPlainText(QString::fromUtf8("a\u2192b\nc\U0001F600d\u00E4"));
    // Text set as a whole is filtered too.
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("a?b\nc?d\u00E4"));
    memo.moveCursor(QTextCursor::Start);
    memo.moveCursor(QTextCursor::Right);
    memo.insertPlainText(QString::fromUtf8("\u6F22\n\u20AC"));
    // The cursor was at 1, after "a", when "漢\n€" was inserted as "?\n€".
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("a?\n\u20AC?b\nc?d\u00E4"));
    // a, ?, newline and € give position 4.
    EXPECT_EQ(memo.textCursor().position(), 4);
    // Text without foreign characters is left alone, also as an undo step.
    memo.insertPlainText(QStringLiteral("z"));
    // Undo takes back only the z, so plain text adds no extra undo step of its own.
    memo.undo();
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("a?\n\u20AC?b\nc?d\u00E4"));
}
