/*
 * Drives a spawned OnConditionSwitchInput with a boolean variable and reads which action maps of
 * the game's input are enabled after each frame. Map 2 is on while the condition holds and map 1
 * while it does not, always as of the variable's last value before the step.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Input/InputTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using OnConditionSwitchInputTest = InputTest;

TEST_F(OnConditionSwitchInputTest, MapsFollowTheConditionsLastStateAFrameLate) {
    const auto* menu = AddAsset<Common::BoolVariable>("vars/menu", R"({"type": "BoolVariable", "_id": "menu"})");
    Spawn(R"({"components": {"OnConditionSwitchInput": {"input": "input/VelmoraInput", "mapIndices": [2],
        "invertedMapIndices": [1],
        "simpleCondition": {"targetVariable": "vars/menu", "check": {"type": "BoolVariable.Check"}}}}})");
    InputActionAsset& input = Game();
    const auto maps = [&] { return std::pair(input.Map(1).IsEnabled(), input.Map(2).IsEnabled()); };
    Step();
    EXPECT_EQ(maps(), std::pair(false, false)) << "the first switch waits a frame too";
    Step();
    EXPECT_EQ(maps(), std::pair(true, false));

    menu->SetValue(true);
    EXPECT_EQ(maps(), std::pair(true, false));
    Step();
    EXPECT_EQ(maps(), std::pair(false, true));

    // Up and down within one frame: the switch up is dropped, so a held attack is never cancelled by it.
    menu->SetValue(false);
    // Two steps let the switch back to map 1 finish before recording starts, so the log holds only
    // what the key press causes.
    Step(2);
    Record(input.GetAction("Attack"));
    Key("z", true);
    menu->SetValue(true);
    menu->SetValue(false);
    Step(2);
    EXPECT_EQ(maps(), std::pair(true, false));
    EXPECT_THAT(Heard(), testing::ElementsAre("started Ingame/Attack z", "performed Ingame/Attack z"));
}

} // namespace
} // namespace Velmora
