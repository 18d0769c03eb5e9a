/*
 * Checks that OnConditionDisablePlayer takes the player's control while its blackboard variable is
 * true and returns it when the variable goes false, whichever way the variable starts out.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using OnConditionDisablePlayerTest = PlayerStatesTest;

TEST_F(OnConditionDisablePlayerTest, TheConditionHoldsControlOnlyWhileUpAndGivesBackOnlyWhatItTook) {
    for (const bool upAtStart : {false, true}) {
        SCOPED_TRACE(upAtStart);
        const auto* cutscene = AddAsset<Common::BoolVariable>(
            "vars/cutscene", R"({"type": "BoolVariable", "_id": "cutscene-)" + std::to_string(upAtStart) + R"("})");
        cutscene->SetValue(upAtStart);
        // Another system holds a condition of its own, which the listener must leave alone.
        Controller().AddExternalDisableControlCondition();
        Spawn(R"({"name": "Lock", "components": {"OnConditionDisablePlayer": {
            "simpleCondition": {"targetVariable": "vars/cutscene", "check": {"type": "BoolVariable.Check"}}}}})");
        Step();
        // With the outside condition gone, what remains is the listener's own: none if the
        // variable started false, one if it started true.
        Controller().RemoveExternalDisableControlCondition();
        EXPECT_EQ(Controller().HasControl(), !upAtStart);

        // In the second pass the variable is already true. Setting it again must not take a second
        // hold, which the single change to false below would leave in place.
        cutscene->SetValue(true);
        Step();
        EXPECT_FALSE(Controller().HasControl());
        cutscene->SetValue(false);
        Step();
        EXPECT_TRUE(Controller().HasControl());
        Scenes::Find("Lock")->Destroy();
        Step();
    }
}

} // namespace
} // namespace Velmora::Game
