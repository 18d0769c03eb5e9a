/*
 * Maps a trap's shoot, active and inactive events to animator states, and subscribes to nothing
 * when no trap sits beside it.
 */
#include "VelmoraGame/Combat/Hazards/Traps/Utils/TrapAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"

namespace Velmora::Game {

void TrapAnimator::Awake() {
    if (!animator)
        animator = GetComponent<Animator>();
    trap_ = GetComponent<TrapBase>();
    if (!trap_)
        return;
    // The lambdas read the state names when the event comes, so a name changed after Awake still
    // takes effect.
    trap_->shootEvent.Subscribe(this, [this] { Play(shootId); });
    trap_->activeEvent.Subscribe(this, [this] { Play(startId); });
    trap_->inactiveEvent.Subscribe(this, [this] { Play(deactivateId); });
}

void TrapAnimator::Play(const std::string& state) {
    // Without an animator the events pass with no effect.
    if (animator)
        animator->Play(state);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrapAnimator;

VELMORA_TYPE(TrapAnimator, MonoBehaviour) {
    type.Field("startId", &TrapAnimator::startId);
    type.Field("deactivateId", &TrapAnimator::deactivateId);
    type.Field("shootId", &TrapAnimator::shootId);
    type.Field("animator", &TrapAnimator::animator);
}

} // namespace Velmora
