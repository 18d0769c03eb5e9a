#pragma once

#include "Common/SceneStructure/MonoScene.h"

namespace Velmora::Game {

class ExtraAmbienceSoundLoopPlayer;

/// Starts or silences the extra ambience one frame after the scene starts, unless something fired it before.
class ExtraAmbienceTrigger : public Common::SceneComponent {
public:
    enum class Action { Play = 0, Stop = 1 };

    Action action = Action::Stop;

    void Fire(Action newAction);

protected:
    void OnAwake() override {}

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void FireOnStart();

    Ref<ExtraAmbienceSoundLoopPlayer> player_;
    bool fired_ = false;
};
VELMORA_ENUM(ExtraAmbienceTrigger::Action, Play, Stop);

} // namespace Velmora::Game
