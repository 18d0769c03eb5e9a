#include "Support/Allocations.h"
#include "Support/GameTest.h"

namespace Velmora::Game {
namespace {

using QuietVillageTest = GameTest;

// The village is the busiest scene that a player stands about in: villagers walk their rounds, turn idle and go on,
// the water and the lights play, the HUD follows. None of that may allocate once the scene has settled.
TEST_F(QuietVillageTest, StandingInTheVillageAllocatesNothing) {
    // Half a minute: by then each animal has chosen each of its actions once, and bound each clip once.
    constexpr int SettleFrames = 1800;
    constexpr int QuietFrames = 600;
    Scenes::Load("village");
    Step(SettleFrames);
    // This fixture keeps a copy of every log line, which the game's own log does not; the villagers' lines are
    // formatted without allocating (see the log's tests).
    Log::SetEnabled(false);
    const std::size_t before = Testing::AllocationCount();
    Step(QuietFrames);
    EXPECT_EQ(Testing::AllocationCount(), before);
}

} // namespace
} // namespace Velmora::Game
