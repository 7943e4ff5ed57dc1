// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the graph window together, where the real main window
// is what is tested: its place across hiding, showing and drawing.
#include "Fenster.h"

#include <QPushButton>

#include <functional>

// Drives the real main window together with the graph window: the menu entry, Enter in the term
// field, clicks on the graph and the graph's X button. Each test then checks whether the main
// window is shown and where it stands. The last test minimises the main window before each of
// three ways of showing it, and expects each one to restore it. Sichtbar is expected to be false
// while the main window is minimised.
TEST_F(Fenster, ClickOnTheGraphAfterTheMenuEntryBringsTheMainWindowBackInPlace)
{
    erstellen();
    zeigen();
    form1->Schaubild1->trigger();
    ASSERT_FALSE(form1->isVisible());
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
}

TEST_F(Fenster, ClicksOnTheGraphAfterEnterKeepTheMainWindowInPlace)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    ASSERT_TRUE(form1->isVisible());
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(form1->isVisible());
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 100));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
}

TEST_F(Fenster, XPutsTheMainWindowTopLeftWhereItStaysAcrossDrawings)
{
    erstellen();
    zeigen();
    form1->Schaubild1->trigger();
    ASSERT_FALSE(form1->isVisible());

    QTest::mouseClick(form2->Bx, Qt::LeftButton);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(0, 0));

    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
}

// Each way the graph shows the main window brings a minimised one back.
TEST_F(Fenster, ShowingTheMainWindowFromTheGraphRestoresItWhenMinimised)
{
    struct Case {
        const char* name;
        std::function<void()> zeigen;
    };
    const Case cases[] = {
        {"click on the graph",
         [this] { QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(300, 300)); }},
        {"X", [this] { QTest::mouseClick(form2->Bx, Qt::LeftButton); }},
        {"end of a drawing", [this] { form1->Schaubild1Click(nullptr); }},
    };
    erstellen();
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    for (const auto& c : cases) {
        form1->showMinimized();
        ASSERT_TRUE(form1->isMinimized());
        EXPECT_FALSE(form1->Sichtbar()) << c.name;
        c.zeigen();
        EXPECT_TRUE(form1->isVisible()) << c.name;
        EXPECT_FALSE(form1->isMinimized()) << c.name;
        EXPECT_TRUE(form1->Sichtbar()) << c.name;
    }
}
