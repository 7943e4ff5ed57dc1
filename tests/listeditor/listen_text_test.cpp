// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/DruckZeilen.h"
#include "listeditor/LetzteDatei.h"
#include "listeditor/ListenText.h"

#include <gtest/gtest.h>

TEST(MemoTextAusListe, EveryLineEndsWithALineBreak)
{
    // An empty list gives an empty memo, and every entry, even an empty or space-padded one, gets
    // its own trailing newline, so the memo always ends with a break when the list is not empty.
    EXPECT_EQ(MemoTextAusListe({}), "");
    EXPECT_EQ(MemoTextAusListe({"x^2", "Kreis 1 0 1/10 clred"}), "x^2\nKreis 1 0 1/10 clred\n");
    EXPECT_EQ(MemoTextAusListe({"", " a "}), "\n a \n");
}

TEST(OkAusMemoText, NonBlankLinesBecomeTheListAndTheFirstLineTheTerm)
{
    // Each row pairs a memo with the list and the term that OkAusMemoText is expected to return
    // for it.
    struct Case {
        std::string memo;
        Liste liste;
        std::string term;
    };
    const Case cases[] = {
        {"x^2\nKreis 1 0 1/10 clred\n", {"x^2", "Kreis 1 0 1/10 clred"}, "x^2"},
        // A blank first line leaves the term field empty; blanks at the ends stay.
        {"\n   \nx\n sin(x) ", {"x", " sin(x) "}, ""},
        {"   \nx", {"x"}, ""},
        {"x^3\n\nx", {"x^3", "x"}, "x^3"},
        {"", {}, ""},
        {"\n\n", {}, ""},
        // A tab is not blank.
        {"\t\nx", {"\t", "x"}, "\t"},
        // Doubles stay; the next draw merges them.
        {"x\nx\n", {"x", "x"}, "x"},
        {"Kreis  1,5 0 1/10 clred", {"Kreis  1,5 0 1/10 clred"}, "Kreis  1,5 0 1/10 clred"},
        {std::string(300, 'x') + "\n", {std::string(300, 'x')}, std::string(300, 'x')},
        {"f\xE4\xB7x\n", {"f\xE4\xB7x"}, "f\xE4\xB7x"},
    };
    for (const auto& c : cases) {
        const OkErgebnis e = OkAusMemoText(c.memo);
        // The memo is streamed into the failure message so that a failing row can be told apart
        // from the others in the table.
        EXPECT_EQ(e.Funktionsliste, c.liste) << "memo: " << c.memo;
        EXPECT_EQ(e.Term, c.term) << "memo: " << c.memo;
    }
}

// Writing only turns each LF into CR LF: a memo without a final break ("a\nb") gives a file
// without one, and bytes above 0x7F pass through unchanged.
TEST(DateiBytes, LinesEndWithCrLfExactlyWhereTheMemoHasABreak)
{
    struct Case {
        std::string memo;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"a\nb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"Gau\xDF \xE4\x80\n", "Gau\xDF \xE4\x80\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateiBytesAusMemoText(c.memo), c.bytes) << "memo: " << c.memo;
}

