#include "shell/vietnamese_text.h"

#include <array>
#include <cstdint>

#include "shell/utf.h"

namespace lumo {
namespace {

// Letters that take a mark, one row per lowercase letter. The first 12 rows
// are the vowels that take a tone; d takes the bar; đ takes nothing.
enum Row : int { A, ACirc, ABreve, E, ECirc, I, O, OCirc, OHorn, U, UHorn, Y, D, DBar, kRowCount };
constexpr int kToneRows = 12;
constexpr char16_t kRowLower[kRowCount] = {u'a',   0x00E2, 0x0103, u'e',   0x00EA, u'i', u'o',
                                           0x00F4, 0x01A1, u'u',   0x01B0, u'y',   u'd', 0x0111};

// Every lowercase letter used here is in ASCII, Latin-1 (upper = lower - 0x20)
// or a block of adjacent upper/lower pairs (upper = lower - 1).
constexpr char16_t upperOf(char16_t lower)
{
    return lower < 0x100 ? lower - 0x20 : lower - 1;
}

// Tones in the order of their VNI digits 1..5.
enum Tone : int { Acute, Grave, Hook, Tilde, DotBelow, kToneCount };

// Canonical composition of each row's vowel with U+0301, U+0300, U+0309,
// U+0303, U+0323 (checked against Unicode normalisation by the tests).
constexpr char16_t kTonedLower[kToneRows][kToneCount] = {
    {0x00E1, 0x00E0, 0x1EA3, 0x00E3, 0x1EA1}, // a
    {0x1EA5, 0x1EA7, 0x1EA9, 0x1EAB, 0x1EAD}, // â
    {0x1EAF, 0x1EB1, 0x1EB3, 0x1EB5, 0x1EB7}, // ă
    {0x00E9, 0x00E8, 0x1EBB, 0x1EBD, 0x1EB9}, // e
    {0x1EBF, 0x1EC1, 0x1EC3, 0x1EC5, 0x1EC7}, // ê
    {0x00ED, 0x00EC, 0x1EC9, 0x0129, 0x1ECB}, // i
    {0x00F3, 0x00F2, 0x1ECF, 0x00F5, 0x1ECD}, // o
    {0x1ED1, 0x1ED3, 0x1ED5, 0x1ED7, 0x1ED9}, // ô
    {0x1EDB, 0x1EDD, 0x1EDF, 0x1EE1, 0x1EE3}, // ơ
    {0x00FA, 0x00F9, 0x1EE7, 0x0169, 0x1EE5}, // u
    {0x1EE9, 0x1EEB, 0x1EED, 0x1EEF, 0x1EF1}, // ư
    {0x00FD, 0x1EF3, 0x1EF7, 0x1EF9, 0x1EF5}, // y
};

// Shape marks by VNI digit: 6 circumflex, 7 horn, 8 breve, 9 bar.
struct Shape {
    Row from;
    int digit;
    Row to;
};
constexpr Shape kShapes[] = {{A, 6, ACirc}, {A, 8, ABreve}, {E, 6, ECirc}, {O, 6, OCirc},
                             {O, 7, OHorn}, {U, 7, UHorn},  {D, 9, DBar}};
static_assert(std::size(kShapes) * 2 == 14);

// Letter index: 2 * row + (1 for uppercase), [0, 27].
constexpr int kLetterCount = 2 * kRowCount;
constexpr char16_t letterChar(int letter)
{
    const char16_t lower = kRowLower[letter / 2];
    return letter % 2 ? upperOf(lower) : lower;
}

// What VNI digit 1..9 does to a letter: the new character (0: the digit
// does not apply) and, after a shape mark, the letter it now is (-1 when
// no further mark applies).
struct Mark {
    char16_t ch = 0;
    int8_t letter = -1;
    uint8_t utf8Size = 0;
    char utf8[3] = {};
};
using MarkTable = std::array<std::array<Mark, 9>, kLetterCount>;

constexpr Mark makeMark(char16_t ch, int letter)
{
    Mark mark;
    mark.ch = ch;
    mark.letter = static_cast<int8_t>(letter);
    mark.utf8Size = static_cast<uint8_t>(encodeUtf8(ch, mark.utf8));
    return mark;
}

// A table index from a letter or mark number that the caller has checked.
constexpr std::size_t index(int n)
{
    return static_cast<std::size_t>(n);
}

constexpr MarkTable makeMarks()
{
    MarkTable marks{};
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const int row = letter / 2;
        const bool upper = letter % 2;
        if (row < kToneRows) {
            for (int tone = 0; tone < kToneCount; ++tone) {
                const char16_t lower = kTonedLower[row][tone];
                marks[index(letter)][index(tone)] = makeMark(upper ? upperOf(lower) : lower, -1);
            }
        }
        for (const Shape& shape : kShapes) {
            if (shape.from == row) {
                const int to = 2 * shape.to + upper;
                marks[index(letter)][index(shape.digit - 1)] = makeMark(letterChar(to), to);
            }
        }
    }
    return marks;
}
constexpr MarkTable kMarks = makeMarks();

constexpr std::array<int8_t, 128> makeAsciiLetters()
{
    std::array<int8_t, 128> letters{};
    for (auto& letter : letters)
        letter = -1;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (letterChar(letter) < 0x80)
            letters[letterChar(letter)] = static_cast<int8_t>(letter);
    }
    return letters;
}
constexpr std::array<int8_t, 128> kAsciiLetters = makeAsciiLetters();

