#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {

/// Writes texture coordinates 3 of its renderer's sprite every frame: (0, the vertex's height in the renderer's
/// bounds, 0 at the bottom and 1 at the top), for shaders that shade by height.
class VertexDataSetter : public MonoBehaviour {
public:
    /// The object's own renderer when not given.
    Ref<SpriteRenderer> sr;

    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override { Refresh(); }
};

} // namespace Velmora::Common
