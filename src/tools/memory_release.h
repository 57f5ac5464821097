#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace lumo {

// Where a release takes its memory from.
class MemorySource {
public:
    struct Block {
        virtual ~Block() = default;
    };

    virtual ~MemorySource() = default;
    // A text of `chars` UTF-16 spaces, every page written; null when the
    // memory cannot be had.
    virtual std::unique_ptr<Block> takeText(std::size_t chars) = 0;
};

// The process heap.
class HeapMemorySource : public MemorySource {
public:
    std::unique_ptr<Block> takeText(std::size_t chars) final;

protected:
    // The allocation itself; throws std::bad_alloc when the heap cannot give it.
    virtual std::unique_ptr<Block> allocateText(std::size_t chars);
};

// The progress control `OptmA` as a release drives it, and the window around it.
class ReleaseProgress {
public:
    virtual ~ReleaseProgress() = default;

    virtual void setMax(int max) = 0;
    virtual void setValue(int value) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // Lets the window handle what is waiting (repaints, clicks, timer ticks).
    virtual void processPendingInput() = 0;
};

// `Recover_Memory`: takes 101 texts of 1,000,000 spaces (about 202 MB), one
// step at a time with the progress shown, then gives them all back.
class MemoryRelease {
public:
    static constexpr int kSteps = 101;
    static constexpr std::size_t kTextChars = 1'000'000;

    explicit MemoryRelease(MemorySource& source) : m_source(source) {}

    // Runs a whole release. A step whose memory cannot be had is skipped.
    // Asked for again while running (input is handled inside the loop), it
    // returns false at once and the running release carries on.
    bool run(ReleaseProgress& progress);
    bool running() const { return m_running; }

private:
    MemorySource& m_source;
    bool m_running = false;
};

} // namespace lumo
