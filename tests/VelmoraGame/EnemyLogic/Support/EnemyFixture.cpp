/*
 * Builds a complete small scene around one enemy from JSON: room, floor, optional player and the
 * enemy with its components. The assets refer to each other by name, from the config to the stance
 * and from the seeker to its movement style, so they are added before the scene is loaded.
 */
#include "EnemyFixture.h"

#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include <fmt/format.h>

namespace Velmora {

void EnemyFixture::SpawnEnemy(const std::string& stance, float x, bool withPlayer) {
    AddAsset<Common::DirectToTarget>("enemies/test/direct", R"({"type": "DirectToTarget"})");
    AddAsset<Game::EnemyStanceAsset>("enemies/test/stance", stance);
    AddAsset<Game::EnemyConfig>("enemies/test/config", R"({"type": "EnemyConfig", "stance": "enemies/test/stance"})");
    // This is a format string, so literal braces are doubled and the two single pairs take the
    // player and the x position. The player's text is an argument and keeps single braces; it
    // brings its own trailing comma, so the array stays valid without it.
    LoadScene(fmt::format(R"([
        {{"name": "Root", "components": {{"IngameScene": {{}}, "SceneStarter": {{}}}}}},
        {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
          "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [40, 20], "isTrigger": true}}}}}}]}},
        {}
        {{"name": "Enemy", "position": [{}, 0], "components": {{
            "Rigidbody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{"radius": 0.3}},
            "NavMeshAgent": {{"speed": 3, "acceleration": 20, "radius": 0.2}},
            "FlockingSeeker2D": {{"defaultMovementStyle": "enemies/test/direct",
                                 "approachStyle": "enemies/test/direct"}},
            "StatsHolder": {{}}, "IdTriggerContext": {{}},
            "EnemyBody": {{"rb": ".", "bodyCollider": ".", "seeker": ".", "agent": ".", "statsHolder": ".",
                          "idTriggerContext": "."}},
            "Enemy": {{"Configs": "enemies/test/config"}}}}}}])",
                          withPlayer ? R"({"name": "Player", "template": "templates/player"},)" : "", x));
    // The enemy is looked up after two frames, so tests get it with its start-up behind it.
    Step(2);
    enemy = Scenes::FindFirst<Game::Enemy>();
}

} // namespace Velmora
