/*
 * Parameterised tests of vniToUnicode and vniToUtf8. Each case gives text written with VNI digits
 * and the expected UTF-16 text. The UTF-8 result must equal that expected text passed through
 * toUtf8.
 */
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// One input and its expected UTF-16 text, both views into string literals that last for the whole
// run.
struct VniCase {
    std::string_view vni;
    std::u16string_view expected;
};

// Prints a case as its VNI text in quotes, so GoogleTest names a failing parameter by its input
// instead of dumping the struct's bytes.
void PrintTo(const VniCase& c, std::ostream* os)
{
    *os << '"' << c.vni << '"';
}

class VniTest : public testing::TestWithParam<VniCase> {};

// In the UTF-8 input cases, a broken byte run becomes U+FFFD, and a plain letter after it still
// takes its tone digit.
TEST_P(VniTest, ConvertsToUtf16AndUtf8)
{
    // A digit acts on the letter before it, so "Hu7o71ng" gives "Hướng": the two 7s mark the u and
    // the o, and the 1 adds the tone. A digit that fits no letter, as in "e7" or "b2", stays a
    // digit.
    EXPECT_EQ(vniToUnicode(GetParam().vni), GetParam().expected);
    // Both converters run on the same text, so a rule changed in only one of them fails here.
    EXPECT_EQ(vniToUtf8(GetParam().vni), toUtf8(GetParam().expected));
}

// Stored captions: shape digit before tone digit, digits after a space,
// hyphen or digit are numbers.
INSTANTIATE_TEST_SUITE_P(Captions, VniTest,
                         testing::Values(VniCase{"Tha1ng 3nga2y", u"Tháng 3ngày"}, VniCase{"Ti5 9h-11h", u"Tị 9h-11h"},
                                         VniCase{"Ty5 9h-11h", u"Tỵ 9h-11h"}, VniCase{"Hu7o71ng", u"Hướng"},
                                         VniCase{"Nga2y Ha81c d9a5o", u"Ngày Hắc đạo"},
                                         VniCase{"A6m Li5ch", u"Âm Lịch"}, VniCase{"D9inh", u"Đinh"},
                                         VniCase{"Kie61n", u"Kiến"}, VniCase{"Ma65u", u"Mậu"}, VniCase{"Su73u", u"Sửu"},
                                         VniCase{"Thu3y", u"Thủy"}, VniCase{"Ky3", u"Kỷ"},
                                         VniCase{"Ty1 23h-1h", u"Tý 23h-1h"}, VniCase{"Na8m 2007", u"Năm 2007"},
                                         VniCase{"Gia1pTy1", u"GiápTý"}, VniCase{"&Tho6ng ba1o", u"&Thông báo"},
                                         VniCase{"Chon nam can xem (duong lich)", u"Chon nam can xem (duong lich)"}));

// Digits that cannot apply stay digits.
INSTANTIATE_TEST_SUITE_P(Digits, VniTest,
                         testing::Values(VniCase{"", u""}, VniCase{"1", u"1"}, VniCase{"a", u"a"}, VniCase{"a1", u"á"},
                                         VniCase{"A61", u"Ấ"}, VniCase{"O75", u"Ợ"}, VniCase{"U74", u"Ữ"},
                                         VniCase{"a16", u"á6"}, VniCase{"a11", u"á1"}, VniCase{"a66", u"â6"},
                                         VniCase{"a68", u"â8"}, VniCase{"e7", u"e7"}, VniCase{"u8", u"u8"},
                                         VniCase{"i6", u"i6"}, VniCase{"a9", u"a9"}, VniCase{"d1", u"d1"},
                                         VniCase{"d99", u"đ9"}, VniCase{"D9", u"Đ"}, VniCase{"a0", u"a0"},
                                         VniCase{"b2", u"b2"}, VniCase{"1a", u"1a"}));

// Non-ASCII input is UTF-8: copied, and marked like any other output letter.
INSTANTIATE_TEST_SUITE_P(Utf8Input, VniTest,
                         testing::Values(VniCase{"Ngày 1", u"Ngày 1"}, VniCase{"â1", u"ấ"}, VniCase{"é1", u"é1"},
                                         VniCase{"\xF0\x9F\x98\x80"
                                                 "1",
                                                 u"\U0001F6001"},
                                         VniCase{"a\xC3"
                                                 "1",
                                                 u"a\uFFFD1"},
                                         VniCase{"\xFF"
                                                 "a5",
                                                 u"\uFFFDạ"},
                                         VniCase{"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"}));

} // namespace
} // namespace lumo
