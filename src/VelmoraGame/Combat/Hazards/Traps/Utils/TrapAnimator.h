#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"

#include <string>

namespace Velmora {
class Animator;
}

namespace Velmora::Game {

class TrapBase;

/// Plays the trap's states on its animator: one as it becomes active, one as it ends, and one at every shot.
class TrapAnimator : public MonoBehaviour {
public:
    std::string startId = "start";
    std::string deactivateId = "deactivate";
    std::string shootId = "shoot";
    /// Its own when none is given.
    Ref<Animator> animator;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Play(const std::string& state);

    Ref<TrapBase> trap_;
};

} // namespace Velmora::Game
