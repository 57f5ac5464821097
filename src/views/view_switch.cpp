/*
 * Maps each of the seven tabs to two constant frame lists, the frames to show and the frames to
 * hide. The returned spans point into namespace-scope arrays, so they stay valid for the whole
 * run.
 */
#include "views/view_switch.h"

#include <array>

namespace lumo {

namespace {

using enum Frame;

// Frames named in neither list of a tab keep their current state; tab 2, for one, leaves List1,
// Lichto0 and Lichto1 untouched.
constexpr std::array kShown1{Lich, Lichto0, Lichto1};
constexpr std::array kHidden1{Gthieu1, Lumo, Sinhhoc, List1, Hengioxnhi, Tailieu};
constexpr std::array kShown2{Lumo};
constexpr std::array kHidden2{Lich, Sinhhoc, Hengioxnhi, Tailieu, Gthieu1};
constexpr std::array kShown3{Frame2, Sinhhoc};
constexpr std::array kHidden3{Gthieu1, Tailieu, Lich, Lumo, Hengioxnhi};
constexpr std::array kShown4{Lich, List1};
constexpr std::array kHidden4{Gthieu1, Tailieu, Lumo, Sinhhoc, Lichto0, Lichto1, Hengioxnhi};
constexpr std::array kShown5{Hengioxnhi};
constexpr std::array kHidden5{Gthieu1, Tailieu, Lich, Lumo, Sinhhoc};
constexpr std::array kShown6{Tailieu, Tinhlich};
constexpr std::array kHidden6{Gthieu1, Hengioxnhi, Lich, Lumo, Sinhhoc, Huongnha, Cachchon};
constexpr std::array kShown7{Gthieu1};
constexpr std::array kHidden7{Hengioxnhi, Tailieu, Lich, Lumo, Sinhhoc};

} // namespace

ViewSwitch viewSwitchOf(int tab)
{
    switch (tab) {
    case 1: return {kShown1, kHidden1};
    case 2: return {kShown2, kHidden2};
    case 3: return {kShown3, kHidden3};
    case 4: return {kShown4, kHidden4};
    case 5: return {kShown5, kHidden5};
    case 6: return {kShown6, kHidden6};
    case 7: return {kShown7, kHidden7};
    // Any other number yields two empty spans, so nothing is shown or hidden.
    default: return {};
    }
}

} // namespace lumo
