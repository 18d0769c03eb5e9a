#include "EnemyCoreTest.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora::Game {

void EnemyCoreTest::SetUp() {
    AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
    AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
        "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
    AddAsset<Common::DirectToTarget>("test/direct", R"({"type": "DirectToTarget"})");
}

void EnemyCoreTest::SpawnEnemy(const Kind& kind) {
    std::string stances;
    for (std::size_t i = 0; i < kind.stances.size(); ++i) {
        const std::string path = fmt::format("test/stance-{}", i);
        const std::string& fields = kind.stances[i];
        AddAsset<EnemyStanceAsset>(path,
                                   R"({"type": "EnemyStanceAsset")" + (fields.empty() ? "" : ", " + fields) + "}");
        if (i > 0)
            stances += (i > 1 ? ", \"" : "\"") + path + "\"";
    }
    AddAsset<EnemyConfig>("test/enemy-config",
                          fmt::format(R"({{"type": "EnemyConfig", "stance": "test/stance-0", "extraStances": [{}]{}}})",
                                      stances, kind.config.empty() ? "" : ", " + kind.config));
    LoadScene(fmt::format(
        R"([{{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
        {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
            "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [40, 20], "isTrigger": true}}}}}}]}},
        {{"name": "Player", "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{"radius": 0.3}},
            "StatsHolder": {{}}, "IdTriggerContext": {{}}, "BuffHolder": {{}}, "Health": {{}},
            "PlayerBody": {{"rb": ".:Rigidbody2D", "stats": ".:StatsHolder", "idTrigger": ".:IdTriggerContext",
                "buffs": ".:BuffHolder", "health": ".:Health"}},
            "PlayerCharacter": {{"configs": "test/player-configs"}}}}}},
        {{"name": "Enemy", "position": [{}, {}, 0.5], "scale": [{}, 1, 1], "components": {{
            "Rigidbody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{"radius": 0.3}},
            "NavMeshAgent": {{"speed": 3, "acceleration": 20, "radius": 0.2}},
            "FlockingSeeker2D": {{"defaultMovementStyle": "test/direct", "approachStyle": "test/direct"}},
            "StatsHolder": {{}}, "IdTriggerContext": {{}}, "Stamina": {{}}, "DialogueCharacter": {{}},
            "CallbackAnimationPlayer": {{"setup": "anims/enemies/swordsman"}},
            "EnemyBody": {{"animationPlayer": ".", "rb": ".", "bodyCollider": ".", "seeker": ".", "agent": ".",
                "statsHolder": ".", "idTriggerContext": ".", "enduranceStamina": ".", "dialogueCharacter": ".",
                "playerChecker": "Checker", "shoveArea": "Shove", "impacts": "Impacts"{}}},
            "Enemy": {{"Configs": "test/enemy-config"}}}},
            "children": [
                {{"name": "Checker", "components": {{"CircleCollider2D": {{"radius": 6.5, "isTrigger": true}},
                    "PlayerChecker": {{"dynamicCollider": "."}}}}}},
                {{"name": "Shove", "components": {{"CircleCollider2D": {{"radius": 1, "isTrigger": true}},
                    "PlayerChecker": {{}}}}}},
                {{"name": "Impacts"}}]}}])",
        kind.position.x, kind.position.y, kind.scaleX, kind.body.empty() ? "" : ", " + kind.body));
    player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
    enemy = Scenes::Find("Enemy")->GetComponent<Enemy>();
    Step(2);
}

Ref<KiAttackHitbox> EnemyCoreTest::Hitter(float damage, float impact, float knockback, Vec2 position) {
    return Spawn<KiAttackHitbox>(fmt::format(
        R"({{"name": "Hitter", "position": [{}, {}], "components": {{"KiAttackHitbox": {{"baseDamage": {},
            "impact": {}, "knockback": {}, "mode": "Impact"}}}}}})",
        position.x, position.y, damage, impact, knockback));
}

int& EnemyCoreTest::Count(Event<>& event) {
    int& calls = *counters_.emplace_back(std::make_unique<int>(0));
    event.Subscribe(owner, [&calls] { ++calls; });
    return calls;
}

int& EnemyCoreTest::CountTrigger(const std::string& id) {
    int& calls = *counters_.emplace_back(std::make_unique<int>(0));
    Body().idTriggerContext->Register(id, Common::IdTriggerContext::Action(owner, [&calls] { ++calls; }));
    return calls;
}

} // namespace Velmora::Game
