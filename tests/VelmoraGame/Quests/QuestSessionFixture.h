#pragma once

#include "Common/Quests/QuestFixture.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

/// A story session on slot 0 (or a roguelike one, when asked), with its quest runner. The game's own pre-started quests
/// are left out unless a test names some with `SetSessionQuests`.
class QuestSessionTest : public QuestContentTest {
protected:
    QuestSessionTest() : gameConfigs_(*Content::ReadFile("SingletonConfigs/GameStateConfigs.json")) {
        SetSessionQuests("[]", "[]");
        StartSession();
    }

    /// Takes effect for the engine that reads the configuration next: call it before the session starts.
    void SetSessionQuests(const std::string& preStarted, const std::string& postGame) {
        std::string configs = gameConfigs_;
        const std::string anchor =
            R"("preStartedQuests": ["quests/first-light"], "postGameCompletedQuests": ["quests/first-light", "quests/river-idol"])";
        configs.replace(configs.find(anchor), anchor.size(),
                        fmt::format(R"("preStartedQuests": {}, "postGameCompletedQuests": {})", preStarted, postGame));
        AddFile("SingletonConfigs/GameStateConfigs.json", configs);
    }

    void StartSession(Game::VelmoraGameMode mode = Game::VelmoraGameMode::Regular) {
        const Ref<Game::PersistenceManager> persistence = Game::PersistenceManager::Instance();
        persistence->SetGameMode(mode);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            persistence->CreateNewSaveSlot(0, Game::VelmoraDifficultySetting::Regular);
        session = Game::VelmoraGameStateManager::Instance();
    }

    Common::QuestRunner& Quests() const { return session->Quests(); }
    void FinishCurrentStep(const Common::QuestAsset& quest) { QuestContentTest::FinishCurrentStep(Quests(), quest); }

    Ref<Game::VelmoraGameStateManager> session;

private:
    std::string gameConfigs_;
};

} // namespace Velmora
