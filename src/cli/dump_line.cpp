#include "cli/dump_line.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"
#include "shell/vietnamese_text.h"

namespace lumo::cli {
namespace {

// Table texts repeat on every line: convert each one once.
class ShownText {
public:
    explicit ShownText(TextForm form) : m_form(form) {}
    std::string_view operator()(std::string_view vni)
    {
        if (m_form == TextForm::Vni)
            return vni;
        auto it = m_cache.find(vni);
        if (it == m_cache.end())
            it = m_cache.emplace(std::string(vni), VniToUtf8(vni)).first;
        return it->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    TextForm m_form;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_cache;
};

class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += "}\n"; }

    void number(std::string_view key, long value)
    {
        this->key(key);
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }
    void boolean(std::string_view key, bool value)
    {
        this->key(key);
        m_out += value ? "true" : "false";
    }
    void null(std::string_view key)
    {
        this->key(key);
        m_out += "null";
    }
    void text(std::string_view key, std::string_view value)
    {
        this->key(key);
        m_out += '"';
        // Runs without anything to escape go in whole; almanac texts are such runs.
        std::size_t start = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
                continue;
            m_out.append(value.data() + start, i - start);
            start = i + 1;
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else {
                static constexpr char kHex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += kHex[(c >> 4) & 0xF];
                m_out += kHex[c & 0xF];
            }
        }
        m_out.append(value.data() + start, value.size() - start);
        m_out += '"';
    }

private:
    void key(std::string_view name)
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

    std::string& m_out;
    bool m_first = true;
};

} // namespace

void appendDumpLine(std::string& out, DateValue date, TextForm form)
{
    static ShownText unicode(TextForm::Unicode);
    static ShownText vni(TextForm::Vni);
    ShownText& shown = form == TextForm::Unicode ? unicode : vni;

    std::optional<LunarDate> l;
    try {
        l = lunar(date);
    } catch (const RangeError&) {
    }
    const CivilDate c = date.civil();
    JsonObject json(out);
    json.text("date", date.isoDate());
    json.number("serial", date.dayNumber());
    if (l) {
        json.number("lunarDay", l->day);
        json.number("lunarMonth", l->month);
        json.number("lunarYear", l->year);
        json.boolean("leap", l->leap);
        std::string lunarText = std::to_string(l->day) + "/" + std::to_string(l->month);
        lunarText += leapMark(*l);
        lunarText += "/" + std::to_string(l->year);
        json.text("lunarText", lunarText);
        json.text("yearStem", shown(stemNames[static_cast<std::size_t>(yearStemIndex(l->year))]));
        json.text("yearBranch", shown(branchNames[static_cast<std::size_t>(yearBranchIndex(l->year))]));
    } else {
        for (const char* key : {"lunarDay", "lunarMonth", "lunarYear", "leap", "lunarText", "yearStem", "yearBranch"})
            json.null(key);
    }
    json.text("dayStem", shown(canngay(date)));
    json.text("dayBranch", shown(chingay(date)));
    json.number("weekday", WeekdayOf(c.day, c.month, c.year, c.year / 100 + 1));
    json.text("term", shown(TIETKHI(date)));
    json.text("officer", shown(Trucdate(date)));
    json.text("element", shown(menhngay(date)));
    if (l)
        json.text("dayLabel", shown(ngayhd(date)));
    else
        json.null("dayLabel");
    json.text("goodHours", shown(HDdaily(date)));
    if (l)
        json.text("badHour", shown(gioxau(date)));
    else
        json.null("badHour");
    json.text("goodDirections", shown(Huongtot(date)));
    json.text("badDirection", shown(Huongxau(date)));
    const Activities activities = viec(date);
    json.text("advice", shown(activities.advice));
    json.text("avoid", shown(activities.avoid));
}

} // namespace lumo::cli
