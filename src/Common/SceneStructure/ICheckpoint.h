#pragma once

#include "Engine/Core/SceneObject.h"

#include <string>

namespace Velmora::Common {

/// A place where the player respawns and the game is saved, known to the scene manager by its persistent id.
class ICheckpoint {
public:
    virtual ~ICheckpoint() = default;
    virtual std::string Id() const = 0;
    /// Moves the player there.
    virtual void SpawnPlayer(Ref<SceneObject> player) = 0;
    virtual void Save() = 0;
};

} // namespace Velmora::Common
