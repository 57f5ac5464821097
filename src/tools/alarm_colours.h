#pragma once

#include <cstdint>

namespace lumo {

// Windows RGB values (red in the low byte); the top bit names a system colour.
inline constexpr std::uint32_t kColourBlack = 0;
inline constexpr std::uint32_t kColourWhite = 16777215;
inline constexpr std::uint32_t kSystemButtonFace = 2147483663u;
inline constexpr std::uint32_t kMessageTextColour = 12583104;

// Background and text colour of the message box `txtMain`.
struct BoxColours {
    std::uint32_t background = kColourWhite;
    std::uint32_t text = kMessageTextColour;
    friend bool operator==(const BoxColours&, const BoxColours&) = default;
};

// One alarm signal: a button-face box turns black with white text, any other
// box turns button-face with black text.
constexpr BoxColours nextAlarmColours(BoxColours now)
{
    if (now.background == kSystemButtonFace)
        return {kColourBlack, kColourWhite};
    return {kSystemButtonFace, kColourBlack};
}

} // namespace lumo
