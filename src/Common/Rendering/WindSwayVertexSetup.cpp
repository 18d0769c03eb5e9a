/*
 * Computes sway weights from vertex heights at Start, for the shown sprite and then the extra
 * ones. Each sprite is claimed through the scene's updater first, so the data of an earlier writer
 * stays.
 */
#include "Common/Rendering/WindSwayVertexSetup.h"

#include "Common/Rendering/SpriteVertexHeights.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <algorithm>

namespace Velmora::Common {

void WindSwayVertexSetup::Start() {
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    Refresh();
}

void WindSwayVertexSetup::Refresh() {
    if (!sr)
        return;
    const Ref<SpriteDataUpdater> updater = SpriteDataUpdater::Current();
    ApplyTo(sr->sprite, updater.Get());
    for (Sprite* sprite : extraSprites)
        ApplyTo(sprite, updater.Get());
}

void WindSwayVertexSetup::ApplyTo(Sprite* sprite, SpriteDataUpdater* updater) {
    // The null test must come before the dereference. With an updater, a repeated Refresh skips
    // sprites already claimed in this scene; without one, each call writes again.
    if (!sprite || (updater && !updater->RegisterExtraDataWasSetFor(*sprite)))
        return;
    offsets_.clear();
    // Extra sprites are measured against the bounds of the renderer as it is now, not against
    // bounds of their own.
    for (const float height : SpriteVertexHeights(*sprite, GetObject(), sr->Bounds()))
        offsets_.emplace_back(static_cast<float>(setup),
                              min + (max - min) * std::clamp(curve.Evaluate(height), 0.0f, 1.0f));
    sprite->SetVertexData(2, offsets_);
    if (!sprite->HasVertexData(2))
        Log::Error("Missing Vertex Attribute ({})", GetObject().Path());
}

} // namespace Velmora::Common

namespace Velmora {
using Common::WindSwayVertexSetup;

VELMORA_TYPE(WindSwayVertexSetup, MonoBehaviour) {
    type.Field("sr", &WindSwayVertexSetup::sr);
    type.Field("min", &WindSwayVertexSetup::min);
    type.Field("max", &WindSwayVertexSetup::max);
    type.Field("curve", &WindSwayVertexSetup::curve);
    type.Field("setup", &WindSwayVertexSetup::setup);
    type.Field("extraSprites", &WindSwayVertexSetup::extraSprites);
}

} // namespace Velmora
