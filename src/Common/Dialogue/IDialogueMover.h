#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Velmora::Common {

/// What a character offers dialogue scripts and cutscenes so that they can move it.
class IDialogueMover {
public:
    virtual ~IDialogueMover() = default;
    /// A scripted move is under way.
    virtual bool IsMoving() const = 0;
    /// Walks to `target` and calls back with whether it got there.
    virtual void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                        std::string animation = {}) = 0;
    /// Moves it at once; without applyZ the depth stays.
    virtual void WarpTo(Vec3 position, bool applyZ) = 0;
    virtual void LookAtDirection(Vec3 direction) = 0;
};

} // namespace Velmora::Common
