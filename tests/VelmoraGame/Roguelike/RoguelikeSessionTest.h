#pragma once

#include "Support/GameTest.h"

#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

/// A roguelike session on slot 0 of the real content, whose runner has the mode's own settings.
struct RoguelikeSessionTest : GameTest {
    RoguelikeRunner& StartRoguelikeSession() {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Roguelike);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        VelmoraGameStateManager::Instance();
        Step();
        return *RoguelikeRunner::Instance();
    }
    RoguelikeChallengesStatus& Challenges() { return RoguelikeRunner::Instance()->ChallengesStatus(); }
};

} // namespace Velmora::Game
