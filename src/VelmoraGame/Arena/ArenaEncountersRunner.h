#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Event.h"

#include <utility>
#include <vector>

namespace Velmora::Game {

class ArenaProgress;
class Encounter;
class IngameScene;
class PlayerCharacter;
class TeaItem;
class VelmoraGameStateManager;

/// The arena side of an arena scene: it starts the scene's encounter, records a win or a loss, gives back the teas
/// used in the fight, and sends the player back to the last checkpoint without loss. A loss offers the checkpoint
/// menu first, whose retry starts the fight again.
class ArenaEncountersRunner final : public Common::SceneComponent {
public:
    Event<> started;
    Event<> finishedWave1;
    Event<> finishedWave2;
    Event<> finished;

    /// The scene is being left for a retry: leaving it then cancels nothing.
    void OnRetryTriggered() { retryTriggered_ = true; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    Routine StartFirstEncounter();
    void OnWin(Ref<Encounter> encounter);
    void OnCombatStarted(Ref<Encounter>) { started.Invoke(); }
    void OnWaveFinished(int index);
    void OnEndingStarted(Ref<Encounter>) { finished.Invoke(); }
    void OnDeathShown();
    void OnLossFadedOut();
    void OnCheckpointPopupClosed();
    void RestoreTeas() const;

    /// The session whose arena progress and teas the fight records. It is reached through its handle, for the
    /// application may end the session before the scene when it quits during a fight.
    Ref<VelmoraGameStateManager> session_;
    bool debugModeOn_ = false;
    bool encounterFinished_ = false;
    std::vector<Ref<Encounter>> encounters_;
    Ref<IngameScene> scene_;
    Ref<PlayerCharacter> player_;
    std::vector<std::pair<const TeaItem*, int>> preBattleTeaStates_;
    bool retryTriggered_ = false;
    bool playerDied_ = false;
};

} // namespace Velmora::Game
