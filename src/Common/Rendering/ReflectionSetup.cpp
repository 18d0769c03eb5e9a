/*
 * Feeds the water shaders the mirror pivot of a sprite by two independent routes: vertex data on
 * the shared sprite, and a value on this renderer. Start resolves the renderer and the pivot,
 * reads whether the material reflects, and writes both routes once as configured. LateUpdate then
 * repeats them for visible renderers, unless Start has switched the component off.
 */
#include "Common/Rendering/ReflectionSetup.h"

#include "Common/Rendering/RenderVarIds.h"
#include "Common/Rendering/SpriteDataUpdater.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora::Common {
namespace {
/// A material reflects when its "_ReflectionEnabled" is above this.
constexpr float ReflectionEnabledThreshold = 0.01f;
} // namespace

void ReflectionSetup::Start() {
    renderer_ = GetComponent<SpriteRenderer>();
    if (!target)
        target = Ref<SceneObject>(GetObject());
    // LateUpdate tests this flag, and nothing here sets it back to true, so a sprite assigned
    // after Start does not wake the component.
    if (!renderer_ || !renderer_->sprite) {
        isSpriteReady_ = false;
        return;
    }
    const Material* material = renderer_->SharedMaterial();
    // Read once: a material swapped in later does not change whether UpdatePropertyBlock writes. A
    // missing material or value counts as not reflecting.
    reflectionEnabled_ =
        material && material->values.GetFloat(RenderVarIds::ReflectionEnabled, 0) > ReflectionEnabledThreshold;
    refBounds_ = renderer_->LocalBounds();
    // Not forced, so a sprite that another object already set up in this scene keeps that object's
    // offsets.
    if (useVertexData)
        RefreshVertexData(false);
    if (useMaterialPropertyBlock)
        UpdatePropertyBlock();
    // Nothing is left to repeat for vertex data that is written once. Disabling also ends the
    // property block updates, so the pivot written above stays until UpdatePropertyBlock is called
    // from outside.
    if (useVertexData && !refreshVertexDataOnUpdate)
        SetEnabled(false);
}

void ReflectionSetup::RefreshVertexData(bool force) {
    // Does nothing in a scene without the updater, or before Start has found the renderer.
    const Ref<SpriteDataUpdater> updater = SpriteDataUpdater::Current();
    if (!updater || !renderer_)
        return;
    if (renderer_->sprite)
        updater->SetupReflectionForSprite(*renderer_->sprite, GetObject(), Pivot(), force, vertexPivotYOffset);
    for (Sprite* sprite : extraSprites)
        if (sprite)
            updater->SetupReflectionForSprite(*sprite, GetObject(), Pivot(), force, 0);
}

void ReflectionSetup::UpdatePropertyBlock() {
    if (!reflectionEnabled_ || !renderer_)
        return;
    const Vec3 pivot = Pivot().Position();
    // With a pivot at height 2 and an offset of 0.5, the shader receives a y of 2.5; x and z pass
    // unchanged.
    renderer_->Values().SetVector(RenderVarIds::PivotOverride, Vec4(pivot.x, pivot.y + yOffsetPropBlock, pivot.z, 0));
}

void ReflectionSetup::LateUpdate() {
    if (!isSpriteReady_ || !renderer_ || !renderer_->IsVisible())
        return;
    if (useMaterialPropertyBlock)
        UpdatePropertyBlock();
    // Has to be forced: Start already registered the sprite, and the updater would skip an
    // unforced second write.
    if (refreshVertexDataOnUpdate && useVertexData)
        RefreshVertexData(true);
    oldSprite_ = renderer_->sprite;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ReflectionSetup;

VELMORA_TYPE(ReflectionSetup, MonoBehaviour) {
    type.Field("mode", &ReflectionSetup::mode);
    type.Field("target", &ReflectionSetup::target);
    type.Field("extraSprites", &ReflectionSetup::extraSprites);
    type.Field("refreshVertexDataOnUpdate", &ReflectionSetup::refreshVertexDataOnUpdate);
    type.Field("debugMsgs", &ReflectionSetup::debugMsgs);
    type.Field("useVertexData", &ReflectionSetup::useVertexData);
    type.Field("useMaterialPropertyBlock", &ReflectionSetup::useMaterialPropertyBlock);
    type.Field("yOffsetPropBlock", &ReflectionSetup::yOffsetPropBlock);
    type.Field("vertexPivotYOffset", &ReflectionSetup::vertexPivotYOffset);
    type.Field("ignoreAutoCalculation", &ReflectionSetup::ignoreAutoCalculation);
    type.Field("disableSubmerge", &ReflectionSetup::disableSubmerge);
    type.Field("disableReflection", &ReflectionSetup::disableReflection);
}

} // namespace Velmora
