/*
 * Keys wall templates by direction, sets the depth of placed pieces and swaps their sprites. A
 * preset fills its dictionary once it has loaded, and operator[] reads from it after that. A
 * waking piece first finds its group, reaches the preset through it and then takes its local z.
 * The sprite setters write through Show and the toggles decide by Shown, so the renderer itself is
 * the record of which look is on. The type blocks at the end name the fields and methods for
 * content.
 */
#include "Common/Walls/WallElement.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora::Common {

const WallElement& WallPreset::operator[](WallDirection direction) const {
    const WallElement* const* found = wallElsDict.Find(direction);
    if (!found || !*found)
        throw MissingKeyError("{}: no wall piece faces {}", LogName(), WallUtils::GetPrettyName(direction));
    return **found;
}

void WallPreset::RebuildDictionary() {
    // Starts from an empty map, so a second call does not take its own earlier entries for
    // duplicates.
    wallElsDict = {};
    for (const WallElement* element : wallElements) {
        if (!element)
            continue;
        if (wallElsDict.Contains(element->direction))
            throw ArgumentError("{}: two wall pieces face {}", LogName(), WallUtils::GetPrettyName(element->direction));
        wallElsDict[element->direction] = element;
    }
}

const WallPreset* WallElement::preset() const {
    return wallGroup ? wallGroup->wallPreset : nullptr;
}

void WallElement::Validate() {
    // Comes before the preset is read, because preset() goes through wallGroup; it also runs for
    // pieces that keep their authored depth.
    wallGroup = GetComponentInParent<WallGroup>();
    if (!preset() || overrideZPos)
        return;
    Vec3 position = GetObject().LocalPosition();
    position.z = WallUtils::IsFrontFacing(direction) ? 0.0f : preset()->heightZOffset;
    GetObject().SetLocalPosition(position);
}

const Sprite* WallElement::Shown() const {
    return sprite ? sprite->sprite.Get() : nullptr;
}

void WallElement::Show(Sprite* shown) {
    if (sprite)
        sprite->sprite = shown;
}

void WallElement::SetUseAltSprite(bool active) {
    Show(active ? altSprite : baseSprite);
}

void WallElement::ToggleAltSprite() {
    // Tested against the alternative look alone: a faded piece turns to the alternative one, and
    // the next toggle brings the base sprite, not the faded one.
    SetUseAltSprite(Shown() != altSprite);
}

void WallElement::SetUseFadedSprite(bool active) {
    Show(active ? fadedSprite : baseSprite);
}

void WallElement::ToggleFadedSprite() {
    SetUseFadedSprite(Shown() != fadedSprite);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(WallSpawn) {
    type.Field("facingDir", &WallSpawn::facingDir);
    type.Field("offsetDir", &WallSpawn::offsetDir);
    type.Field("offsetName", &WallSpawn::offsetName);
    type.Field("isTurn", &WallSpawn::isTurn);
}

VELMORA_TYPE(WallPreset, Asset) {
    type.Field("wallElements", &WallPreset::wallElements);
    type.Field("baseOffset", &WallPreset::baseOffset);
    type.Field("heightZOffset", &WallPreset::heightZOffset);
    type.Field("heightOffset", &WallPreset::heightOffset);
}

VELMORA_TYPE(WallGroup, Component) {
    type.Field("wallPreset", &WallGroup::wallPreset);
}

VELMORA_TYPE(WallElement, Component) {
    type.Field("wallGroup", &WallElement::wallGroup);
    type.Field("sprite", &WallElement::sprite);
    type.Field("direction", &WallElement::direction);
    type.Field("cornerSprite", &WallElement::cornerSprite);
    type.Field("altCornerSprite", &WallElement::altCornerSprite);
    type.Field("overrideZPos", &WallElement::overrideZPos);
    type.Field("altSprite", &WallElement::altSprite);
    type.Field("baseSprite", &WallElement::baseSprite);
    type.Field("fadedSprite", &WallElement::fadedSprite);
    type.Field("debugOptions", &WallElement::debugOptions);
    type.Method("SetUseAltSprite", &WallElement::SetUseAltSprite);
    type.Method("ToggleAltSprite", &WallElement::ToggleAltSprite);
    type.Method("SetUseFadedSprite", &WallElement::SetUseFadedSprite);
    type.Method("ToggleFadedSprite", &WallElement::ToggleFadedSprite);
}

} // namespace Velmora
