/*
 * Feeds an FPSCounter with frames of a known length and reads back both its Text and CurrentFps,
 * first at a steady rate and then across a stall. SpawnCounter takes one step of its own before a
 * test starts counting.
 */
#include "Support/GameTest.h"

#include "Common/Debugging/FPSCounter.h"
#include "Engine/Text/Text.h"

namespace Velmora {

namespace {

using Common::FPSCounter;

class FPSCounterTest : public GameTest {
protected:
    Ref<FPSCounter> SpawnCounter() {
        const Ref<FPSCounter> counter = Spawn<FPSCounter>(R"({"components": {"Text": {"text": ""},
            "FPSCounter": {"m_Color": "#80FF80"}}})");
        Step();
        return counter;
    }
    static std::string Shown(const Ref<FPSCounter>& counter) { return counter->GetComponent<Text>()->GetText(); }
};

TEST_F(FPSCounterTest, ASteadySixtyFramesASecondShowsSixtyFromHalfASecondOn) {
    const Ref<FPSCounter> counter = SpawnCounter();
    EXPECT_EQ(counter->GetComponent<Text>()->color, Color(128.0f / 255, 1, 128.0f / 255, 1));
    Step(25);
    EXPECT_EQ(Shown(counter), "") << "nothing before the first half second is over";
    Step(120);
    EXPECT_EQ(Shown(counter), "60 FPS");
    EXPECT_EQ(counter->CurrentFps(), 60);
}

TEST_F(FPSCounterTest, AfterAStallTheNextPeriodStartsAfreshInsteadOfShowingTwoFramesASecond) {
    const Ref<FPSCounter> counter = SpawnCounter();
    Step(60);
    Step(1, 3.0);
    // A 3 s stall spans six half-second periods. Were they closed one per frame afterwards, each
    // would hold a single frame and read 1 / 0.5 = 2.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_NE(Shown(counter), "2 FPS") << "frame " << frame << " after the stall";
    }
    Step(40);
    EXPECT_NEAR(counter->CurrentFps(), 60, 2) << "one period after the stall";
}

} // namespace
} // namespace Velmora
