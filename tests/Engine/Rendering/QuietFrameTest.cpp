#include "Engine/Rendering/DrawingTest.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose; GCC cannot see that they replace each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counts the allocations made while `counting` is set, by this process's own code.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Velmora {
namespace {

using QuietFrameTest = DrawingTest;

TEST_F(QuietFrameTest, DrawingASceneThatHasBeenDrawnBeforeAllocatesNothing) {
    Scenes::Load("boot");
    for (int i = 0; i < 3; ++i)
        Draw();
    Step();
    allocations = 0;
    counting = true;
    Graphics::DrawFrame(Graphics::LowResolution);
    counting = false;
    EXPECT_GT(Graphics::LastFrameStats().renderers, 5);
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace Velmora
