#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "Engine/Core/Event.h"

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

class PlayerCharacter;
class TrapSet;

/// A plate that fires its trap set when a player in control steps on it. While the set is disarmed its collider is
/// off, so nothing touches it.
class TrapButton : public Common::ObjectCheck<PlayerCharacter> {
public:
    Event<> disarmedEvent;
    Event<> armedEvent;
    Event<> clickedEvent;

    /// Called by the set as it wakes.
    void Init(TrapSet& set);
    Ref<TrapSet> Set() const { return trapSet_; }

protected:
    void OnAwake() override;
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void OnArmedChanged(bool armed);

    Ref<TrapSet> trapSet_;
    Ref<Collider2D> col_;
};

} // namespace Velmora::Game
