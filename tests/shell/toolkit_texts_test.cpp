/*
 * Checks the table of Vietnamese translations for Qt's built-in texts. Each context and source
 * pair must appear once. Each translation must be non-empty, differ from its source, and keep the
 * source's shape as worked out by shapeOf. Lookups through toolkitTextVi must match context and
 * source exactly, and return an empty string when nothing matches.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "shell/toolkit_texts.h"

using namespace lumo;

namespace {

// What a translation must keep of its source for Qt to use it: the access
// key marker, the placeholders, the line breaks, a trailing space (Qt
// appends to "Show ").
struct Shape {
    // Counts every '&', so a doubled "&&" counts as two.
    int markers = 0;
    // A multiset, so a placeholder used twice must also appear twice in the translation; order is
    // ignored.
    std::multiset<std::string> placeholders;
    int lineBreaks = 0;
    bool trailingSpace = false;
    friend bool operator==(const Shape&, const Shape&) = default;
};

Shape shapeOf(std::string_view text)
{
    Shape shape;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&')
            ++shape.markers;
        // Takes '%' together with the next character only, so "%L1" is recorded as "%L". A '%' at
        // the very end is not counted.
        if (text[i] == '%' && i + 1 < text.size())
            shape.placeholders.insert(std::string(text.substr(i, 2)));
        if (text[i] == '\n')
            ++shape.lineBreaks;
    }
    shape.trailingSpace = !text.empty() && text.back() == ' ';
    return shape;
}

TEST(ToolkitTexts, EveryTranslationKeepsWhatQtNeeds)
{
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const ToolkitText& text : toolkitTexts()) {
        const std::string where = std::string(text.context) + " / " + std::string(text.source);
        // emplace reports false in second when the pair is already in the set.
        EXPECT_TRUE(keys.emplace(text.context, text.source).second) << "twice: " << where;
        EXPECT_FALSE(text.vietnamese.empty()) << where;
        EXPECT_NE(text.vietnamese, text.source) << where;
        const Shape source = shapeOf(text.source);
        const Shape vietnamese = shapeOf(text.vietnamese);
        EXPECT_EQ(vietnamese.markers, source.markers) << where;
        EXPECT_EQ(vietnamese.placeholders, source.placeholders) << where;
        EXPECT_EQ(vietnamese.lineBreaks, source.lineBreaks) << where;
        EXPECT_EQ(vietnamese.trailingSpace, source.trailingSpace) << where;
    }
}

TEST(ToolkitTexts, LookUpByContextAndExactSource)
{
    EXPECT_EQ(toolkitTextVi("QFileDialog", "Look in:"), "Tìm trong:");
    EXPECT_EQ(toolkitTextVi("QPlatformTheme", "Cancel"), "Hủy");
    EXPECT_EQ(toolkitTextVi("QLineEdit", "Delete"), toolkitTextVi("QWidgetTextControl", "Delete"));
    // The match is case-sensitive, so a source that differs only in case finds nothing.
    EXPECT_EQ(toolkitTextVi("QFileDialog", "look in:"), "");
    EXPECT_EQ(toolkitTextVi("QColorDialog", "Look in:"), "") << "another context";
    EXPECT_EQ(toolkitTextVi("QFileDialog", "Alt+Left"), "") << "key names stay keys";
}

} // namespace
