#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Velmora {
class Sprite;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {

/// Prepares a sprite for water reflections: texture coordinates 1 hold each vertex's offset to the mirror pivot
/// (through the scene's SpriteDataUpdater), and, with `useMaterialPropertyBlock`, the renderer's own
/// "_PivotOverride" holds the pivot, when its material reflects ("_ReflectionEnabled" above 0.01).
class ReflectionSetup : public MonoBehaviour {
public:
    enum class Mode { Regular = 0, ReflectionOnlySprite = 1, Character = 2 };

    /// Read by the art tools only.
    Mode mode = Mode::Regular;
    /// The mirror's pivot; the own object when not given.
    Ref<SceneObject> target;
    /// Other frames that the renderer shows, set up with the same pivot and no offset.
    std::vector<Sprite*> extraSprites;
    /// Rewrites the vertex data every frame while visible: for things that move or animate.
    bool refreshVertexDataOnUpdate = false;
    bool debugMsgs = false;
    bool useVertexData = true;
    bool useMaterialPropertyBlock = false;
    /// How far above the pivot the per-renderer pivot sits.
    float yOffsetPropBlock = 0;
    /// How far above the pivot the main sprite's vertex data points.
    float vertexPivotYOffset = 0;
    // Read by the art tools only.
    bool ignoreAutoCalculation = false;
    bool disableSubmerge = false;
    bool disableReflection = false;

    bool IgnoreAutoCalculation() const { return ignoreAutoCalculation; }
    void RefreshVertexData(bool force);
    void UpdatePropertyBlock();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void LateUpdate() override;
    const SceneObject& Pivot() const { return target ? *target : GetObject(); }

    Ref<SpriteRenderer> renderer_;
    Rect refBounds_;
    const Sprite* oldSprite_ = nullptr;
    bool isSpriteReady_ = true;
    bool reflectionEnabled_ = false;
};
VELMORA_ENUM(ReflectionSetup::Mode, Regular, ReflectionOnlySprite, Character);

} // namespace Velmora::Common
