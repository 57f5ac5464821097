#pragma once

#include <span>

namespace lumo {

// The frames and panels the view switch shows and hides.
enum class Frame {
    Lich,       // calendar frame: month grid, day card, search panel
    Lichto0,    // day card shadow
    Lichto1,    // day card
    List1,      // search panel, in Lich
    Lumo,       // almanac
    Sinhhoc,    // biorhythm
    Frame2,     // biorhythm input panel, in Sinhhoc
    Hengioxnhi, // timed action and tools
    Tailieu,    // articles panel
    Tinhlich,   // first article, in Tailieu
    Cachchon,   // second article, in Tailieu
    Huongnha,   // house-direction picture, in Tailieu
    Gthieu1,    // about panel
};

struct ViewSwitch {
    std::span<const Frame> shown;
    std::span<const Frame> hidden;
};

// What choosing tab n (1..7) shows and hides, in that order; other values
// change nothing.
ViewSwitch viewSwitchOf(int tab);

} // namespace lumo
