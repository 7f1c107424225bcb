/*
 * Checks fromCp1250 and toCp1250, which convert between Windows-1250 bytes and QString one
 * character per byte, with '?' standing for the five undefined bytes and for any character the
 * code page lacks.
 */
#include "app/text/cp1250.h"

#include <gtest/gtest.h>

namespace tv::test {
namespace {

TEST(Cp1250, MapsTheSystemsHighBytes)
{
    // Split into two literals because a hex escape takes every hex digit after it, so "\xD7600"
    // would be read as one escape.
    EXPECT_EQ(fromCp1250("800\xD7"
                         "600"),
              QStringLiteral("800\u00D7600"));
    EXPECT_EQ(fromCp1250("Giant\x92s"), QStringLiteral("Giant\u2019s"));
    EXPECT_EQ(fromCp1250("\x8A\xE8\xF2\x80"), QStringLiteral("\u0160\u010D\u0148\u20AC"));
    EXPECT_EQ(toCp1250(QStringLiteral("Plze\u0148 \u00D7 \u2019")), "Plze\xF2 \xD7 \x92");
}

TEST(Cp1250, RoundTripsEveryDefinedByte)
{
    // Five bytes have no character in the code page.
    const std::string undefined = "\x81\x83\x88\x90\x98";
    std::string all;
    // Collects the 251 defined bytes, NUL and ASCII included.
    for (int b = 0; b < 256; ++b)
        if (undefined.find(char(b)) == std::string::npos)
            all.push_back(char(b));
    const QString unicode = fromCp1250(all);
    EXPECT_EQ(unicode.size(), qsizetype(all.size()));
    EXPECT_EQ(toCp1250(unicode), all);
    EXPECT_EQ(fromCp1250(undefined + "a"), QStringLiteral("?????a"));
}

TEST(Cp1250, WhatTheCodePageLacksBecomesAQuestionMark)
{
    EXPECT_EQ(toCp1250(QStringLiteral("\u65E5\u672C.htm")), "??.htm");
    EXPECT_EQ(toCp1250(QStringLiteral("Espa\u00F1a")), "Espa?a"); // n with tilde
    EXPECT_EQ(toCp1250(QStringLiteral("a\U0001F600b")), "a?b");   // one character, two UTF-16 units
    EXPECT_EQ(toCp1250(QString(QChar(0xD800)) + QStringLiteral("x")), "?x"); // lone surrogate
    EXPECT_EQ(toCp1250(QString()), "");
    EXPECT_EQ(fromCp1250(std::string_view()), QString());
    // An embedded NUL is converted like any other byte rather than ending the text.
    EXPECT_EQ(fromCp1250(std::string("a\0b", 3)), QString::fromUtf16(u"a\0b", 3));
}

TEST(Cp1250, ConvertsLongTexts)
{
    std::string text;
    // 5000 copies of five bytes make 25000 bytes, checked for length and in both directions.
    for (int i = 0; i < 5000; ++i)
        text += "\xE8\xE1st ";
    const QString unicode = fromCp1250(text);
    EXPECT_EQ(unicode.size(), qsizetype(text.size()));
    EXPECT_EQ(toCp1250(unicode), text);
}

} // namespace
} // namespace tv::test
