// SPDX-License-Identifier: GPL-3.0-or-later
// The steps with the real main window: after a step has emptied the term
// field, the main window's paint handler must give it back before the next
// step reads it.
#include "Fenster.h"
#include "bisection/Schritte.h"
#include "bisection/Unit4.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

class MitHauptfenster : public Fenster {
protected:
    void TearDown() override
    {
        form4.reset();
        Fenster::TearDown();
    }

    void oeffnen()
    {
        erstellen();
        form4 = std::make_unique<TForm4>(*form1);
        // -10 is no sign change of x^2-3, 1 is.
        form4->NeueZiehung = [] { return [k = 0]() mutable { return k++ == 0 ? -10 : 1; }; };
        form1->Befehl(form1->Intervallhalbierung, [this] { form4->IntervallhalbierungClick(); });
        zeigen();
    }

    // Whether the main window's paint handler, run once the window is shown
    // again, gives the term field its term back, as between two clicks of
    // the user.
    bool termWiederDa()
    {
        return QTest::qWaitFor([this] { return term() == "x^2-3"; }, Geduld);
    }

    std::unique_ptr<TForm4> form4;
};

TEST_F(MitHauptfenster, WalkThroughReadsTheTermBackFromTheTermField)
{
    oeffnen();
    setzeTerm("x^2-3");
    ASSERT_TRUE(form1->Intervallhalbierung->isEnabled());
    form1->Intervallhalbierung->trigger();
    ASSERT_TRUE(termWiederDa());
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(form4->EStart1->text(), "1");
    EXPECT_EQ(form4->EStart2->text(), "2");
    EXPECT_TRUE(form1->CBAlle->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([this] { return form1->pos() == QPoint(0, 0); }, Geduld));

    for (int i = 0; i < 4; ++i) {
        aufrufe.clear();
        QTest::mouseClick(form4->Bnext, Qt::LeftButton);
        EXPECT_TRUE(termWiederDa()) << "after step " << i;
        EXPECT_EQ(aufrufe.size(), 4u);
        aufrufe.clear();
        QTest::mouseClick(form4->BNeu, Qt::LeftButton);
        ASSERT_TRUE(termWiederDa()) << "after narrowing " << i;
        // The narrowed list, with the dropped start value's trailing blank trimmed by the merge.
        EXPECT_EQ(GezeichneteZeilen(), form1->Funktionsliste());
    }
    EXPECT_EQ(form4->EStart1->text(), "1,687 5");
    EXPECT_EQ(form4->EStart2->text(), "1,75");
    EXPECT_EQ(form1->Funktionsliste(),
              (Liste{"x^2-3", "Kreis  1,6875 0 1/10 clred", "Kreis  1,625 0 1/10",
                     "Kreis  1,75 0 1/10 clred"}));

    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    const QStringList zeilen = form4->Memo1->toPlainText().split('\n');
    ASSERT_EQ(zeilen.size(), 9);
    EXPECT_TRUE(zeilen[7].startsWith("           1,687 5  "));
    EXPECT_TRUE(zeilen[8].startsWith("          1,718 75  "));
    EXPECT_TRUE(meldungen.empty());
}