// Reading counts CR LF, a lone CR and a lone LF as one break each, so "a\n\rb" gives two breaks
// while "a\r\nb" gives one; a NUL byte stays inside its line.
TEST(DateiBytes, ReadingEndsLinesAtCrLfCrAndLf)
{
    struct Case {
        std::string bytes;
        std::string memo;
    };
    const Case cases[] = {
        {"", ""},
        {"a\r\nb\r\nc\r\n", "a\nb\nc\n"},
        {"a\nb\nc\n", "a\nb\nc\n"},
        {"a\rb\rc", "a\nb\nc"},
        {"a\r\rb", "a\n\nb"},
        {"a\n\rb", "a\n\nb"},
        {"a\r\n\r\nb", "a\n\nb"},
        {"\r", "\n"},
        {std::string("a\0b\r\n", 5), std::string("a\0b\n", 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MemoTextAusDateiBytes(c.bytes), c.memo) << "bytes: " << c.bytes;
        // A read file saved again has CR LF everywhere.
        const std::string wieder = DateiBytesAusMemoText(MemoTextAusDateiBytes(c.bytes));
        EXPECT_EQ(MemoTextAusDateiBytes(wieder), c.memo);
    }
}

TEST(DateiBytes, AReadFileGivesTheListOfItsLines)
{
    // A final line break gives no extra line.
    EXPECT_EQ(OkAusMemoText(MemoTextAusDateiBytes("x\ny\nz\n")).Funktionsliste,
              (Liste{"x", "y", "z"}));
    // Without a final break the last line still counts, so "x\r\ny" gives two entries.
    EXPECT_EQ(OkAusMemoText(MemoTextAusDateiBytes("x\r\ny")).Funktionsliste, (Liste{"x", "y"}));
}

TEST(DateiBytes, AFileSavedAsUtf8IsReadAsWindows1252)
{
    // Each two-byte sequence in the input is expected back as a single byte, while the next check
    // shows that a lone byte above 0x7F stays as it is.
    EXPECT_EQ(MemoTextAusDateiBytes("3\xC2\xB7x\ngr\xC3\xB6\xC3\x9F"
                                    "er\n"),
              "3\xB7x\ngr\xF6\xDF"
              "er\n");
    EXPECT_EQ(MemoTextAusDateiBytes("3\xB7x\r\n"), "3\xB7x\n");
}

// Every printed line gets six spaces in front and CR LF after it, and a form feed ends the job
// even when the list is empty.
TEST(DruckAuftraege, OneJobPerDisplayLineThenAFormFeed)
{
    struct Case {
        std::vector<std::string> zeilen;
        std::vector<std::string> auftraege;
    };
    const Case cases[] = {
        {{"line 1", "line 2"}, {"      line 1\r\n", "      line 2\r\n", "\f"}},
        // The empty display line after the last line break is not printed.
        {{"line 1", "line 2", ""}, {"      line 1\r\n", "      line 2\r\n", "\f"}},
        // Blank lines in between are.
        {{"a", "", "   ", "b", ""},
         {"      a\r\n", "      \r\n", "         \r\n", "      b\r\n", "\f"}},
        {{""}, {"\f"}},
        {{}, {"\f"}},
        {{"", ""}, {"      \r\n", "\f"}},
        {{"Gau\xDF"}, {"      Gau\xDF\r\n", "\f"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DruckAuftraege(c.zeilen), c.auftraege);
}

TEST(LetzteDatei, ConfirmKeepsThePathCancelKeepsTheNameAlone)
{
    struct Case {
        std::string bisher;
        bool bestaetigt;
        std::string gewaehlt;
        std::string danach;
    };
    // On cancel, only the name after the last slash of the previous value is kept, so
    // "/home/a/liste.txt" becomes "liste.txt" and "/home/a/" becomes empty; on confirm, the chosen
    // path replaces it.
    const Case cases[] = {
        {"", true, "/home/a/liste.txt", "/home/a/liste.txt"},
        {"/home/a/liste.txt", true, "/tmp/b.txt", "/tmp/b.txt"},
        {"/home/a/liste.txt", false, "", "liste.txt"},
        {"liste.txt", false, "", "liste.txt"},
        {"", false, "", ""},
        {"/home/a/", false, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LetzteDateiNach(c.bisher, c.bestaetigt, c.gewaehlt), c.danach) << c.bisher;
}

TEST(LetzteDatei, WithoutAFolderTheDialogsStartInTheDocumentsFolder)
{
    struct Case {
        std::string letzteDatei;
        std::string dokumente;
        std::string vorgabe;
    };
    // A bare name is joined to the documents folder with exactly one slash ("/" and "liste.txt"
    // give "/liste.txt"), an absolute path is kept, and without a documents folder the name is
    // returned unchanged.
    const Case cases[] = {
        {"", "/home/a/Dokumente", "/home/a/Dokumente"},
        {"liste.txt", "/home/a/Dokumente", "/home/a/Dokumente/liste.txt"},
        {"liste.txt", "/", "/liste.txt"},
        {"/tmp/b.txt", "/home/a/Dokumente", "/tmp/b.txt"},
        {"", "", ""},
        {"liste.txt", "", "liste.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogVorgabe(c.letzteDatei, c.dokumente), c.vorgabe)
            << c.letzteDatei << " " << c.dokumente;
}
