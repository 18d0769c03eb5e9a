#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class Rigidbody2D;
class Text;
} // namespace Velmora

namespace Velmora::Common {

/// A debug read-out of a body's speed.
class DisplaySpeed final : public MonoBehaviour {
public:
    Ref<Rigidbody2D> body;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void FixedUpdate() override;

    Ref<Text> txt_;
};

} // namespace Velmora::Common
