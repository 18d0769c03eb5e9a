/*
 * Picks a button's pair of sprites once, in Init, and then shows one of the two on the image of
 * the same object whenever Refresh is told the on state.
 */
#include "VelmoraGame/Input/VelmoraTouchButtonSpriteToggle.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Velmora::Game {

void VelmoraTouchButtonSpriteToggle::Init() {
    img_ = GetComponent<UiImage>();
    // The first preset of the kind wins when the list holds several.
    const auto found = std::ranges::find(presets, presetType, &Preset::presetType);
    if (found == presets.end())
        throw MissingKeyError("There is no preset {}", EnumName(presetType));
    // Points into `presets`, so the vector must not grow or be reassigned after Init.
    preset_ = &*found;
}

// Does nothing until Init has found both the image and the preset.
void VelmoraTouchButtonSpriteToggle::Refresh(bool on) {
    if (img_ && preset_)
        img_->SetSprite(on ? preset_->onSprite : preset_->offSprite);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(VelmoraTouchButtonSpriteToggle::Preset) {
    type.Field("presetType", &VelmoraTouchButtonSpriteToggle::Preset::presetType);
    type.Field("onSprite", &VelmoraTouchButtonSpriteToggle::Preset::onSprite);
    type.Field("offSprite", &VelmoraTouchButtonSpriteToggle::Preset::offSprite);
}

VELMORA_TYPE(VelmoraTouchButtonSpriteToggle, RilletTools::MonoToggle) {
    type.Field("presets", &VelmoraTouchButtonSpriteToggle::presets);
    type.Field("presetType", &VelmoraTouchButtonSpriteToggle::presetType);
}

} // namespace Velmora
