/*
 * Feeds a check that combines a flag with a boolean variable and records what it reports to its
 * callback.
 */
#include "VelmoraGame/Input/StaminaKisStunConditionCheck.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using StaminaKisStunConditionCheckTest = GameTest;

TEST_F(StaminaKisStunConditionCheckTest, UpOnlyWhileStunnedWithTheItem) {
    const auto* stunned = AddAsset<Common::BoolVariable>("vars/stunned", R"({"type": "BoolVariable", "_id": "stun"})");
    const auto* item = AddAsset<Common::FlagVariable>("vars/item", R"({"type": "FlagVariable", "_id": "item"})");
    std::vector<bool> heard;
    Game::StaminaKisStunConditionCheck check(item, stunned, {owner, [&](bool up) { heard.push_back(up); }});
    check.Init();
    stunned->SetValue(true);
    // Only changes are reported: the second Raise adds no second true, and after Dispose the
    // boolean going up again is not heard.
    item->Raise();
    item->Raise();
    stunned->SetValue(false);
    check.Dispose();
    stunned->SetValue(true);
    EXPECT_THAT(heard, testing::ElementsAre(false, true, false));
}

} // namespace
} // namespace Velmora
