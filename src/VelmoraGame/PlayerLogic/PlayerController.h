#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"

#include <string>

namespace Velmora {
class Sprite;
}

namespace Velmora::Game {

/// The player's logic, owned by its PlayerCharacter. Control is taken away by counted external conditions (a fade,
/// a cutscene, a scene entrance): only the first add and the last remove change whether the player has control.
class PlayerController {
public:
    /// The dead state has begun.
    Event<> Died;
    /// The death animation has been shown.
    Event<> DeathShown;
    /// Raised on the 0 to 1 and 1 to 0 steps of the disable conditions, with whether the player now has control.
    Event<bool> ControlChanged;

    bool HasControl() const { return disableControlCount == 0; }
    int DisableControlCount() const { return disableControlCount; }
    void AddExternalDisableControlCondition();
    void RemoveExternalDisableControlCondition();

    /// Health back to its maximum and the energy meter full.
    void HealFromCheckpoint();
    bool IsInCombat() const;
    /// Plays the receive-item animation and calls back when it is over.
    void ShowReceiveItemAnimation(const Sprite* sprite, std::string itemName, Callback<> callback,
                                  std::string sfxOverride, std::string extraTextLine);

    /// Reports the player's death: Died now; DeathShown once the death has been shown.
    void Die();
    void OnDeathShown() { DeathShown.Invoke(); }

private:
    int disableControlCount = 0;
};

} // namespace Velmora::Game
