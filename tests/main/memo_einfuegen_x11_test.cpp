// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+V into the two memos under real X, where a clipboard with no owner
// once crashed the program.
#include "bisection/Unit4.h"
#include "listeditor/Unit3.h"
#include "tests/support/FakeHauptfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MemoEinfuegen : public testing::Test {
protected:
    FakeHauptfenster form1;
    std::unique_ptr<TForm3> form3 = std::make_unique<TForm3>(form1);
    std::unique_ptr<TForm4> form4 = std::make_unique<TForm4>(form1);

    // The two memos, holding "x^2" with the cursor at the end. The keys go to
    // them directly: the paste asks the X clipboard whether the window is on
    // the screen or not.
    std::vector<QPlainTextEdit*> memos()
    {
        std::vector<QPlainTextEdit*> memos;
        for (QPlainTextEdit* memo : {form3->Memo1, form4->Memo1}) {
            memo->setPlainText(QStringLiteral("x^2"));
            memo->moveCursor(QTextCursor::End);
            memos.push_back(memo);
        }
        return memos;
    }

    static void einfuegen(QPlainTextEdit* Memo)
    {
        Memo->activateWindow();
        Memo->setFocus();
        QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
    }
};

} // namespace

// Must come first: nothing has been copied in this X server yet.
TEST_F(MemoEinfuegen, A_WithNothingEverCopiedCtrlVChangesNothing)
{
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
    }
}

TEST_F(MemoEinfuegen, CopiedTextIsPastedAsPlainText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("+Gau\u00DF"));
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2+Gau\u00DF"));
    }
}

TEST_F(MemoEinfuegen, AClipboardWithoutTextChangesNothing)
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(bild);
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
    }
}
