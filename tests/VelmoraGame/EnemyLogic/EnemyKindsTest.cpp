/*
 * Builds four enemy kinds from their templates, one after another, under one shared stance and
 * config, and drives each through stun, recovery and defeat. SpawnKind registers the assets before
 * it loads the scene that names them, starts the session and runs two frames before it hands over
 * the Enemy. The test then works on the implementation and body behind that handle, and each stage
 * starts from the state the one before left.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

/// Every enemy kind of the content, built from its template in a room with the player, taken through a stun and a
/// defeat to its removal.
class EnemyKindsTest : public GameTest {
protected:
    Ref<Enemy> SpawnKind(const std::string& kind) {
        EnemyKindScene::AddPlayerTuning(*this);
        AddAsset<EnemyStanceAsset>("test/stance", R"({"type": "EnemyStanceAsset", "stunTime": 0.5})");
        AddAsset<EnemyConfig>("test/config", R"({"type": "EnemyConfig", "stance": "test/stance"})");
        // The doubled braces come out of the formatter as single JSON braces; the bare pairs take
        // the room with its player and the kind's name.
        LoadScene(fmt::format(R"([{}, {{"name": "Foe", "template": "templates/enemies/{}", "position": [4, 0],
            "components": {{"Enemy": {{"Configs": "test/config"}}}}}}])",
                              EnemyKindScene::RoomWithPlayer({0, 0}), kind));
        EnemyKindScene::StartSession();
        Step(2);
        return Scenes::Find("Foe")->GetComponent<Enemy>();
    }
};

TEST_F(EnemyKindsTest, EveryKindHasTheClipsOfItsReactionsAndIsStunnedDefeatedAndRemovedWithoutAMistake) {
    for (const std::string kind : {"swordsman", "thrower", "chainball", "boss"}) {
        SCOPED_TRACE(kind);
        const Ref<Enemy> enemy = SpawnKind(kind);
        ASSERT_TRUE(enemy);
        EnemyImpl& impl = enemy->Impl();
        const EnemyBody& body = impl.Body();
        // A missing clip does not stop the loop, so one run names each clip that a kind lacks.
        for (const char* clip : {"idle", "walk", "walk-backwards", "knockback", "knockback-armed", "recover", "stun",
                                 "disarm-react", "disarm-react-perfect", "disarm-flee", "disarm-flee-perfect"})
            EXPECT_TRUE(body.animationPlayer->HasAnimation(clip)) << clip;
        EXPECT_FALSE(body.stunHitbox->GetObject().ActiveSelf());
        impl.Stun();
        ASSERT_TRUE(std::dynamic_pointer_cast<EnemyStunnedState>(impl.CurrentState()));
        EXPECT_TRUE(body.stunHitbox->GetObject().IsActive()) << "the stun volume shows while stunned";
        // One second outlasts the stance's stun time of 0.5 s.
        Advance(1);
        EXPECT_FALSE(body.stunHitbox->GetObject().ActiveSelf()) << "and goes with the stun";
        impl.Defeat();
        ASSERT_TRUE(std::dynamic_pointer_cast<EnemyDefeatedState>(impl.CurrentState()));
        // The body and implementation are plain references into the enemy, so once it is removed
        // only the Ref may still be asked.
        Advance(7);
        EXPECT_FALSE(enemy) << "ran off and was removed";
    }
}

} // namespace
} // namespace Velmora::Game
