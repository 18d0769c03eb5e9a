#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Velmora {
class Rigidbody2D;
}

namespace Velmora::Common {

/// A character moved by physics: its body, the way it faces and the wind it feels.
class IMovingChar {
public:
    virtual ~IMovingChar() = default;
    virtual Ref<Rigidbody2D> Rigidbody() const = 0;
    virtual Vec2 LookVector() const = 0;
    virtual void SetLookVector(Vec2 look) = 0;
    virtual Vec2 GetWindVector() const = 0;
};

} // namespace Velmora::Common
