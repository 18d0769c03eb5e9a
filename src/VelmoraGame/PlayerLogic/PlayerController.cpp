#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include "Engine/Core/Log.h"

namespace Velmora::Game {

void PlayerController::AddExternalDisableControlCondition() {
    Log::Info("Adding Disable Condition, count was {}", disableControlCount);
    if (disableControlCount++ == 0)
        ControlChanged.Invoke(false);
}

void PlayerController::RemoveExternalDisableControlCondition() {
    Log::Info("Removing Disable Condition, count was {}", disableControlCount);
    if (--disableControlCount == 0)
        ControlChanged.Invoke(true);
}

void PlayerController::HealFromCheckpoint() {
    // TODO(player-health): restore health and energy, and fire "checkpoint-heal" unless both were full.
}

bool PlayerController::IsInCombat() const {
    // TODO(player-combat): the in-combat flag variable of the player configuration.
    return false;
}

void PlayerController::ShowReceiveItemAnimation(const Sprite* /*sprite*/, std::string /*itemName*/, Callback<> callback,
                                                std::string /*sfxOverride*/, std::string /*extraTextLine*/) {
    // TODO(player-states): the receive-item state plays the animation before calling back.
    if (callback)
        callback();
}

void PlayerController::Die() {
    Died.Invoke();
}

} // namespace Velmora::Game
