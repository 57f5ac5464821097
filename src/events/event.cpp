/*
 * Checks the text and fields of an event and maps event kinds to their keys and labels.
 * eventProblem runs its checks in a fixed order and returns the first problem found: byte-level
 * text checks, then the name's characters through nameTextProblem, then the reminder range, then
 * the calendar of a giỗ. nameTextProblem decodes the name to UTF-16 and pairs the surrogates back
 * into code points to look for bidirectional controls and for names with nothing visible.
 */
#include "events/event.h"

#include "shell/utf.h"

namespace lumo {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Well-formed UTF-8 with no control character other than those allowed.
bool isCleanText(std::string_view text, bool allowLineBreaks)
{
    if (!isWellFormedUtf8(text))
        return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes below 0x20 and DEL are refused; only a note, with allowLineBreaks, may keep '\n'
        // and '\t', and '\r' is refused even there.
        if ((u < 0x20 || u == 0x7F) && !(allowLineBreaks && (c == '\n' || c == '\t')))
            return false;
    }
    // C1 controls U+0080..U+009F are C2 80..C2 9F in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    return true;
}

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A space or a character that shows nothing (the list in event.h).
bool isInvisible(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return in(0x09, 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x115F ||
           c == 0x1160 || c == 0x1680 || c == 0x17B4 || c == 0x17B5 || in(0x180B, 0x180F) || in(0x2000, 0x200F) ||
           in(0x2028, 0x202F) || in(0x205F, 0x206F) || c == 0x2800 || c == 0x3000 || c == 0x3164 ||
           in(0xFE00, 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || in(0xE0000, 0xE0FFF);
}

} // namespace

NameTextProblem nameTextProblem(std::string_view utf8)
{
    const std::u16string units = fromUtf8(utf8);
    bool blank = true;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high surrogate is combined with the unit after it into one code point. Example: D83D
        // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) // fromUtf8 pairs its surrogates
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        // A bidi control returns at once, so it is reported even when the rest of the name is
        // blank.
        if (isBidiControl(c))
            return NameTextProblem::BidiControl;
        blank = blank && isInvisible(c);
    }
    // blank starts true, so an empty name is Blank as well.
    return blank ? NameTextProblem::Blank : NameTextProblem::None;
}

std::string_view kindKey(EventKind kind)
{
    switch (kind) {
    case EventKind::DeathAnniversary: return "gio";
    case EventKind::Birthday: return "sinh-nhat";
    case EventKind::Other: return "khac";
    }
    return {};
}

std::optional<EventKind> kindOfKey(std::string_view key)
{
    // Inverts kindKey by trying each kind in turn; a key matching none gives nothing.
    for (const EventKind kind : {EventKind::DeathAnniversary, EventKind::Birthday, EventKind::Other})
        if (kindKey(kind) == key)
            return kind;
    return std::nullopt;
}

std::string_view kindLabel(EventKind kind, CalendarKind calendar)
{
    const bool lunarDate = calendar == CalendarKind::Lunar;
    switch (kind) {
    case EventKind::DeathAnniversary: return "Ngày giỗ";
    case EventKind::Birthday: return lunarDate ? "Sinh nhật âm lịch" : "Sinh nhật";
    case EventKind::Other: return lunarDate ? "Ngày âm lịch hằng năm" : "Ngày dương lịch hằng năm";
    }
    return {};
}

EventProblem eventProblem(const Event& event)
{
    // Bytes are checked first, so a name that holds a control character and is otherwise blank
    // gives BadText, not EmptyName.
    if (!isCleanText(event.name, false) || !isCleanText(event.note, true))
        return EventProblem::BadText;
    switch (nameTextProblem(event.name)) {
    case NameTextProblem::None: break;
    case NameTextProblem::Blank: return EventProblem::EmptyName;
    case NameTextProblem::BidiControl: return EventProblem::BadText;
    }
    if (event.remindDays < 0 || event.remindDays > kMaxRemindDays)
        return EventProblem::RemindOutOfRange;
    if (event.kind == EventKind::DeathAnniversary && event.date.calendar == CalendarKind::Solar)
        return EventProblem::SolarGio;
    return EventProblem::None;
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace lumo
