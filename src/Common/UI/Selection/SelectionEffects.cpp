/*
 * Switches the look of labels, sprites, images and objects as a selection state goes on and off,
 * and raises an event on turning on. Each effect does its work in OnApply, which receives the new
 * state. What has to come back later is captured beforehand: the sprite in OnAwake, the label
 * styles at the moment they are replaced.
 */
#include "Common/UI/Selection/SelectionEffects.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void TextStylesWithUISelection::OnApply(bool on) {
    const bool styled = on != invert;
    // A non-empty earlier_ doubles as the mark that the styles are on, so a repeated on does not
    // record the configured styles as the labels' own.
    if (styled && earlier_.empty()) {
        for (const Ref<Text>& target : targets) {
            // An empty target still gets an entry, which keeps earlier_ and targets aligned by
            // index.
            earlier_.push_back(target ? target->fontStyle : Text::FontStyle{});
            if (target)
                target->SetFontStyle(styles);
        }
    } else if (!styled && !earlier_.empty()) {
        for (std::size_t i = 0; i < targets.size() && i < earlier_.size(); ++i)
            if (targets[i])
                targets[i]->SetFontStyle(earlier_[i]);
        earlier_.clear();
    }
}

void SetSpriteWithSelection::OnAwake() {
    if (!image)
        image = GetComponent<UiImage>();
    // An authored deselectedSprite wins; otherwise the current sprite is kept before the first
    // change overwrites it.
    if (image && !deselectedSprite)
        deselectedSprite = image->sprite;
}

void SetSpriteWithSelection::OnApply(bool on) {
    if (image)
        image->SetSprite(on ? selectedSprite : deselectedSprite);
}

void ToggleImageWithUISelection::OnAwake() {
    if (!img)
        img = GetComponentInParent<UiImage>(Inactive::Include);
}

void ToggleImageWithUISelection::OnApply(bool on) {
    if (img)
        img->SetEnabled(on);
}

void ToggleWithUISelection::OnApply(bool on) {
    // With invert, off gives false != true, so the targets are active while unselected.
    for (const Ref<SceneObject>& target : targets)
        if (target)
            target->SetActive(on != invert);
}

void InvokeEventWithUISelection::OnApply(bool on) {
    if (on)
        OnSelected.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// The base named here is SelectionEffect, not the ColorEffectOf template, so the template's
// members are listed on both concrete colour types.
VELMORA_TYPE(ColorWithUISelection, SelectionEffect) {
    type.Field("targets", &ColorWithUISelection::targets);
    type.Field("selectedColor", &ColorWithUISelection::selectedColor);
    type.Method("RefreshColors", &ColorWithUISelection::RefreshColors);
}

VELMORA_TYPE(TextColorWithUISelection, SelectionEffect) {
    type.Field("targets", &TextColorWithUISelection::targets);
    type.Field("selectedColor", &TextColorWithUISelection::selectedColor);
    type.Method("RefreshColors", &TextColorWithUISelection::RefreshColors);
}

VELMORA_TYPE(TextStylesWithUISelection, SelectionEffect) {
    type.Field("targets", &TextStylesWithUISelection::targets);
    type.Field("styles", &TextStylesWithUISelection::styles);
    type.Field("invert", &TextStylesWithUISelection::invert);
}

VELMORA_TYPE(SetSpriteWithSelection, SelectionEffect) {
    type.Field("image", &SetSpriteWithSelection::image);
    type.Field("deselectedSprite", &SetSpriteWithSelection::deselectedSprite);
    type.Field("selectedSprite", &SetSpriteWithSelection::selectedSprite);
}

VELMORA_TYPE(ToggleImageWithUISelection, SelectionEffect) {
    type.Field("img", &ToggleImageWithUISelection::img);
}

VELMORA_TYPE(ToggleWithUISelection, SelectionEffect) {
    type.Field("targets", &ToggleWithUISelection::targets);
    type.Field("invert", &ToggleWithUISelection::invert);
}

VELMORA_TYPE(InvokeEventWithUISelection, SelectionEffect) {
    type.Field("OnSelected", &InvokeEventWithUISelection::OnSelected);
}

} // namespace Velmora
