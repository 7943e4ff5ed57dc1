// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"

#include <QLineEdit>

#include <fstream>
#include <iterator>

TEST_F(Fenster, TermFieldAndListFileHoldOnlyWhatWindows1252CanStore)
{
    erstellen();
    form1->ComboBox1->setFocus();
    // The arrow and the emoji have no Windows-1252 byte, so each becomes one '?', the emoji
    // despite its two UTF-16 units. The middle dot stays as byte B7.
    form1->ComboBox1->lineEdit()->insert(QString::fromUtf8("x\u2192\U0001F600\u00B7x"));
    EXPECT_EQ(form1->ComboBox1->currentText(), QString::fromUtf8("x??\u00B7x"));
    EXPECT_EQ(term(), "x??\xB7x");
    form1->ListeErgaenzen(term());
    // Destroying the window writes the list, with CRLF line ends.
    form1.reset();
    std::ifstream datei(ListenDatei(orte.Programmdatei), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(datei), {}};
    EXPECT_EQ(bytes, "x??\xB7x\r\n");
}
