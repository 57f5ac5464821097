/*
 * Checks that VNI- and Telex-typed Vietnamese becomes precomposed Unicode. Each expected letter is
 * built by NFC-normalising a base vowel plus combining marks, and it must be a single code unit.
 * Every vowel in kVowels is tried bare and with each of the five tones, through vniToUnicode,
 * vniToUtf8 and TelexToUnicode, using both lower- and uppercase tone keys.
 */
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

#include <QString>
#include <gtest/gtest.h>

namespace lumo {
namespace {

// Each base vowel as VNI-typed ASCII and as the combining sequence it stands for.
struct Vowel {
    std::string_view vni;
    std::u16string_view decomposed;
};

constexpr Vowel kVowels[] = {
    {"a", u"a"}, {"A", u"A"}, {"a6", u"a\u0302"}, {"A6", u"A\u0302"}, {"a8", u"a\u0306"}, {"A8", u"A\u0306"},
    {"e", u"e"}, {"E", u"E"}, {"e6", u"e\u0302"}, {"E6", u"E\u0302"}, {"i", u"i"},        {"I", u"I"},
    {"o", u"o"}, {"O", u"O"}, {"o6", u"o\u0302"}, {"O6", u"O\u0302"}, {"o7", u"o\u031B"}, {"O7", u"O\u031B"},
    {"u", u"u"}, {"U", u"U"}, {"u7", u"u\u031B"}, {"U7", u"U\u031B"}, {"y", u"y"},        {"Y", u"Y"},
};

// Tones in the order of VNI digits 1..5, with their Telex keys.
constexpr char16_t kToneMarks[] = {0x0301, 0x0300, 0x0309, 0x0303, 0x0323};
// Index i pairs kToneMarks[i] with VNI digit '1'+i and with this Telex key.
constexpr char16_t kTelexKeys[] = {u's', u'f', u'r', u'x', u'j'};

std::u16string composed(std::u16string_view decomposed)
{
    const QString nfc = QString::fromUtf16(decomposed.data(), static_cast<qsizetype>(decomposed.size()))
                            .normalized(QString::NormalizationForm_C);
    return nfc.toStdU16String();
}

TEST(Composition, ShapedLettersAreCanonical)
{
    for (const Vowel& vowel : kVowels) {
        const std::u16string expected = composed(vowel.decomposed);
        // A single code unit shows that NFC found one precomposed letter for this vowel.
        ASSERT_EQ(expected.size(), 1u) << vowel.vni;
        EXPECT_EQ(vniToUnicode(vowel.vni), expected) << vowel.vni;
    }
    // d9 and D9 are the VNI keys for đ and Đ.
    EXPECT_EQ(vniToUnicode("d9D9"), u"\u0111\u0110");
}

// All 120 toned letters, through both conventions and both encodings.
TEST(Composition, TonedLettersAreCanonical)
{
    for (const Vowel& vowel : kVowels) {
        const std::u16string base = vniToUnicode(vowel.vni);
        for (int tone = 0; tone < 5; ++tone) {
            const std::u16string expected = composed(std::u16string(vowel.decomposed) + kToneMarks[tone]);
            ASSERT_EQ(expected.size(), 1u) << vowel.vni << tone;
            // '1' + tone gives the VNI digit, so tone 0 becomes '1'.
            const std::string vni = std::string(vowel.vni) + static_cast<char>('1' + tone);
            EXPECT_EQ(vniToUnicode(vni), expected) << vni;
            EXPECT_EQ(vniToUtf8(vni), toUtf8(expected)) << vni;
            std::u16string telex = base + kTelexKeys[tone];
            EXPECT_EQ(TelexToUnicode(telex), expected) << vni;
            // Subtracting 0x20 turns an ASCII lowercase letter into its uppercase, so 's' becomes
            // 'S'.
            std::u16string telexUpperKey = base + static_cast<char16_t>(kTelexKeys[tone] - 0x20);
            EXPECT_EQ(TelexToUnicode(telexUpperKey), expected) << vni;
        }
    }
}

} // namespace
} // namespace lumo
