/*
 * Describes a named collection of sprites and finds one by name, giving null for a name it lacks.
 */
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"

namespace Velmora {

VELMORA_TYPE(GlyphSet, Asset) {
    type.Field("sprites", &GlyphSet::sprites);
}

Sprite* GlyphSet::Find(std::string_view name) const {
    Sprite* const* sprite = sprites.Find(name);
    return sprite ? *sprite : nullptr;
}

} // namespace Velmora
