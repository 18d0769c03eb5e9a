/*
 * Checks that firing a credits exit trigger ends a roguelike session in a result popup and a
 * regular session in a scene change, and that a second firing adds nothing. The fixture prepares
 * the persistence state for a mode, starts a session and spawns the trigger; the test runs both
 * modes and resets the session after each.
 */
#include "Support/GameTest.h"

#include "Common/Session/SessionManager.h"
#include "VelmoraGame/Credits/VelmoraCreditsExitTrigger.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Roguelike/RoguelikeResultPopup.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

using namespace Game;

namespace {

class VelmoraCreditsExitTriggerTest : public GameTest {
protected:
    Ref<VelmoraCreditsExitTrigger> SessionWithTrigger(VelmoraGameMode mode) {
        // The game mode and the active save slot are in place before StartSession, so the session
        // begins with them.
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(mode);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        VelmoraGameStateManager::Instance();
        Common::SessionManager::Instance()->StartSession();
        return Spawn<VelmoraCreditsExitTrigger>(R"({"name": "Exit", "components": {"VelmoraCreditsExitTrigger": {
            "fadeInstant": true, "titleScene": "title"}}})");
    }
};

TEST_F(VelmoraCreditsExitTriggerTest, ARoguelikeRunEndsInItsVictoryAndTheStoryInTheTitleEachOnce) {
    const struct {
        VelmoraGameMode mode;
        int results;
        int sceneChanges;
    } cases[] = {{VelmoraGameMode::Roguelike, 1, 0}, {VelmoraGameMode::Regular, 0, 1}};
    for (const auto& c : cases) {
        // Counted as a difference, so a scene change logged by the earlier case is not counted
        // again.
        const int changesBefore = Logged("Starting Scene Change");
        const Ref<VelmoraCreditsExitTrigger> exit = SessionWithTrigger(c.mode);
        Step();
        exit->Fire();
        Step();
        EXPECT_FALSE(exit->IsEnabled());
        // The first firing left the trigger disabled, so this one must have no effect.
        exit->Fire();
        Step(2);
        // Inactive popups are counted too, so a second one could not hide by being switched off.
        EXPECT_EQ(static_cast<int>(Scenes::FindAll<RoguelikeResultPopup>(Inactive::Include).size()), c.results);
        EXPECT_EQ(Logged("Starting Scene Change") - changesBefore, c.sceneChanges);
        Basics::MonoSingletonBase::ResetsSession();
        Step(2);
    }
}

} // namespace
} // namespace Velmora