// Letter index of ch, -1 when no mark applies to it.
constexpr int letterOf(char32_t ch)
{
    if (ch < 0x80)
        return kAsciiLetters[ch];
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (letterChar(letter) == ch)
            return letter;
    }
    return -1;
}

constexpr bool allDistinct()
{
    std::array<char16_t, kLetterCount + 2 * kToneRows * kToneCount> all{};
    std::size_t n = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        all[n++] = letterChar(letter);
        for (int tone = 0; tone < kToneCount; ++tone) {
            if (const char16_t ch = kMarks[index(letter)][index(tone)].ch)
                all[n++] = ch;
        }
    }
    if (n != all.size())
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = i + 1; k < n; ++k) {
            if (all[i] == all[k])
                return false;
        }
    }
    return true;
}

// A lowercase letter sits at an odd code point in U+1EA0..U+1EF9 and at
// U+00E0 or above in Latin-1; a mistyped uppercase one breaks this.
constexpr bool tonedAreLowercase()
{
    for (const auto& row : kTonedLower) {
        for (char16_t ch : row) {
            const bool ok = ch < 0x100     ? ch >= 0xE0
                            : ch >= 0x1EA0 ? ch <= 0x1EF9 && ch % 2
                                           : ch == 0x129 || ch == 0x169;
            if (!ok)
                return false;
        }
    }
    return true;
}

static_assert(allDistinct(), "28 letters and 120 toned letters, all different");
static_assert(tonedAreLowercase());
static_assert(upperOf(0x00E2) == 0x00C2 && upperOf(0x00EA) == 0x00CA && upperOf(0x00F4) == 0x00D4);
static_assert(upperOf(0x0103) == 0x0102 && upperOf(0x01A1) == 0x01A0 && upperOf(0x01B0) == 0x01AF);
static_assert(upperOf(0x0111) == 0x0110);
static_assert(kMarks[2 * A][0].ch == 0x00E1 && kMarks[2 * ACirc][0].ch == 0x1EA5);
static_assert(kMarks[2 * UHorn][2].ch == 0x1EED && kMarks[2 * Y][1].ch == 0x1EF3);
static_assert(kMarks[2 * Y + 1][4].ch == 0x1EF4 && kMarks[2 * I][3].ch == 0x0129);
static_assert(kMarks[2 * U + 1][3].ch == 0x0168 && kMarks[2 * I][4].ch == 0x1ECB);
static_assert(kMarks[2 * A][5].ch == 0x00E2 && kMarks[2 * A][5].letter == 2 * ACirc);
static_assert(kMarks[2 * D + 1][8].ch == 0x0110 && kMarks[2 * D + 1][8].letter == 2 * DBar + 1);
static_assert(kMarks[2 * ACirc][7].ch == 0 && kMarks[2 * DBar][8].ch == 0);
static_assert(kMarks[2 * ACirc][0].utf8Size == 3 && kMarks[2 * A][7].utf8Size == 2);
static_assert(letterOf(u'a') == 2 * A && letterOf(0x01AF) == 2 * UHorn + 1 && letterOf(u'b') == -1);

// The mark a VNI digit puts on `letter`, or nullptr when it stays a digit.
const Mark* vniMark(int letter, char digit)
{
    if (letter < 0 || digit < '1' || digit > '9')
        return nullptr;
    const Mark& mark = kMarks[index(letter)][index(digit - '1')];
    return mark.ch ? &mark : nullptr;
}

