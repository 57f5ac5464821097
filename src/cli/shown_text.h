#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumo::cli {

enum class TextForm { Unicode, Vni };

// VNI-typed table texts as they are shown. They repeat on every line of a
// long listing, so each one is converted once.
class ShownText {
public:
    explicit ShownText(TextForm form) : m_form(form) {}
    // The text in the chosen form; valid as long as this object.
    std::string_view operator()(std::string_view vni);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    TextForm m_form;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_cache;
};

} // namespace lumo::cli
