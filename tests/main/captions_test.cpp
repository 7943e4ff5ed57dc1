// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every button, label and check box of the four windows fits
// its control at the designed place and size, measured with the font the
// control really uses, inside the margins the style draws it with.
#include "Fenster.h"
#include "bisection/Unit4.h"
#include "listeditor/Unit3.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QString beschriftung(const QWidget& w)
{
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(&w))
        return knopf->text();
    return qobject_cast<const QLabel*>(&w)->text();
}

// The part of the control inside its parent, in the control's pixels: a
// control may stand partly off its window ("Kopieren ..." at left -8).
QRect sichtbar(const QWidget& w)
{
    return w.rect() & w.parentWidget()->rect().translated(-w.pos());
}

// Where the style draws the caption, and the room it has there.
struct Platz {
    QRect Text;
    QRect Raum;
};

// The caption where the style puts it within the sub-element it gives it.
Platz platzNachStil(const QAbstractButton& knopf, QStyle::SubElement inhalt,
                    Qt::Alignment ausrichtung)
{
    QStyleOptionButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    const QRect raum = knopf.style()->subElementRect(inhalt, &option, &knopf);
    const QSize text = knopf.fontMetrics().size(Qt::TextShowMnemonic, knopf.text());
    return {QStyle::alignedRect(knopf.layoutDirection(), ausrichtung, text, raum),
            raum & sichtbar(knopf)};
}

// A label ends where the next control of its row begins, which covers it.
Platz platzDesLabels(const QLabel& label)
{
    QRect raum = label.contentsRect() & sichtbar(label);
    for (const QObject* o : label.parentWidget()->children()) {
        const auto* nachbar = qobject_cast<const QWidget*>(o);
        if (!nachbar || nachbar == &label || nachbar->x() <= label.x() ||
            !nachbar->geometry().intersects(QRect(label.x(), label.y(), 10000, label.height())))
            continue;
        raum.setRight(std::min(raum.right(), nachbar->x() - label.x() - 1));
    }
    const QSize text = label.fontMetrics().size(0, label.text());
    return {QStyle::alignedRect(Qt::LeftToRight, label.alignment(), text, label.contentsRect()),
            raum};
}

Platz platz(const QWidget& w)
{
    if (const auto* knopf = qobject_cast<const QPushButton*>(&w))
        return platzNachStil(*knopf, QStyle::SE_PushButtonContents, Qt::AlignCenter);
    if (const auto* kaestchen = qobject_cast<const QCheckBox*>(&w))
        return platzNachStil(*kaestchen, QStyle::SE_CheckBoxContents,
                             Qt::AlignLeft | Qt::AlignVCenter);
    return platzDesLabels(*qobject_cast<const QLabel*>(&w));
}

class Beschriftungen : public Fenster {
protected:
    void TearDown() override
    {
        form4.reset();
        form3.reset();
        Fenster::TearDown();
    }

    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
};

} // namespace

TEST_F(Beschriftungen, EveryCaptionFitsItsControl)
{
    erstellen();
    form3 = std::make_unique<TForm3>(*form1);
    form4 = std::make_unique<TForm4>(*form1);
    TForm1& f1 = *form1;
    TForm2& f2 = *form2;
    TForm3& f3 = *form3;
    TForm4& f4 = *form4;
    const std::vector<std::pair<const char*, const QWidget*>> Steuerelemente = {
        {"Form1.Label1", f1.Label1},
        {"Form1.Label2", f1.Label2},
        {"Form1.Label3", f1.Label3},
        {"Form1.Label4", f1.Label4},
        {"Form1.Label5", f1.Label5},
        {"Form1.Label6", f1.Label6},
        {"Form1.CBAbleitung", f1.CBAbleitung},
        {"Form1.CBAlle", f1.CBAlle},
        {"Form2.Bx", f2.Bx},
        {"Form2.Button1", f2.Button1},
        {"Form2.Button2", f2.Button2},
        {"Form2.Button3", f2.Button3},
        {"Form3.BZurueck", f3.BZurueck},
        {"Form3.BOk", f3.BOk},
        {"Form3.BAbbruch", f3.BAbbruch},
        {"Form3.BSpeichern", f3.BSpeichern},
        {"Form3.BEinlesen", f3.BEinlesen},
        {"Form3.BDrucken", f3.BDrucken},
        {"Form4.Label1", f4.Label1},
        {"Form4.Label2", f4.Label2},
        {"Form4.Label3", f4.Label3},
        {"Form4.Label4", f4.Label4},
        {"Form4.Bnext", f4.Bnext},
        {"Form4.BNeu", f4.BNeu},
        {"Form4.Button1", f4.Button1},
        {"Form4.BLupe", f4.BLupe},
    };
    // The table holds every captioned control there is.
    std::size_t beschriftet = 0;
    for (const QWidget* fenster : {static_cast<QWidget*>(&f1), static_cast<QWidget*>(&f2),
                                   static_cast<QWidget*>(&f3), static_cast<QWidget*>(&f4)}) {
        beschriftet += std::size_t(fenster->findChildren<QLabel*>().size());
        for (const QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
            beschriftet += knopf->text().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(beschriftet, Steuerelemente.size());

    // Laid out as on the screen.
    for (QWidget* fenster : {static_cast<QWidget*>(&f1), static_cast<QWidget*>(&f2),
                             static_cast<QWidget*>(&f3), static_cast<QWidget*>(&f4)})
        fenster->show();
    QCoreApplication::processEvents();

    for (const auto& [Name, Steuerelement] : Steuerelemente) {
        const Platz p = platz(*Steuerelement);
        EXPECT_TRUE(p.Raum.contains(p.Text))
            << Name << " \"" << beschriftung(*Steuerelement).toStdString() << "\" in "
            << QFontInfo(Steuerelement->font()).family().toStdString() << " "
            << Steuerelement->font().pixelSize() << " px needs " << p.Text.width() << " x "
            << p.Text.height() << " at " << p.Text.x() << ", has " << p.Raum.width() << " x "
            << p.Raum.height() << " at " << p.Raum.x();
    }
}
