#pragma once

#include <span>
#include <string_view>

namespace lumo {

// One text that Qt itself puts on screen, by its translation context and
// English source, with its Vietnamese (UTF-8). Access-key markers ("&") and
// placeholders ("%1") are kept.
struct ToolkitText {
    std::string_view context;
    std::string_view source;
    std::string_view vietnamese;
};

// Qt ships no Vietnamese for its own widgets: these are the texts of those
// the program shows (the open-file dialog and its messages, the standard
// buttons, the edit and scroll-bar menus, file types and columns).
std::span<const ToolkitText> toolkitTexts();

// The Vietnamese of a Qt text, or empty when there is none.
std::string_view toolkitTextVi(std::string_view context, std::string_view source);

} // namespace lumo
