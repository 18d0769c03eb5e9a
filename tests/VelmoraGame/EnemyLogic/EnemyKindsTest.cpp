#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/CharacterMovement.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

/// Every enemy kind of the content, built from its template in a room with the player, taken through a stun and a
/// defeat to its removal.
class EnemyKindsTest : public GameTest {
protected:
    Ref<Enemy> SpawnKind(const std::string& kind) {
        AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
        AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
            "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
        AddAsset<EnemyStanceAsset>("test/stance", R"({"type": "EnemyStanceAsset", "stunTime": 0.5})");
        AddAsset<EnemyConfig>("test/config", R"({"type": "EnemyConfig", "stance": "test/stance"})");
        LoadScene(fmt::format(R"([
            {{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
              "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [40, 20], "isTrigger": true}}}}}}]}},
            {{"name": "Player", "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{"radius": 0.3}},
                "StatsHolder": {{}}, "IdTriggerContext": {{}}, "BuffHolder": {{}}, "Health": {{}},
                "PlayerBody": {{"rb": ".:Rigidbody2D", "stats": ".:StatsHolder", "idTrigger": ".:IdTriggerContext",
                    "buffs": ".:BuffHolder", "health": ".:Health"}},
                "PlayerCharacter": {{"configs": "test/player-configs"}}}}}},
            {{"name": "Foe", "template": "templates/enemies/{}", "position": [4, 0],
              "components": {{"Enemy": {{"Configs": "test/config"}}}}}}])",
                              kind));
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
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
        for (const char* clip : {"idle", "walk", "walk-backwards", "knockback", "knockback-armed", "recover", "stun",
                                 "disarm-react", "disarm-react-perfect", "disarm-flee", "disarm-flee-perfect"})
            EXPECT_TRUE(body.animationPlayer->HasAnimation(clip)) << clip;
        EXPECT_FALSE(body.stunHitbox->GetObject().ActiveSelf());
        impl.Stun();
        ASSERT_TRUE(std::dynamic_pointer_cast<EnemyStunnedState>(impl.CurrentState()));
        EXPECT_TRUE(body.stunHitbox->GetObject().IsActive()) << "the stun volume shows while stunned";
        Advance(1);
        EXPECT_FALSE(body.stunHitbox->GetObject().ActiveSelf()) << "and goes with the stun";
        impl.Defeat();
        ASSERT_TRUE(std::dynamic_pointer_cast<EnemyDefeatedState>(impl.CurrentState()));
        Advance(7);
        EXPECT_FALSE(enemy) << "ran off and was removed";
    }
}

} // namespace
} // namespace Velmora::Game
