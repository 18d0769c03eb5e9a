/*
 * Links a plate to its trap set: the set's armed state switches the collider and raises the
 * matching event, and a player's touch fires the set. Init has to come before a touch can count,
 * as it supplies the set.
 */
#include "VelmoraGame/Combat/Hazards/Traps/TrapButton.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapSet.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void TrapButton::OnAwake() {
    col_ = GetComponent<Collider2D>();
}

void TrapButton::Init(TrapSet& set) {
    trapSet_ = Ref<TrapSet>(&set);
    set.ArmedChanged.Subscribe(this, &TrapButton::OnArmedChanged);
}

void TrapButton::OnArmedChanged(bool armed) {
    if (col_)
        col_->SetEnabled(armed);
    (armed ? armedEvent : disarmedEvent).Invoke();
}

void TrapButton::OnTriggered(const Ref<PlayerCharacter>& player) {
    if (!player->HasControl() || !trapSet_)
        return;
    // Raised before Fire, which disarms the set and so brings on `disarmedEvent`.
    clickedEvent.Invoke();
    trapSet_->Fire();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrapButton;

VELMORA_TYPE(TrapButton, MonoBehaviour) {
    type.Field("disarmedEvent", &TrapButton::disarmedEvent);
    type.Field("armedEvent", &TrapButton::armedEvent);
    type.Field("clickedEvent", &TrapButton::clickedEvent);
}

} // namespace Velmora
