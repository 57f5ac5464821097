#pragma once

namespace lumo {

// The building article scrolls inside its box in steps of 100 twips, from
// its first top of 30 down to -3570 (37 positions).
inline constexpr int kArticleTopStart = 30; // twips
inline constexpr int kArticleScrollStep = 100;
inline constexpr int kArticleTopLast = -3570;

// Top after the up button: one step back while above the start.
constexpr int articleScrollUp(int top)
{
    return top < 0 ? top + kArticleScrollStep : top;
}

// Top after the down button: one step on until the last position.
constexpr int articleScrollDown(int top)
{
    return top > -3540 ? top - kArticleScrollStep : top;
}

} // namespace lumo
