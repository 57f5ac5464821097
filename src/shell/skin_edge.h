#pragma once

namespace lumo {

// How a window drawn from a skin lets the desktop show round its shape.
enum class SkinEdge {
    Cut,     // an opaque window cut by a shape in logical pixels: exact at
             // 1x, stepped where a logical pixel is 1.25 or 1.5 device ones
    Blended, // a window with an alpha channel that the compositor blends:
             // the skin's own anti-aliased edge at every scale
};

// `wayland`: the session is Wayland, where windows have no shapes at all.
// `compositing`: on X11, a compositing manager runs; without one a window's
// alpha is not blended and its clear pixels show black. `artScale`: the
// scale the skin is drawn at, 1, 1.25, 1.5 or 2. At 1x a cut is as fine as
// the screen's pixels, and X11 keeps the opaque window there, painted
// straight from the skin's in-place data.
constexpr SkinEdge skinEdge(bool wayland, bool compositing, double artScale)
{
    return wayland || (compositing && artScale > 1) ? SkinEdge::Blended : SkinEdge::Cut;
}

} // namespace lumo
