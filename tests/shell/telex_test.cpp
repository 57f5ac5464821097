/*
 * Checks TelexToUnicode, which converts a UTF-16 string in place and returns a reference to it. It
 * is tested on fixed pairs: stored messages, cases showing what one pass leaves to the next, horn
 * and breve with the lone w, tones and doubled letters, and texts too short to convert. It is also
 * compared with telexByTheRule on every text of up to six characters drawn from a small alphabet,
 * and on one long text where merges chain.
 */
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

#include <gtest/gtest.h>

#include "shell/telex_reference.h"

namespace lumo {
namespace {

// Both views point at string literals, which live for the whole program, so the cases can sit in
// the static parameter lists.
struct TelexCase {
    std::u16string_view telex;
    std::u16string_view expected;
};

// Lets gtest name a failing case by its Telex input written as UTF-8, instead of as raw bytes.
void PrintTo(const TelexCase& c, std::ostream* os)
{
    *os << '"' << toUtf8(c.telex) << '"';
}

class TelexTest : public testing::TestWithParam<TelexCase> {};

TEST_P(TelexTest, Converts)
{
    // A copy is needed because TelexToUnicode changes its argument and GetParam() is const.
    std::u16string text(GetParam().telex);
    EXPECT_EQ(TelexToUnicode(text), GetParam().expected);
}

// Stored message texts.
INSTANTIATE_TEST_SUITE_P(Messages, TelexTest,
                         testing::Values(TelexCase{u"Tifm ngafy", u"Tìm ngày"},
                                         TelexCase{u"Chuwowng trifnh ddax dduwowjc kisch hoajt roofi!",
                                                   u"Chương trình đã được kích hoạt rồi!"},
                                         TelexCase{u"Nos ddang thuwowfng trus duwowsi khay heej thoosng!",
                                                   u"Nó đang thường trú dưới khay hệ thống!"},
                                         TelexCase{u"Xin looxi huynh ddeej", u"Xin lỗi huynh đệ"},
                                         TelexCase{u"VBClubUniControl.ocx voo thuw mujc chuwowng trifnh coi sao !!",
                                                   u"VBClubUniControl.ocx vô thư mục chương trình coi sao !!"}));

// A merge is not paired with its follower until the next pass; two passes only.
INSTANTIATE_TEST_SUITE_P(Passes, TelexTest,
                         testing::Values(TelexCase{u"aas", u"ấ"}, TelexCase{u"ddaay", u"đây"},
                                         TelexCase{u"roofi", u"rồi"}, TelexCase{u"tieesng", u"tiếng"},
                                         TelexCase{u"Nguyeenx", u"Nguyênx"}, TelexCase{u"ooo", u"ôo"},
                                         TelexCase{u"aaaa", u"ââ"}, TelexCase{u"aass", u"ấs"},
                                         TelexCase{u"ddd", u"đd"}));

// Horn, breve and the lone w.
INSTANTIATE_TEST_SUITE_P(Horn, TelexTest,
                         testing::Values(TelexCase{u"uow", u"uơ"}, TelexCase{u"uwow", u"ươ"},
                                         TelexCase{u"nguwowfi", u"người"}, TelexCase{u"Chuwowng", u"Chương"},
                                         TelexCase{u"Tw", u"Tư"}, TelexCase{u"ew", u"eư"}, TelexCase{u"iW", u"iƯ"},
                                         TelexCase{u"wa", u"wa"}, TelexCase{u"Ww", u"Wư"}, TelexCase{u"Tws", u"Tứ"},
                                         TelexCase{u"aw", u"ă"}, TelexCase{u"AW", u"Ă"}, TelexCase{u"oW", u"ơ"},
                                         TelexCase{u"Uw", u"Ư"}, TelexCase{u"uww", u"ưư"}));

// Tones and doubled letters; the case comes from the vowel.
INSTANTIATE_TEST_SUITE_P(Keys, TelexTest,
                         testing::Values(TelexCase{u"as", u"á"}, TelexCase{u"aS", u"á"}, TelexCase{u"Af", u"À"},
                                         TelexCase{u"yJ", u"ỵ"}, TelexCase{u"Ix", u"Ĩ"}, TelexCase{u"asf", u"áf"},
                                         TelexCase{u"âr", u"ẩ"}, TelexCase{u"bs", u"bs"}, TelexCase{u"ds", u"ds"},
                                         TelexCase{u"aA", u"â"}, TelexCase{u"Aa", u"Â"}, TelexCase{u"AA", u"Â"},
                                         TelexCase{u"eE", u"ê"}, TelexCase{u"Oo", u"Ô"}, TelexCase{u"ea", u"ea"},
                                         TelexCase{u"ao", u"ao"}, TelexCase{u"Dd", u"Đ"}, TelexCase{u"dD", u"đ"},
                                         TelexCase{u"DD", u"Đ"}, TelexCase{u"đd", u"đd"}));

// Short texts come back unchanged; the first character is never a key.
INSTANTIATE_TEST_SUITE_P(Short, TelexTest,
                         testing::Values(TelexCase{u"", u""}, TelexCase{u"s", u"s"}, TelexCase{u"w", u"w"},
                                         TelexCase{u"a", u"a"}, TelexCase{u"ấ", u"ấ"},
                                         TelexCase{u"\U0001F600s", u"\U0001F600s"}));

TEST(TelexInPlace, ConvertsTheCallersVariableAndReturnsIt)
{
    std::u16string text = u"Tifm ngafy";
    std::u16string& result = TelexToUnicode(text);
    // The returned reference is the caller's own variable, not a converted copy.
    EXPECT_EQ(&result, &text);
    EXPECT_EQ(text, u"Tìm ngày");
}

// The one-sweep passes give what the rule's two in-place passes give, on
// every text of up to six characters over the keys and the letters they
// mark, and on a long text where merges chain.
TEST(TelexByTheRule, EveryShortText)
{
    // Eleven characters. a, A and o double; w and W make horn, breve or a lone horned u; s marks
    // tone; d and D make the barred d; u takes the horn; the already-marked â can still take a
    // tone; b is a letter no key marks.
    constexpr std::u16string_view kAlphabet = u"aAwWsodDu\u00E2b";
    std::u16string text;
    // self is passed in so the lambda can recurse. text is shared across all calls, and push_back
    // and pop_back put it back after each branch. A failed ASSERT_EQ returns only from the current
    // call, so sibling branches still run.
    const auto visit = [&](auto&& self, std::size_t length) -> void {
        std::u16string converted = text;
        ASSERT_EQ(TelexToUnicode(converted), telexByTheRule(text)) << toUtf8(text);
        // Every prefix is checked in its own call, the empty text included. That makes 1 + 11 + …
        // + 11^6 = 1,948,717 texts in all.
        if (length == 6)
            return;
        for (const char16_t c : kAlphabet) {
            text.push_back(c);
            self(self, length + 1);
            text.pop_back();
        }
    };
    visit(visit, 0);

    std::u16string chain;
    // 2000 copies of a 17-character piece give 34,000 characters, where each merge can set up the
    // next.
    for (int i = 0; i < 2000; ++i)
        chain += u"aawsddDDuwowfjooe";
    std::u16string converted = chain;
    EXPECT_EQ(TelexToUnicode(converted), telexByTheRule(chain));
}

} // namespace
} // namespace lumo
