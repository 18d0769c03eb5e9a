#pragma once

#include "Common/Blackboards/BlackboardManager.h"
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/Encounters/EncounterWaveCommand.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Velmora::Game {

/// A story session in a room with the player at the origin and one encounter, "Fight", whose GuidObject is
/// "test-fight": two spawn points (0 at (6, 0), 1 at (-6, 0), no scatter) and the swordsman as enemy 0. The test gives
/// the encounter's further fields and its children. The scene has loaded and woken; its first frame is the test's.
class EncounterSceneTest : public GameTest {
protected:
    void SetUp() override {
        EnemyKindScene::AddPlayerTuning(*this);
        AddAsset<EnemySet>("test/enemy-set", R"({"type": "EnemySet", "entries": [
            {"enemyTemplate": "templates/enemies/fighters/swordsman", "id": "swordsman"}]})");
        EnemyKindScene::StartSession();
    }

    void LoadFight(const std::string& fields, const std::string& children = "", const std::string& extra = "") {
        LoadScene(fmt::format(R"([{},
            {{"name": "Fight", "components": {{"GuidObject": {{"objID": "test-fight"}},
                "Encounter": {{"profile": "test/enemy-set", "skipEndingAnimation": true,
                    "spawnPoints": [{{"transform": "Point A", "spawnRange": 0}}, {{"transform": "Point B", "spawnRange": 0}}]
                    {}}}}},
             "children": [{{"name": "Point A", "position": [6, 0]}}, {{"name": "Point B", "position": [-6, 0]}}{}]}}{}])",
                              EnemyKindScene::RoomWithPlayer({0, 0}), fields.empty() ? "" : ", " + fields,
                              children.empty() ? "" : ", " + children, extra.empty() ? "" : ", " + extra));
        encounter = Scenes::Find("Fight")->GetComponent<Encounter>();
        player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
    }

    /// Records the encounter's plain events by name, in order.
    void RecordEvents() {
        const auto record = [this](const char* name) {
            return Callback<Ref<Encounter>>(owner, [this, name](Ref<Encounter>) { events.push_back(name); });
        };
        encounter->Triggered.Subscribe(record("Triggered"));
        encounter->CombatStarted.Subscribe(record("CombatStarted"));
        encounter->EndingStarted.Subscribe(record("EndingStarted"));
        encounter->EndingAnimationFinished.Subscribe(record("EndingAnimationFinished"));
        encounter->HasBeenDefeated.Subscribe(record("HasBeenDefeated"));
        encounter->EndingComplete.Subscribe(record("EndingComplete"));
        encounter->Failed.Subscribe(record("Failed"));
        encounter->WaveStarted.Subscribe(owner, [this](int index) { events.push_back(fmt::format("WaveStarted {}", index)); });
        encounter->WaveFinished.Subscribe(owner, [this](int index) { events.push_back(fmt::format("WaveFinished {}", index)); });
    }

    /// Defeats every enemy in play and lets their defeats land.
    void DefeatCurrentEnemies() {
        for (const Ref<Enemy>& enemy : encounter->CurrentEnemies())
            enemy->Defeat();
        Step(2);
    }

    Encounter::State StoredState() {
        return Common::BlackboardManager::Instance()->GetValue<Encounter::State>("test-fight",
                                                                                  Common::BlackboardScope::Game);
    }

    Ref<Encounter> encounter;
    Ref<PlayerCharacter> player;
    std::vector<std::string> events;
};

} // namespace Velmora::Game
