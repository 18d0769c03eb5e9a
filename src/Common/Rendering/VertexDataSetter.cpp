/*
 * Stores vertex heights on the sprite at Awake and again on every Update, so the data follows a
 * renderer that moves or changes its sprite.
 */
#include "Common/Rendering/VertexDataSetter.h"

#include "Common/Rendering/SpriteVertexHeights.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora::Common {

void VertexDataSetter::Awake() {
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    Refresh();
}

// Asks no registry first, so among renderers that share a sprite the last one to run decides its
// coordinates 3.
void VertexDataSetter::Refresh() {
    if (!sr || !sr->sprite)
        return;
    std::vector<Vec2> values;
    for (const float height : SpriteVertexHeights(*sr->sprite, GetObject(), sr->Bounds()))
        values.emplace_back(0, height);
    sr->sprite->SetVertexData(3, std::move(values));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::VertexDataSetter;

VELMORA_TYPE(VertexDataSetter, MonoBehaviour) {
    type.Field("sr", &VertexDataSetter::sr);
}

} // namespace Velmora
