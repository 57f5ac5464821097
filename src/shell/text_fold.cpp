#include "shell/text_fold.h"

#include "shell/utf.h"

namespace lumo {
namespace {

// The unmarked lowercase letter of each code point of U+00C0..U+024F and
// U+1E00..U+1EFF (Latin-1, Latin Extended-A and B, Latin Extended
// Additional, where every Vietnamese letter lives), '.' where there is none.
// Đ and đ count as d. Generated from the Unicode canonical decompositions.
constexpr std::u16string_view kLatin = u"aaaaaa.ceeeeiiii.nooooo..uuuuy..aaaaaa.ceeeeiiii.nooooo..uuuuy.y"
                                       u"aaaaaaccccccccddddeeeeeeeeeegggggggghh..iiiiiiiii...jjkk.llllll."
                                       u"...nnnnnn...oooooo..rrrrrrsssssssstttt..uuuuuuuuuuuuwwyyyzzzzzz."
                                       u"................................oo.............uu..............."
                                       u".............aaiioouuuuuuuuuu.aaaa....ggkkoooo..j...gg..nnaa...."
                                       u"aaaaeeeeiiiioooorrrruuuusstt..hh......aaeeooooooooyy............"
                                       u"................";
constexpr std::u16string_view kLatinAdditional = u"aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
                                                 u"mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
                                                 u"wwwwwwwwwwxxxxyyzzzzzzhtwy......aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
                                                 u"eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy......";
static_assert(kLatin.size() == 0x250 - 0xC0 && kLatinAdditional.size() == 0x100);

char16_t folded(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c - u'A' + u'a');
    char16_t base = u'.';
    if (c >= 0xC0 && c < 0x250)
        base = kLatin[c - 0xC0];
    else if (c >= 0x1E00 && c < 0x1F00)
        base = kLatinAdditional[c - 0x1E00];
    return base == u'.' ? c : base;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0;
}

} // namespace

std::string foldForSearch(std::string_view utf8)
{
    std::u16string out;
    bool pendingSpace = false;
    for (const char16_t c : fromUtf8(utf8)) {
        if (c >= 0x300 && c < 0x370) // combining marks of decomposed input
            continue;
        if (isBlank(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out += u' ';
        pendingSpace = false;
        out += folded(c);
    }
    return toUtf8(out);
}

} // namespace lumo
