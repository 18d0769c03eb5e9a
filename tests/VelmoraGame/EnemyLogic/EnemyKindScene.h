#pragma once

#include "Common/Movement/CharacterMovement.h"
#include "Engine/Core/Math.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

#include <string>

namespace Velmora::Game::EnemyKindScene {

/// A story or roguelike session on a fresh slot: a defeat asks the session which flight to take.
inline void StartSession(VelmoraGameMode mode = VelmoraGameMode::Regular) {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(mode);
    persistence->SetActiveSaveSlotIndex(0);
    persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
    VelmoraGameStateManager::Instance();
}

/// The scene root, a walkable room 40 x 22 and the player at `player`, as the first objects of a scene's list; the
/// caller appends its own after a comma. The player's tuning comes from AddPlayerTuning.
inline std::string RoomWithPlayer(Vec2 player) {
    return fmt::format(R"({{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
        {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
         "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [40, 22], "isTrigger": true}}}}}}]}},
        {{"name": "Player", "position": [{}, {}], "components": {{"Rigidbody2D": {{}},
            "CircleCollider2D": {{"radius": 0.3}}, "StatsHolder": {{}}, "IdTriggerContext": {{}}, "BuffHolder": {{}},
            "Health": {{}}, "PlayerBody": {{"rb": ".:Rigidbody2D", "stats": ".:StatsHolder",
                "idTrigger": ".:IdTriggerContext", "buffs": ".:BuffHolder", "health": ".:Health"}},
            "PlayerCharacter": {{"configs": "test/player-configs"}}}}}})",
                       player.x, player.y);
}

inline void AddPlayerTuning(GameTest& test) {
    test.AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
    test.AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
        "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
}

} // namespace Velmora::Game::EnemyKindScene
