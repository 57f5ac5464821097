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
        if ((u < 0x20 || u == 0x7F) && !(allowLineBreaks && (c == '\n' || c == '\t')))
            return false;
    }
    // C1 controls U+0080..U+009F are C2 80..C2 9F in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    return true;
}

} // namespace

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
    if (!isCleanText(event.name, false) || !isCleanText(event.note, true))
        return EventProblem::BadText;
    if (trimmed(event.name).empty())
        return EventProblem::EmptyName;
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
