#include "EnemyFixture.h"

#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora {

void EnemyFixture::SpawnEnemy(const std::string& stance, const std::string& extraObjects) {
    AddAsset<Game::EnemyStanceAsset>("enemies/test/stance", stance);
    AddAsset<Game::EnemyConfig>("enemies/test/config", R"({"type": "EnemyConfig", "stance": "enemies/test/stance"})");
    LoadScene("[" + extraObjects + R"({"name": "Enemy", "position": [4, 0], "components": {
                     "Enemy": {"Configs": "enemies/test/config"},
                     "EnemyBody": {"statsHolder": ".", "idTriggerContext": "."},
                     "StatsHolder": {}, "IdTriggerContext": {}}}])");
    Step();
    enemy = Scenes::FindFirst<Game::Enemy>();
}

} // namespace Velmora
