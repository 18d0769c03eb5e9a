#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Common {

class GenericSpinnerElement;

/// Plays a sound on each step of the spinner on its object or above it, and another on each refused step.
class SpinnerSoundTriggers : public MonoBehaviour {
public:
    Ref<AudioEventEmitter> moveSfx;
    Ref<AudioEventEmitter> moveFailSfx;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void PlayMove();
    void PlayFail();
};

} // namespace Velmora::Common
