#pragma once

#include "Common/Quests/QuestFixture.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

/// A story session on slot 0, with its quest runner.
class QuestSessionTest : public QuestContentTest {
protected:
    QuestSessionTest() { StartSession(); }

    void StartSession() {
        const Ref<Game::PersistenceManager> persistence = Game::PersistenceManager::Instance();
        persistence->SetGameMode(Game::VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            persistence->CreateNewSaveSlot(0, Game::VelmoraDifficultySetting::Regular);
        session = Game::VelmoraGameStateManager::Instance();
    }

    Common::QuestRunner& Quests() const { return session->Quests(); }
    void FinishCurrentStep(const Common::QuestAsset& quest) { QuestContentTest::FinishCurrentStep(Quests(), quest); }

    Ref<Game::VelmoraGameStateManager> session;
};

} // namespace Velmora
