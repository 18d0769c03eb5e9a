/*
 * Checks that a steady frame allocates nothing while 50 components run their hooks and routines
 * and one listener hears a frame phase.
 */
#include "Support/Allocations.h"
#include "Support/GameTest.h"

namespace Velmora {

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
    // Warm-up frames, in which the Start calls are made and the routines begin, are kept out of
    // the measured stretch.
    Step(3);
    const std::size_t before = Testing::AllocationCount();
    Step(10);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(phases, 13);
    // Three hooks and one routine step over 13 frames make 52, less one for the first frame, in
    // which the routine just reaches its wait.
    EXPECT_EQ(busy.front()->calls, 4 * 13 - 1);
}

} // namespace Velmora
