/*
 * Supplies the outline that blocks light, in world coordinates, and enters the caster in the
 * current render world for as long as it is enabled. A shape of its own wins over a renderer's
 * bounds.
 */
#include "Engine/Rendering/ShadowCaster2D.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Renderer.h"

namespace Velmora {

VELMORA_TYPE(ShadowCaster2D, Component) {
    type.Field("shape", &ShadowCaster2D::shape);
    type.Field("selfShadows", &ShadowCaster2D::selfShadows);
}

void ShadowCaster2D::WorldOutline(std::vector<Vec2>& outline) const {
    outline.clear();
    if (!shape.empty()) {
        for (const Vec2& point : shape)
            outline.push_back(GetObject().LocalToWorld().Point(point));
        return;
    }
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Rect bounds = renderer ? renderer->Bounds() : Rect{};
    // The corners run from bottom left through bottom right; bounds without area add nothing, so
    // the outline stays empty.
    if (bounds.Width() > 0 && bounds.Height() > 0)
        outline.insert(outline.end(),
                       {bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}});
}

void ShadowCaster2D::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void ShadowCaster2D::OnDisable() {
    RenderWorld::Current().Remove(*this);
}

} // namespace Velmora
