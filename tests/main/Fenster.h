// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both windows as the program creates them, with the list file in a folder of
// the test's own, the plot routine replaced by a recorder of its calls, and
// messages, errors, printed pages and clipboard pictures recorded instead of
// shown, printed or offered.

#include "main/Unit1.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "plot/Unit2.h"
#include "tests/support/RecordingCanvas.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct PlotAufruf {
    bool Ableitung;
    std::string Zeile;
    TPenStyle StiftStil;
    int StiftBreite;
    TColor Farbe;
    int Links;
    int Hoehe;
    int Breite;
    int ProEinheit;
    bool MitTerm;
    bool Form1Sichtbar;
    // LEy as the drawing reads it.
    std::string LEy;
};

inline constexpr TColor Hellblau = RGB(117, 207, 255);

// The limit in milliseconds for anything a test waits for: long on a loaded
// machine, never reached when all goes well.
inline constexpr int Geduld = 30000;

class Fenster : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        QDir(ordner.path()).mkpath(QStringLiteral("programm"));
        orte = {(ordner.path() + "/programm/schaubild").toStdString(),
                (ordner.path() + "/konfiguration").toStdString()};
        HinweisGezeigt = false;
        vorigeMeldung =
            replaceMessageShower([this](const std::string& t) { meldungen.push_back(t); });
        vorigerFehler = replaceErrorShower([this](const std::string& t) { fehler.push_back(t); });
        vorigerDrucker = replacePrinter([this](const PageDrawing& zeichnen) {
            seite.clear();
            ++druckauftraege;
            zeichnen(seite, seitenbreite, seitenhoehe);
        });
        vorigeAblage = replaceClipboard([this](const QImage& bild) { ablage.push_back(bild); });
    }

    void TearDown() override
    {
        form2.reset();
        form1.reset();
        replaceMessageShower(vorigeMeldung);
        replaceErrorShower(vorigerFehler);
        replacePrinter(vorigerDrucker);
        replaceClipboard(vorigeAblage);
    }

    // Creates the windows as the start-up does, without showing them.
    void erstellen(bool aufzeichnen = true)
    {
        form1 = std::make_unique<TForm1>(orte, sicherungsordner());
        form2 = std::make_unique<TForm2>(*form1);
        form1->Form2 = form2.get();
        if (aufzeichnen) {
            // Screen and printer alike.
            const auto aufzeichner = [this](bool Ableitung, const std::string& Zeile, TCanvas&,
                                            TPenStyle StiftStil, int StiftBreite, TColor Farbe,
                                            int Links, int Hoehe, int Breite, int ProEinheit,
                                            bool MitTerm, const PlotInputs& Eingaben) {
                EXPECT_EQ(&Eingaben, static_cast<const PlotInputs*>(form1.get()));
                aufrufe.push_back({Ableitung, Zeile, StiftStil, StiftBreite, Farbe, Links, Hoehe,
                                   Breite, ProEinheit, MitTerm, form1->isVisible(),
                                   Eingaben.ELEyText()});
            };
            form2->PlotRoutine = aufzeichner;
            form1->PlotRoutine = aufzeichner;
        }
    }

    // Shows the main window and lets it paint.
    void zeigen()
    {
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get(), Geduld));
        QCoreApplication::processEvents();
    }

    // Where the lists that commands replaced are kept.
    std::string sicherungsordner() const
    {
        return ordner.path().toStdString() + "/daten/schaubild";
    }

    void setzeTerm(const char* term) { form1->ComboBox1->setEditText(QString::fromUtf8(term)); }
    std::string term() const { return form1->ComboBox1Text(); }

    std::vector<std::string> GezeichneteZeilen() const
    {
        std::vector<std::string> zeilen;
        for (const auto& a : aufrufe)
            zeilen.push_back(a.Zeile);
        return zeilen;
    }

    QTemporaryDir ordner;
    ListenOrte orte;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::vector<PlotAufruf> aufrufe;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
    // The printed page; the default page is 4800 x 6800 device pixels.
    RecordingCanvas seite;
    int seitenbreite = 4800;
    int seitenhoehe = 6800;
    int druckauftraege = 0;
    std::vector<QImage> ablage;
    MessageShower vorigeMeldung;
    MessageShower vorigerFehler;
    PagePrinter vorigerDrucker;
    ClipboardCopier vorigeAblage;
};
