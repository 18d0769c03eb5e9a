#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Common {

/// What plays a dialogue character's animations by id: the player, NPCs, enemies and speaking props.
class IDialogueAnimator {
public:
    virtual ~IDialogueAnimator() = default;
    /// Calls back when a one-shot animation ends; a looped one may never call back.
    virtual void Play(const std::string& animation, bool looped, Callback<> callback) = 0;
};

/// Something that speaks: bubbles, boxes and voices sit at its mouth.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    virtual Ref<SceneObject> Mouth() const = 0;
};

} // namespace Velmora::Common
