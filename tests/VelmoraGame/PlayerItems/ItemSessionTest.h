#pragma once

#include "Support/GameTest.h"

#include "Engine/Content/Content.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

/// A story session on slot 0 of the real content, as the title starts one, for the items that reach the session.
struct ItemSessionTest : GameTest {
    Ref<VelmoraGameStateManager> StartSession(VelmoraGameMode mode = VelmoraGameMode::Regular) {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(mode);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
        Step();
        return session;
    }
    /// A gameplay scene with the player, and whatever else is given (JSON objects, each followed by a comma).
    void LoadPlayerScene(const std::string& extra = "") {
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},)" + extra +
                  R"({"name": "Player", "template": "templates/player"}])");
    }
    template <class T>
    static T& Item(std::string_view path) {
        return *Content::Load<T>(path);
    }
};

} // namespace Velmora::Game
