#pragma once

#include "Common/IdTriggers/IdTriggerBase.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

/// Plays or stops the emitter beside it when its id fires on the nearest id-trigger context.
class AudioIdTrigger : public Common::IdTriggerBase {
public:
    enum class Mode { Play = 0, FadeOut = 1, ForceStop = 2 };

    Mode mode = Mode::Play;

protected:
    void OnAwake() override;
    void OnFired() override;

private:
    VELMORA_DESCRIBED;

    Ref<AudioEventEmitter> emitter_;
};
VELMORA_ENUM(AudioIdTrigger::Mode, Play, FadeOut, ForceStop);

} // namespace Velmora::Game
