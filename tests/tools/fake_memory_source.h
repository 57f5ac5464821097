#pragma once

#include <functional>
#include <set>

#include "tools/memory_release.h"

namespace lumo {

// Hands out tiny blocks, refuses the steps in `refuse`, counts the blocks
// still held, and runs `onTake` (if set) at every step.
class FakeMemorySource : public MemorySource {
public:
    struct CountedBlock : Block {
        explicit CountedBlock(int& live) : live(live) { ++live; }
        ~CountedBlock() override { --live; }
        int& live;
    };

    std::unique_ptr<Block> takeText(std::size_t chars) override
    {
        requestedChars = chars;
        if (onTake)
            onTake();
        if (refuse.contains(asked++))
            return nullptr;
        peak = std::max(peak, live + 1);
        return std::make_unique<CountedBlock>(live);
    }

    std::set<int> refuse;
    std::function<void()> onTake;
    int asked = 0;
    int live = 0;
    int peak = 0;
    std::size_t requestedChars = 0;
};

} // namespace lumo
