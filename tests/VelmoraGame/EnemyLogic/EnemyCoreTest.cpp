/*
 * Builds the room, the player and the configurable enemy that the tests of the enemy logic share.
 * SetUp registers only the common assets; SpawnEnemy then writes stance and config assets from a
 * Kind, loads a scene that names them by path, and looks up the player and the enemy. Impl, Body
 * and the other accessors go through that enemy, so they can be used only after a spawn. The
 * remaining helpers create a hitbox or hand out counters that live as long as the fixture.
 */
#include "EnemyCoreTest.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora::Game {

// Loads no scene and creates no enemy. The scene in SpawnEnemy refers to these assets by path, so
// they have to exist before it.
void EnemyCoreTest::SetUp() {
    AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
    AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
        "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
    AddAsset<Common::DirectToTarget>("test/direct", R"({"type": "DirectToTarget"})");
}

// Kind's field strings are pieces of JSON without outer braces, joined to the fixed fields with a
// comma. At least one stance is required, since the first path becomes the main stance; an empty
// string is a valid stance with default fields.
void EnemyCoreTest::SpawnEnemy(const Kind& kind) {
    // Content keeps what it loaded under a path, so every enemy gets assets of its own.
    const int spawn = spawns_++;
    std::vector<std::string> paths;
    for (const std::string& fields : kind.stances) {
        // The number of paths so far serves as the index: the first enemy's stances become
        // test/stance-0-0, test/stance-0-1 and so on.
        paths.push_back(fmt::format("test/stance-{}-{}", spawn, paths.size()));
        AddAsset<EnemyStanceAsset>(paths.back(),
                                   R"({"type": "EnemyStanceAsset")" + (fields.empty() ? "" : ", " + fields) + "}");
    }
    std::string extra;
    // Starts at 1 because the first stance has its own field. Three stances give two quoted paths
    // with one comma between them, and a single stance gives an empty list.
    for (std::size_t i = 1; i < paths.size(); ++i)
        extra += fmt::format(R"({}"{}")", i > 1 ? ", " : "", paths[i]);
    const std::string config = fmt::format("test/enemy-config-{}", spawn);
    AddAsset<EnemyConfig>(config, fmt::format(R"({{"type": "EnemyConfig", "stance": "{}", "extraStances": [{}]{}}})",
                                              paths.front(), extra, kind.config.empty() ? "" : ", " + kind.config));
    // Doubled braces come out as single ones, and the placeholders are filled strictly in order:
    // position x and y, scale, body fields, config path, disabled flag. The inserted strings are
    // not parsed for braces, so a test writes its JSON with ordinary ones.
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
                "playerChecker": "Checker", "shoveArea": "Shove", "impacts": "Impacts", "ignoreFlip": ["Mirrored"]{}}},
            "Enemy": {{"Configs": "{}"{}}}}},
            "children": [
                {{"name": "Checker", "components": {{"CircleCollider2D": {{"radius": 6.5, "isTrigger": true}},
                    "PlayerChecker": {{"dynamicCollider": "."}}}}}},
                {{"name": "Shove", "components": {{"CircleCollider2D": {{"radius": 2, "isTrigger": true}},
                    "PlayerChecker": {{}}}}}},
                {{"name": "Impacts"}}, {{"name": "Mirrored"}}]}}])",
        kind.position.x, kind.position.y, kind.scaleX, kind.body.empty() ? "" : ", " + kind.body, config,
        kind.held ? R"(, "enabled": false)" : ""));
    // The references are looked up anew after each load and point to the objects of the latest
    // scene.
    player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
    enemy = Scenes::Find("Enemy")->GetComponent<Enemy>();
    // Leaves the enemy before its first stepped frame, for tests that watch how it starts.
    if (!kind.settle)
        return;
    Step(2);
    // The checker finds the player only after the first physics step, and the enemy then takes up the fight.
    State()->DoStateReset();
}

// The position comes first in the JSON but last in the parameters, so the format arguments are in
// a different order from the signature.
Ref<KiAttackHitbox> EnemyCoreTest::Hitter(float damage, float impact, float knockback, Vec2 position) {
    return Spawn<KiAttackHitbox>(fmt::format(
        R"({{"name": "Hitter", "position": [{}, {}], "components": {{"KiAttackHitbox": {{"baseDamage": {},
            "impact": {}, "knockback": {}, "mode": "Impact"}}}}}})",
        position.x, position.y, damage, impact, knockback));
}

// Each counter is allocated on its own, so its address stays valid for the callback and the caller
// when the vector grows. Bind the result to a reference, as a copy would not see later calls.
int& EnemyCoreTest::Count(Event<>& event) {
    int& calls = *counters_.emplace_back(std::make_unique<int>(0));
    event.Subscribe(owner, [&calls] { ++calls; });
    return calls;
}

// Listens on the bus of the enemy present at the time of the call, so after another spawn the new
// enemy needs a counter of its own.
int& EnemyCoreTest::CountTrigger(const std::string& id) {
    int& calls = *counters_.emplace_back(std::make_unique<int>(0));
    Body().idTriggerContext->Register(id, Common::IdTriggerContext::Action(owner, [&calls] { ++calls; }));
    return calls;
}

} // namespace Velmora::Game
