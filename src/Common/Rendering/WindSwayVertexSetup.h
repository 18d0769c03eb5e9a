#pragma once

#include "Common/Rendering/SpriteDataUpdater.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"

#include <vector>

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {

/// Writes texture coordinates 2 of its renderer's sprite (and of further frames it shows): the lighting setup, and a
/// sway weight that grows with the vertex's height in the renderer along `curve`, from `min` to `max`.
class WindSwayVertexSetup : public MonoBehaviour {
public:
    /// The object's own renderer when not given.
    Ref<SpriteRenderer> sr;
    float min = 0;
    float max = 1;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    LightingSetup setup = LightingSetup::Darker;
    std::vector<Sprite*> extraSprites;

    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void ApplyTo(Sprite* sprite, SpriteDataUpdater* updater);

    /// The last data written.
    std::vector<Vec2> offsets_;
};

} // namespace Velmora::Common
