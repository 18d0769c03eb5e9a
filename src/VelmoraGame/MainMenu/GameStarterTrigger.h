#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"
#include "VelmoraGame/Persistence/VelmoraGameMode.h"

#include <cstdint>

namespace Velmora::Common {
class BoolVariable;
}

namespace Velmora::Game {

class PersistenceManager;

/// Starts a game from the title: a new story game, a slot, the newest slot, or a roguelike run. A story slot started
/// empty asks for the difficulty first; every start then runs the title's exit animation, fades to black and starts
/// the session, spawning into a starting scene or respawning at the saved checkpoint.
class GameStarterTrigger : public RilletTools::MonoTrigger {
public:
    enum class Mode { NewGame = 0, Load = 1, Continue = 2, Roguelike = 3 };

    Mode mode = Mode::NewGame;
    std::int32_t slotIndex = 0;
    const Common::BoolVariable* debugEnabledVar = nullptr;
    const Common::BoolVariable* demoFlowEnabledVar = nullptr;

    void ExitAndStartGame();
    void StartTransition();
    void StartGame();
    void LoadCurrentSlot();
    void NewGame();
    void NewGameRoguelike();
    void NewGameWithIntroSkip();
    void NewGameDebugFlow();
    bool CheckDemoFlowEnabled() const;
    bool CheckDebugEnabled() const;

protected:
    void OnTriggered() override;
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;

    void OnDifficultyChosen(VelmoraDifficultySetting difficulty);
    void SpawnAt(const std::string& scene);
    void OnSkipIntroAnswered(bool yes);

    const Common::BoolVariable* roguelikeUpdateDisabledVar = nullptr;
    Ref<PersistenceManager> persistenceManager;
    /// The slot that the load reads: set when the start runs.
    std::int32_t loadSlot = 0;
};

VELMORA_ENUM(GameStarterTrigger::Mode, NewGame, Load, Continue, Roguelike);

} // namespace Velmora::Game
