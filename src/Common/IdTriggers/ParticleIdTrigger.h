#pragma once

#include "Common/IdTriggers/IdTriggerBase.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Velmora::Common {

/// Plays or stops the particle system on its own object.
class ParticleIdTrigger : public IdTriggerBase {
public:
    enum class Action { Play = 0, Stop = 1 };

    Action action = Action::Play;

protected:
    void OnAwake() override { ps_ = GetComponent<ParticleSystem>(); }
    /// Throws OutOfRangeError for another action.
    void OnFired() override;

private:
    Ref<ParticleSystem> ps_;
};
VELMORA_ENUM(ParticleIdTrigger::Action, Play, Stop);

} // namespace Velmora::Common
