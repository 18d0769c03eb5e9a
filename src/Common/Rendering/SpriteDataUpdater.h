#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Math.h"

#include <unordered_set>

namespace Velmora {
class Sprite;
}

namespace Velmora::Common {

/// The lighting setup that a world sprite carries in texture coordinates 2; 0 to 4 pick the blocks of the lighting
/// presets (GlobalShaderVarsSetter) in this order.
enum class LightingSetup { Unlit = -1, Darker = 0, Lighter = 1, StoneFg = 2, StoneBg = 3, HighContrast = 4 };
VELMORA_ENUM(LightingSetup, Unlit, Darker, Lighter, StoneFg, StoneBg, HighContrast);

/// Vertex data lives on the sprite asset, which every renderer that shows it shares; this scene service remembers
/// which sprites were already set up in this scene, so that each is written once and the first writer decides.
///
/// Texture coordinates 1: offset from each vertex to the mirror pivot (x: pivot - vertex, y: pivot + offset - vertex).
/// Texture coordinates 2: (lighting setup, sway weight). Texture coordinates 3: (0, height in the renderer, 0..1).
class SpriteDataUpdater : public SceneComponent {
public:
    /// Read by the art tools only.
    bool logOwners = false;

    /// Writes texture coordinates 1 of `sprite`, shown at `origin`, towards `pivot`'s position raised by `yOffset`;
    /// unless this scene set the sprite up before and `force` is false.
    void SetupReflectionForSprite(Sprite& sprite, const SceneObject& origin, const SceneObject& pivot, bool force,
                                  float yOffset);
    /// Records the sprite as set up for texture coordinates 2; true when it was not yet.
    bool RegisterExtraDataWasSetFor(const Sprite& sprite);
    /// Writes texture coordinates 2 of a sprite shown at `origin` with the given world bounds, once per scene: the
    /// straight sway from 0 at the bottom to 1 at the top.
    void SetupExtraDataFor(Sprite& sprite, const SceneObject& origin, const Rect& bounds, LightingSetup setup);

    static Ref<SpriteDataUpdater> Current() { return GetSceneComponent<SpriteDataUpdater>(); }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override {}

    std::unordered_set<const Sprite*> spritesWithReflectionData_;
    std::unordered_set<const Sprite*> spritesWithExtraData_;
};

} // namespace Velmora::Common
