/*
 * Checks the UTF-16 and UTF-8 converters and the well-formedness test of shell/utf.h. Conversions
 * must round-trip exactly, and each lone surrogate or ill-formed byte run must become U+FFFD.
 */
#include "shell/utf.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Utf8, RoundTripsVietnameseAndAstralText)
{
    // Mixes ASCII, Vietnamese letters and one astral character. That character is a surrogate pair
    // in UTF-16 and four bytes in UTF-8, so the round trip crosses every sequence length.
    const std::u16string text = u"Ngày Hắc đạo \U0001F600 ASCII";
    const std::string utf8 = "Ng\xC3\xA0y H\xE1\xBA\xAF"
                             "c \xC4\x91\xE1\xBA\xA1o \xF0\x9F\x98\x80 ASCII";
    EXPECT_EQ(toUtf8(text), utf8);
    EXPECT_EQ(fromUtf8(utf8), text);
    EXPECT_EQ(toUtf8(u""), "");
    EXPECT_EQ(fromUtf8(""), u"");
}

TEST(Utf8, LoneSurrogatesBecomeReplacement)
{
    // A high surrogate with no low one after it, or a low one with no high one before it, becomes
    // one replacement. The character that follows is kept as it is.
    EXPECT_EQ(toUtf8(std::u16string{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(std::u16string{u'a', 0xDC00, u'b'}), "a\xEF\xBF\xBD"
                                                          "b");
    EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(toUtf8(std::u16string{0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct IllFormed {
    std::string_view utf8;
    std::u16string_view expected;
};

class Utf8IllFormed : public testing::TestWithParam<IllFormed> {};

// One U+FFFD per maximal ill-formed subpart.
TEST_P(Utf8IllFormed, BecomesReplacement)
{
    EXPECT_EQ(fromUtf8(GetParam().utf8), GetParam().expected);
    EXPECT_FALSE(isWellFormedUtf8(GetParam().utf8));
    // Putting the bytes between ASCII words checks that a bad run is caught in mid-text, not only
    // at the start or end of the input.
    EXPECT_FALSE(isWellFormedUtf8("ok " + std::string(GetParam().utf8) + " ok"));
}

TEST(Utf8, WellFormed)
{
    for (const std::string_view text : {"", "Tết", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF", "😀 ASCII \x7F"})
        EXPECT_TRUE(isWellFormedUtf8(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8IllFormed,
                         testing::Values(IllFormed{"\x80", u"\uFFFD"}, IllFormed{"\xC0\xAF", u"\uFFFD\uFFFD"},
                                         IllFormed{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                         IllFormed{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         IllFormed{"\xE1\x80", u"\uFFFD"},
                                         IllFormed{"\xE1\x80"
                                                   "A",
                                                   u"\uFFFDA"},
                                         IllFormed{"\xF0\x9F\x98", u"\uFFFD"}, IllFormed{"\xFE\xFF", u"\uFFFD\uFFFD"}));

} // namespace
} // namespace lumo
