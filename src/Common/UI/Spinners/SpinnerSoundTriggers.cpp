/*
 * Turns a spinner's step and fail events into sounds. Awake finds the spinner and subscribes; from
 * then on its events drive playback.
 */
#include "Common/UI/Spinners/SpinnerSoundTriggers.h"

#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void SpinnerSoundTriggers::Awake() {
    const Ref<GenericSpinnerElement> spinner = GetComponentInParent<GenericSpinnerElement>();
    // Without a spinner nothing is subscribed and the component stays silent.
    if (!spinner)
        return;
    // Both directions share one handler, so they sound the same.
    spinner->onNext.Subscribe(this, &SpinnerSoundTriggers::PlayMove);
    spinner->onPrevious.Subscribe(this, &SpinnerSoundTriggers::PlayMove);
    spinner->onFail.Subscribe(this, &SpinnerSoundTriggers::PlayFail);
}

void SpinnerSoundTriggers::PlayMove() {
    if (moveSfx)
        moveSfx->Play();
}

// An unassigned emitter simply mutes its own case.
void SpinnerSoundTriggers::PlayFail() {
    if (moveFailSfx)
        moveFailSfx->Play();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SpinnerSoundTriggers, MonoBehaviour) {
    type.Field("moveSfx", &SpinnerSoundTriggers::moveSfx);
    type.Field("moveFailSfx", &SpinnerSoundTriggers::moveFailSfx);
}

} // namespace Velmora