// VNI digit of a Telex key, 0 if c is no key. Circumflex keys (6) apply
// only to the same vowel; w tries the horn (7) and then the breve (8).
constexpr int telexDigit(char16_t c)
{
    switch (c) {
    case u's':
    case u'S': return 1;
    case u'f':
    case u'F': return 2;
    case u'r':
    case u'R': return 3;
    case u'x':
    case u'X': return 4;
    case u'j':
    case u'J': return 5;
    case u'a':
    case u'A':
    case u'e':
    case u'E':
    case u'o':
    case u'O': return 6;
    case u'w':
    case u'W': return 7;
    case u'd':
    case u'D': return 9;
    default: return 0;
    }
}

// What the Telex key c does to the character p before it.
struct TelexStep {
    enum Kind { None, Merge, ReplaceKey } kind = None;
    char16_t ch = 0; // Merge: the one character p and c become; ReplaceKey: c's new form
};

TelexStep telexStep(char16_t p, char16_t c)
{
    const int digit = telexDigit(c);
    if (digit == 0)
        return {};
    const int letter = letterOf(p);
    if (digit == 6 && (letter < 0 || kRowLower[letter / 2] != (c | 0x20)))
        return {};
    const Mark* mark = nullptr;
    if (letter >= 0) {
        mark = &kMarks[index(letter)][index(digit - 1)];
        if (digit == 7 && !mark->ch)
            mark = &kMarks[index(letter)][8 - 1];
    }
    if (mark && mark->ch)
        return {TelexStep::Merge, mark->ch};
    if (digit == 7)
        return {TelexStep::ReplaceKey, c == u'w' ? kRowLower[UHorn] : upperOf(kRowLower[UHorn])};
    return {};
}

// One pass over the pairs of adjacent characters, in place and in one sweep.
// The pass as written visits j = 2..n (counted from 1) on a text that each
// merge shortens, so the pair a merge makes with its follower is skipped;
// here `out` is the text as that pass has made it so far, `pairFree` marks
// the character that was just merged (or the first one), which is never a
// key's partner in the same pass.
void telexPass(std::u16string& text)
{
    std::size_t out = 0;
    bool pairFree = true;
    for (std::size_t in = 0; in < text.size(); ++in) {
        const char16_t c = text[in];
        if (pairFree) {
            text[out++] = c;
            pairFree = false;
            continue;
        }
        const TelexStep step = telexStep(text[out - 1], c);
        if (step.kind == TelexStep::Merge) {
            text[out - 1] = step.ch;
            pairFree = true;
        } else {
            text[out++] = step.kind == TelexStep::ReplaceKey ? step.ch : c;
        }
    }
    text.resize(out);
}

} // namespace

std::u16string vniToUnicode(std::string_view vni)
{
    std::u16string out;
    out.reserve(vni.size());
    int last = -1; // letter just output, -1 if it takes no mark
    for (std::size_t i = 0; i < vni.size();) {
        if (const Mark* mark = vniMark(last, vni[i])) {
            out.back() = mark->ch;
            last = mark->letter;
            ++i;
            continue;
        }
        const char32_t cp = decodeUtf8(vni, i);
        appendUtf16(out, cp);
        last = letterOf(cp);
    }
    return out;
}

std::string vniToUtf8(std::string_view vni)
{
    std::string out;
    out.reserve(vni.size() + vni.size() / 2 + 2); // ASCII input grows at most by half ("a5" -> "ạ")
    int last = -1;                                // letter just output, -1 if it takes no mark
    std::size_t lastAt = 0;                       // where its bytes start in out
    for (std::size_t i = 0; i < vni.size();) {
        const char byte = vni[i];
        if (const Mark* mark = vniMark(last, byte)) {
            out.resize(lastAt);
            out.append(mark->utf8, mark->utf8Size);
            last = mark->letter;
            ++i;
        } else if (static_cast<unsigned char>(byte) < 0x80) {
            lastAt = out.size();
            out.push_back(byte);
            last = kAsciiLetters[static_cast<unsigned char>(byte)];
            ++i;
        } else {
            lastAt = out.size();
            const char32_t cp = decodeUtf8(vni, i);
            appendUtf8(out, cp);
            last = letterOf(cp);
        }
    }
    return out;
}

std::u16string& TelexToUnicode(std::u16string& text)
{
    telexPass(text);
    telexPass(text);
    return text;
}

} // namespace lumo
