// SPDX-License-Identifier: GPL-3.0-or-later
// The subset tag moved from a font's descriptor to the fonts that name it,
// with the cross-reference table still pointing at every object.
#include "worksheet/PdfSchriftnamen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A file of the given objects with a correct table, as Qt writes it.
std::string Pdf(const std::vector<std::string>& objekte)
{
    // Offsets are taken before each object is appended, so each points at its "N 0 obj" line.
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> lagen;
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        lagen.push_back(pdf.size());
        // Objects are numbered from 1 in the order given; the trailer makes object 1 the root.
        pdf += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // One subsection from object 0, whose entry heads the free list.
    pdf += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t lage : lagen) {
        char zeile[24];
        // Each entry is 20 bytes: a 10-digit offset, a 5-digit generation, "n" and the spaces and
        // newline between.
        std::snprintf(zeile, sizeof zeile, "%010zu 00000 n \n", lage);
        pdf += zeile;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(objekte.size() + 1) +
        "\n/Root 1 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// Each object's offset as the file's table gives it.
std::vector<std::size_t> Tabelle(const std::string& pdf)
{
    // "startxref\n" is 10 bytes; stoul stops at the following newline.
    const std::size_t start = pdf.rfind("startxref\n") + 10;
    std::size_t xref = std::stoul(pdf.substr(start));
    EXPECT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    // Past the "xref" line and the "0 N" line, then the 20 bytes of object 0's entry.
    std::size_t zeile = pdf.find('\n', pdf.find('\n', xref) + 1) + 1 + 20; // past object 0
    std::vector<std::size_t> lagen;
    // Entries of 20 bytes are read until the trailer, the first 10 digits of each giving an
    // offset.
    while (pdf.compare(zeile, 7, "trailer") != 0) {
        lagen.push_back(std::stoul(pdf.substr(zeile, 10)));
        zeile += 20;
    }
    return lagen;
}

} // namespace

TEST(PdfSchriftnamen, BaseFontsTakeTheDescriptorsTag)
{
    // A descriptor with a tagged name, two fonts naming the same font without the tag, and
    // Helvetica, which no descriptor names.
    const std::string alt =
        Pdf({"<< /Type /Catalog >>", "<< /Type /FontDescriptor\n/FontName /QMAAAA+DejaVuSans\n>>",
             "<< /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans\n>>",
             "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans/W []>>",
             "<< /Type /Font /BaseFont /Helvetica >>"});
    const std::string neu = SchriftnamenMarkiert(alt);
    EXPECT_NE(neu.find("/BaseFont /QMAAAA+DejaVuSans\n"), std::string::npos);
    EXPECT_NE(neu.find("/BaseFont /QMAAAA+DejaVuSans/W"), std::string::npos);
    EXPECT_NE(neu.find("/BaseFont /Helvetica "), std::string::npos);
    // The 7-byte tag "QMAAAA+" is inserted twice, 14 bytes in all.
    EXPECT_EQ(neu.size(), alt.size() + 14);
    // After the insertion, every table entry must still point at its object's "N 0 obj" line.
    const std::vector<std::size_t> lagen = Tabelle(neu);
    ASSERT_EQ(lagen.size(), 5u);
    for (std::size_t i = 0; i < lagen.size(); ++i)
        EXPECT_EQ(neu.compare(lagen[i], 8, std::to_string(i + 1) + " 0 obj\n"), 0) << i + 1;
    EXPECT_TRUE(neu.ends_with("\n%%EOF\n"));
}

TEST(PdfSchriftnamen, FilesWithoutTagsStayAsTheyAre)
{
    const std::string ohne =
        Pdf({"<< /Type /Catalog >>", "<< /Type /Font /BaseFont /Helvetica >>"});
    EXPECT_EQ(SchriftnamenMarkiert(ohne), ohne);
    // Input without PDF structure comes back unchanged.
    EXPECT_EQ(SchriftnamenMarkiert("kein PDF"), "kein PDF");
}
