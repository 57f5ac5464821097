/*
 * Holds many large blocks of memory at once, then frees them all, driving a progress control.
 * HeapMemorySource turns a failed allocation into null. MemoryRelease::run keeps every block in a
 * slot until the loop ends and guards itself against being entered again.
 */
#include "tools/memory_release.h"

#include <array>
#include <new>

namespace lumo {
namespace {

struct TextBlock : MemorySource::Block {
    // Filling the text with spaces writes to every page of it.
    explicit TextBlock(std::size_t chars) : text(chars, u' ') {}
    std::u16string text;
};

} // namespace

std::unique_ptr<MemorySource::Block> HeapMemorySource::takeText(std::size_t chars)
{
    // Only std::bad_alloc is caught; any other exception from allocateText passes through.
    try {
        return allocateText(chars);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<MemorySource::Block> HeapMemorySource::allocateText(std::size_t chars)
{
    return std::make_unique<TextBlock>(chars);
}

bool MemoryRelease::run(ReleaseProgress& progress)
{
    if (m_running)
        return false;
    m_running = true;
    // The guard's destructor clears m_running on every way out of run, an exception included.
    struct Finished {
        bool& running;
        ~Finished() { running = false; }
    } finished{m_running};

    // Blocks stay in these slots until the loop ends so all of them are held at once. A failed
    // step leaves its slot null.
    std::array<std::unique_ptr<MemorySource::Block>, kSteps> slots;
    // The bar runs 0..100 for 101 steps, so step i shows i, and the caption's number equals the
    // step too.
    progress.setMax(kSteps - 1);
    for (int i = 0; i < kSteps; ++i) {
        progress.setValue(i);
        slots[std::size_t(i)] = m_source.takeText(kTextChars);
        // Input handled here can call run again; m_running makes that call return false.
        progress.processPendingInput();
        progress.setCaption("[" + std::to_string(i) + "%] Giai Pho'ng..........");
    }
    // Every block is freed before the caption and value are reset.
    for (auto& slot : slots)
        slot.reset();
    progress.setCaption("Giai phong RAM..........");
    progress.setValue(0);
    return true;
}

} // namespace lumo
