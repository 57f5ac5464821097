#pragma once

#include <cstdint>

#include <QColor>

namespace lumo {

// A Windows RGB value (red in the low byte) as a QColor. Values naming system
// colours (top bit set) are not handled here.
inline QColor winColour(std::uint32_t rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// The light green of the board's frames, panels and boxes, RGB(192, 255, 192).
inline constexpr std::uint32_t kBoardGreen = 12648384;

} // namespace lumo
