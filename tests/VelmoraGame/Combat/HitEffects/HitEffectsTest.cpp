/*
 * Checks that a debuff hit hands its buff to the object it strikes, using a full player scene. A
 * stamina buff serves as the debuff, so its result shows in two places: the running instance in
 * the buff holder, and the infinite mode of the stamina meter.
 */
#include "VelmoraGame/Combat/HitEffects/HitEffects.h"

#include "Common/Buffs/BuffHolder.h"
#include "Common/Buffs/BuffInstance.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Content.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {
namespace {

class HitEffectsTest : public GameTest {
protected:
    HitEffectsTest() {
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player"}])");
        // Lets the scene's objects start before a test looks up the player and its parts.
        Step();
    }
};

TEST_F(HitEffectsTest, ADebuffHitGivesItsBuffOnceMoreEachHitAndAStaminaBuffKeepsTheMeterFull) {
    auto* rush = AddAsset<PlayerStaminaBuffAsset>("test/rush", R"({"type": "PlayerStaminaBuffAsset", "duration": 1})");
    HitEffect& hit = *AddAsset<DebuffHitEfect>("test/rush-hit", R"({"type": "DebuffHitEfect", "debuff": "test/rush"})");
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    Stamina& stamina = *player->Body()->stamina;
    EXPECT_FALSE(stamina.IsOnInfiniteMode());
    const Ref<SceneObject> bare = Spawn(R"({"name": "Post"})");
    EXPECT_FALSE(hit.OnHit(*bare)) << "nothing to buff";

    // The hit must land on the object that carries the buff holder; the bare post above has none
    // and returns false.
    SceneObject& holderObject = player->Body()->buffs->GetObject();
    for (int hits = 1; hits <= 2; ++hits) {
        EXPECT_TRUE(hit.OnHit(holderObject));
        const Common::BuffInstance* running = player->Body()->buffs->Find(*rush);
        ASSERT_NE(running, nullptr);
        // A repeated hit raises the counter of the running instance, to 1 and then 2.
        EXPECT_EQ(running->InstanceCounter, hits);
    }
    EXPECT_TRUE(stamina.IsOnInfiniteMode());
    // Passes the one second duration. A single expiry removes the buff although its counter stands
    // at 2.
    Advance(1.2);
    EXPECT_EQ(player->Body()->buffs->Find(*rush), nullptr) << "the buff ends whatever its count";
    EXPECT_FALSE(stamina.IsOnInfiniteMode());
}

} // namespace
} // namespace Velmora::Game
