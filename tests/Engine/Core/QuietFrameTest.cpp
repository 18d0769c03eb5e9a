#include "Support/Allocations.h"
#include "Support/GameTest.h"

#include <cstdlib>
#include <new>

// Counts every allocation of the test program, so that a test can ask how many a stretch of frames made. All the
// unaligned forms are replaced together, so that each pair meets the same allocator.
namespace {

std::size_t allocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

// GCC takes free() inside a replacement operator delete for a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace Velmora {

std::size_t Testing::AllocationCount() {
    return allocations;
}

namespace {

class Busy : public MonoBehaviour {
public:
    int calls = 0;

private:
    static Routine Tick(Busy* self) {
        for (;;) {
            co_await NextFrame();
            ++self->calls;
        }
    }
    void Start() override { StartRoutine(Tick(this)); }
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
};

} // namespace

using QuietFrameTest = GameTest;

TEST_F(QuietFrameTest, AFrameWhereNothingIsMadeOrDestroyedAllocatesNothing) {
    std::vector<Ref<Busy>> busy;
    for (int i = 0; i < 50; ++i)
        busy.push_back(SceneObject::Create("Busy", SceneObject::Create("Parent"))->AddComponent<Busy>());
    int phases = 0;
    Engine::At(Phase::Tweens).Subscribe(owner, [&] { ++phases; });
    Step(3);
    const std::size_t before = allocations;
    Step(10);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(phases, 13);
    EXPECT_EQ(busy.front()->calls, 4 * 13 - 1);
}

} // namespace Velmora
