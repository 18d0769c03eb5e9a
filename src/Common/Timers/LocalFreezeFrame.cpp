/*
 * Requests gather in DoFreezeFrame while Update waits out one shared timer, so overlapping freezes
 * merge into one that ends freezeTime after the latest request. Awake has to run first to find the
 * animator and record the speed to restore. Without an animator, the timing, events and callbacks
 * still run.
 */
#include "Common/Timers/LocalFreezeFrame.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void LocalFreezeFrame::Awake() {
    animator_ = GetComponent<Animator>();
    if (animator_)
        defaultSpeed_ = animator_->speed;
}

void LocalFreezeFrame::DoFreezeFrame(Callback<> callback) {
    if (!frozen_ && animator_)
        animator_->speed = 0;
    timer_ = RilletTools::Timer::CreateWithCountdown(freezeTime);
    callbacks_.push_back(std::move(callback));
    frozen_ = true;
    FreezeFrameUp.Invoke();
}

void LocalFreezeFrame::Update() {
    if (!frozen_ || !timer_.CoutdownOver())
        return;
    // Cleared before the events, so that a freeze asked for by a listener stops the animator again
    // and is not wiped out here.
    frozen_ = false;
    if (animator_)
        animator_->speed = defaultSpeed_;
    // Taken first, so that a freeze asked for from here keeps its callbacks for its own end.
    const std::vector<Callback<>> due = std::exchange(callbacks_, {});
    FreezeFrameDown.Invoke();
    for (const Callback<>& callback : due)
        callback();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::LocalFreezeFrame;

VELMORA_TYPE(LocalFreezeFrame, MonoBehaviour) {
    type.Field("freezeTime", &LocalFreezeFrame::freezeTime);
    type.Field("FreezeFrameUp", &LocalFreezeFrame::FreezeFrameUp);
    type.Field("FreezeFrameDown", &LocalFreezeFrame::FreezeFrameDown);
    type.Method("Freeze", &LocalFreezeFrame::Freeze);
}
} // namespace Velmora
