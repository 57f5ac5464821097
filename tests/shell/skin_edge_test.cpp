#include <gtest/gtest.h>

#include "shell/skin_edge.h"

using namespace lumo;

namespace {

// Wayland always blends (it cannot cut); X11 blends only where a compositor
// would draw the alpha, and only where a cut would be stepped.
TEST(SkinEdge, BlendedWhereACompositorDrawsItAndACutWouldStep)
{
    const struct {
        bool wayland;
        bool compositing;
        double artScale;
        SkinEdge edge;
    } cases[] = {
        {false, false, 1, SkinEdge::Cut},      {false, false, 1.25, SkinEdge::Cut},
        {false, false, 1.5, SkinEdge::Cut},    {false, false, 2, SkinEdge::Cut},
        {false, true, 1, SkinEdge::Cut},       {false, true, 1.25, SkinEdge::Blended},
        {false, true, 1.5, SkinEdge::Blended}, {false, true, 2, SkinEdge::Blended},
        {true, false, 1, SkinEdge::Blended},   {true, false, 1.5, SkinEdge::Blended},
        {true, true, 1, SkinEdge::Blended},    {true, true, 2, SkinEdge::Blended},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skinEdge(c.wayland, c.compositing, c.artScale), c.edge)
            << "wayland " << c.wayland << ", compositing " << c.compositing << ", scale " << c.artScale;
}

} // namespace
