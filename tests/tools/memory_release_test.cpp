/*
 * Tests MemoryRelease against FakeMemorySource and a progress sink that logs each call as a
 * string. A run reports a maximum of 100, then for each step from 0 to 100 it reports the value
 * and a percentage caption. It takes one block per step and holds them all, then gives them back
 * and resets the caption and the value. Refused blocks are skipped without breaking the count, and
 * a run started from inside the progress callback is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "tools/fake_memory_source.h"
#include "tools/memory_release.h"

using namespace lumo;

namespace {

// processPendingInput also runs onInput, so a test can act while a release is in progress.
class RecordingProgress : public ReleaseProgress {
public:
    void setMax(int max) override { events.push_back("max " + std::to_string(max)); }
    void setValue(int value) override { events.push_back("value " + std::to_string(value)); }
    void setCaption(const std::string& caption) override { events.push_back(caption); }
    void processPendingInput() override
    {
        ++inputPasses;
        if (onInput)
            onInput();
    }

    std::vector<std::string> events;
    int inputPasses = 0;
    std::function<void()> onInput;
};

// The events of one full run: the maximum, then for each step from 0 to 100 its value and its
// caption, then the closing caption and a reset to 0, 205 entries in all.
std::vector<std::string> expectedEvents()
{
    std::vector<std::string> e{"max 100"};
    for (int i = 0; i <= 100; ++i) {
        e.push_back("value " + std::to_string(i));
        e.push_back("[" + std::to_string(i) + "%] Giai Pho'ng..........");
    }
    e.push_back("Giai phong RAM..........");
    e.push_back("value 0");
    return e;
}

} // namespace

TEST(MemoryRelease, TakesAHundredAndOneTextsWithProgressThenGivesThemBack)
{
    FakeMemorySource source;
    RecordingProgress progress;
    MemoryRelease release(source);

    EXPECT_TRUE(release.run(progress));
    EXPECT_EQ(progress.events, expectedEvents());
    EXPECT_EQ(progress.inputPasses, 101);
    EXPECT_EQ(source.requestedChars, 1'000'000u);
    // peak is counted as each block is handed out, so 101 means the first block was still held
    // when the last was taken.
    EXPECT_EQ(source.peak, 101); // all held at once before any is given back
    EXPECT_EQ(source.live, 0);
    EXPECT_FALSE(release.running());
}

TEST(MemoryRelease, StepsWhoseMemoryCannotBeHadAreSkipped)
{
    FakeMemorySource source;
    // Four of the 101 steps are refused, so at most 97 blocks are held at once.
    source.refuse = {0, 37, 38, 100};
    RecordingProgress progress;
    MemoryRelease release(source);

    EXPECT_TRUE(release.run(progress));
    EXPECT_EQ(progress.events, expectedEvents()); // the count still reaches 100
    EXPECT_EQ(source.asked, 101);
    EXPECT_EQ(source.peak, 97);
    EXPECT_EQ(source.live, 0);
}

TEST(MemoryRelease, ASecondReleaseAskedForWhileOneRunsIsIgnored)
{
    FakeMemorySource source;
    RecordingProgress progress;
    MemoryRelease release(source);
    RecordingProgress nestedProgress;
    int nestedRefused = 0;
    // Tries a second run at each of the 101 input passes of the first.
    progress.onInput = [&] {
        EXPECT_TRUE(release.running());
        if (!release.run(nestedProgress))
            ++nestedRefused;
    };

    EXPECT_TRUE(release.run(progress));
    EXPECT_EQ(nestedRefused, 101);
    EXPECT_TRUE(nestedProgress.events.empty());
    EXPECT_EQ(source.asked, 101);

    progress.onInput = nullptr;
    // The refusal lasts only while a run is in progress.
    EXPECT_TRUE(release.run(progress)); // and a later one runs again
    EXPECT_EQ(source.asked, 202);
}

TEST(HeapMemorySource, MemoryThatCannotBeHadGivesNothing)
{
    HeapMemorySource heap;
    EXPECT_NE(heap.takeText(1000), nullptr);
    // The heap's refusal is injected: asking a real allocator for more than
    // it has aborts under a sanitizer instead of throwing.
    struct ExhaustedHeap : HeapMemorySource {
        // allocateText throwing bad_alloc must make takeText return null rather than let the
        // exception out.
        std::unique_ptr<Block> allocateText(std::size_t) override { throw std::bad_alloc(); }
    } exhausted;
    EXPECT_EQ(exhausted.takeText(1000), nullptr);
}
