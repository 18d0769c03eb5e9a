/*
 * Writes per-vertex data onto shared sprites and keeps one set of finished sprites for each kind
 * of data, so that reflection and lighting setups do not block each other.
 */
#include "Common/Rendering/SpriteDataUpdater.h"

#include "Common/Rendering/SpriteVertexHeights.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

void SpriteDataUpdater::SetupReflectionForSprite(Sprite& sprite, const SceneObject& origin, const SceneObject& pivot,
                                                 bool force, float yOffset) {
    // The insert comes first so that a forced call registers the sprite too; later unforced calls
    // then leave its data alone.
    if (!spritesWithReflectionData_.insert(&sprite).second && !force)
        return;
    const Vec2 target = pivot.Position2D() + Vec2(0, yOffset);
    std::vector<Vec2> offsets;
    for (const Vec2& vertex : sprite.Vertices())
        offsets.push_back(target - origin.LocalToWorld().Point(vertex));
    sprite.SetVertexData(1, std::move(offsets));
}

bool SpriteDataUpdater::RegisterExtraDataWasSetFor(const Sprite& sprite) {
    // WindSwayVertexSetup registers here as well, so whichever comes first decides coordinates 2
    // for the scene.
    return spritesWithExtraData_.insert(&sprite).second;
}

void SpriteDataUpdater::SetupExtraDataFor(Sprite& sprite, const SceneObject& origin, const Rect& bounds,
                                          LightingSetup setup) {
    if (!RegisterExtraDataWasSetFor(sprite))
        return;
    std::vector<Vec2> values;
    for (const float height : SpriteVertexHeights(sprite, origin, bounds))
        values.emplace_back(static_cast<float>(setup), std::clamp(height, 0.0f, 1.0f));
    sprite.SetVertexData(2, std::move(values));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::SceneComponent;
using Common::SpriteDataUpdater;

VELMORA_TYPE(SpriteDataUpdater, SceneComponent) {
    type.Field("logOwners", &SpriteDataUpdater::logOwners);
}

} // namespace Velmora
