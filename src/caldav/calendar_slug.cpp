/*
 * Turns a calendar's display name into an ASCII path segment by walking it one UTF-8 sequence at a
 * time. sequenceLength sizes each step and baseLetter maps a marked Vietnamese letter to its plain
 * letter. calendarSlug keeps letters and digits and folds every run of other input into a single
 * hyphen.
 */
#include "caldav/calendar_slug.h"

#include <array>

namespace lumo {

namespace {

constexpr std::size_t kMaxSlug = 40;

// The ASCII letter of a Vietnamese letter with marks, or 0.
char baseLetter(std::string_view letter)
{
    struct Group {
        char base;
        std::string_view letters;
    };
    static constexpr std::array<Group, 11> kGroups{{
        {'a', "àáảãạăằắẳẵặâầấẩẫậ"},
        {'a', "ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬ"},
        {'e', "èéẻẽẹêềếểễệ"},
        {'e', "ÈÉẺẼẸÊỀẾỂỄỆ"},
        {'i', "ìíỉĩịÌÍỈĨỊ"},
        {'o', "òóỏõọôồốổỗộơờớởỡợ"},
        {'o', "ÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢ"},
        {'u', "ùúủũụưừứửữự"},
        {'u', "ÙÚỦŨỤƯỪỨỬỮỰ"},
        {'y', "ỳýỷỹỵỲÝỶỸỴ"},
        {'d', "đĐ"},
    }};
    // UTF-8 is self-synchronising: a whole sequence found starts on a letter.
    for (const Group& group : kGroups) {
        if (group.letters.find(letter) != std::string_view::npos)
            return group.base;
    }
    return 0;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, 1
// for a stray or cut one. Precondition: `text` is not empty.
std::size_t sequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    // C0, C1, leads from F5 up and continuation bytes cannot start a well-formed sequence, so each
    // counts as one stray byte.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 1;
    // A sequence cut off by the end of the text, or one holding a byte that is not 10xxxxxx, also
    // counts as one byte, so the next byte is read afresh as a lead.
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

std::string calendarSlug(std::string_view displayName)
{
    std::string slug;
    bool gap = false;
    for (std::size_t i = 0; i < displayName.size();) {
        const auto lead = static_cast<unsigned char>(displayName[i]);
        const std::size_t length = sequenceLength(displayName.substr(i));
        char c = 0;
        if (lead < 0x80) {
            if ((lead >= 'a' && lead <= 'z') || (lead >= '0' && lead <= '9'))
                c = static_cast<char>(lead);
            else if (lead >= 'A' && lead <= 'Z')
                c = static_cast<char>(lead - 'A' + 'a');
        } else if (length > 1) {
            c = baseLetter(displayName.substr(i, length));
        }
        i += length;
        if (c == 0) {
            // A skipped character marks a gap only once something has been kept, so leading
            // separators add no hyphen; trailing ones add none either, since a hyphen is written
            // only just before a kept letter.
            gap = !slug.empty();
            continue;
        }
        if (gap)
            slug += '-';
        gap = false;
        slug += c;
        // Checked after each kept letter, so the loop stops once the slug holds at least kMaxSlug
        // bytes.
        if (slug.size() >= kMaxSlug)
            break;
    }
    while (slug.ends_with('-'))
        slug.pop_back();
    return slug.empty() ? "lich" : slug;
}

} // namespace lumo
