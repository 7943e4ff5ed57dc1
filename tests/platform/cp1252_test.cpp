#include "platform/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, MapsTheCharactersOfTheProgram)
{
    struct Case {
        std::string bytes;
        QString text;
    };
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
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u03C0b")), "a?b");
}
