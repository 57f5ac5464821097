#include "shell/text_fold.h"

#include <QString>
#include <gtest/gtest.h>

#include "shell/vietnamese_text.h"

namespace lumo {
namespace {

TEST(TextFold, FoldsMarksCaseAndBlanks)
{
    struct Case {
        std::string_view text, folded;
    };
    const Case cases[] = {
        {"Cưới Hỏi", "cuoi hoi"},
        {"cuoi hoi", "cuoi hoi"},
        {"Đơn từ", "don tu"},
        {"  Xuất hành  ", "xuat hanh"},
        {"ĐẶNG\tthị\n  Ấu", "dang thi au"},
        {"Cu\u031B\u01A1\u0301i", "cuoi"}, // decomposed input
        {"Tết 春节 🎉", "tet 春节 🎉"},
        {"", ""},
        {"\xff"
         "a",
         "\xef\xbf\xbd"
         "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text;
}

// The letter table agrees with Unicode's decompositions: every letter of the
// ranges it covers folds to the lowercase base letter of its NFD form.
TEST(TextFold, TableMatchesCanonicalDecompositions)
{
    for (const auto& [first, last] : {std::pair{0xC0, 0x24F}, std::pair{0x1E00, 0x1EFF}}) {
        for (int cp = first; cp <= last; ++cp) {
            const QString letter(QChar(static_cast<char16_t>(cp)));
            const QChar base = letter.normalized(QString::NormalizationForm_D).at(0);
            QString expected = letter;
            if (base.unicode() < 0x80 && base.isLetter())
                expected = base.toLower();
            if (cp == 0x110 || cp == 0x111)
                expected = QStringLiteral("d");
            EXPECT_EQ(foldForSearch(letter.toStdString()), expected.toStdString()) << std::hex << cp;
        }
    }
}

// Every VNI-typed letter folds like its unmarked ASCII base.
TEST(TextFold, VietnameseAlphabet)
{
    EXPECT_EQ(foldForSearch(vniToUtf8("a1 a2 a3 a4 a5 a61 a85 e65 o74 o73 u71 u75 y4 d9 A65 O72 U73 D9")),
              "a a a a a a a e o o u u y d a o u d");
}

} // namespace
} // namespace lumo
