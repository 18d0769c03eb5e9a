/*
 * Draws an energy meter as a row of segments. The bar finds the player's Stamina in Start, then
 * polls it in Update: a changed maximum respawns the row, and the current value is shared out over
 * the segments from the first on. Each segment turns its share into a fill amount and swaps its
 * frame when it becomes full or stops being so.
 */
#include "VelmoraGame/UI/Hud/EnergySegments.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

void SegmentedEnergyBarElement::Awake() {
    // The authored sprite is kept so that the frame can return to it after having been full.
    if (frameImage)
        frameRegularSprite_ = frameImage->sprite;
    isFull_ = Basics::TrackedVariable<bool>(false, {this, &SegmentedEnergyBarElement::OnFullChanged});
}

// With the default range of 0.25 to 0.75, a `t` of 0.4 gives a fill of 0.25 + 0.4 * 0.5 = 0.45.
// Fullness needs a `t` of at least 1, so 0.99 keeps the regular frame.
void SegmentedEnergyBarElement::SetT(float t) {
    isFull_ = t >= 1;
    if (fillImage)
        fillImage->SetFillAmount(fillStart + std::clamp(t, 0.0f, 1.0f) * (fillEnd - fillStart));
}

void SegmentedEnergyBarElement::OnFullChanged(bool, bool full) {
    if (frameImage)
        frameImage->SetSprite(full ? frameFullSprite : frameRegularSprite_);
}

void SegmentedEnergyBar::Start() {
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        if (player->Body())
            energy_ = player->Body()->energy;
    Spawn();
}

SceneObject& SegmentedEnergyBar::Parent() {
    return elementsParent ? elementsParent->GetObject() : GetObject();
}

void SegmentedEnergyBar::Clear() {
    // Without an authored parent the segments share the bar's object with anything else on it, so only they go.
    for (const Ref<SegmentedEnergyBarElement>& element : elements_)
        if (!elementsParent && element)
            element->GetObject().Destroy();
    elements_.clear();
    if (!elementsParent)
        return;
    // An authored parent is emptied of every child not marked to ignore layout, placeholders
    // included, whether or not this bar spawned it.
    for (const Ref<SceneObject>& child : elementsParent->GetObject().Children()) {
        const Ref<LayoutElement> layout = child->GetComponent<LayoutElement>();
        if (!layout || !layout->ignoreLayout)
            child->Destroy();
    }
}

void SegmentedEnergyBar::Spawn() {
    // Clearing comes before the energy check, so placeholders go even when there is no player to
    // show.
    Clear();
    if (!energy_)
        return;
    // The cast drops the fraction: a maximum of 3.7 gives three segments. Update compares with the
    // same cast, so a change from 3.2 to 3.7 does not respawn the row.
    const int count = static_cast<int>(energy_->Max());
    for (int i = 0; i < count; ++i)
        elements_.push_back(Instantiate(elementTemplate, {.parent = Ref<SceneObject>(&Parent())}));
}

void SegmentedEnergyBar::Update() {
    if (!energy_)
        return;
    if (static_cast<int>(energy_->Max()) != static_cast<int>(elements_.size()))
        Spawn();
    const float current = energy_->Current();
    // A current value of 2.4 over three segments gives 1, 1 and 0.4; a segment beyond the value is
    // clamped to 0.
    for (int i = 0; i < static_cast<int>(elements_.size()); ++i)
        if (elements_[i])
            elements_[i]->SetT(std::clamp(current - static_cast<float>(i), 0.0f, 1.0f));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SegmentedEnergyBar;
using Game::SegmentedEnergyBarElement;

VELMORA_TYPE(SegmentedEnergyBarElement, MonoBehaviour) {
    type.Field("frameImage", &SegmentedEnergyBarElement::frameImage);
    type.Field("fillImage", &SegmentedEnergyBarElement::fillImage);
    type.Field("frameFullSprite", &SegmentedEnergyBarElement::frameFullSprite);
    type.Field("fillStart", &SegmentedEnergyBarElement::fillStart);
    type.Field("fillEnd", &SegmentedEnergyBarElement::fillEnd);
}

VELMORA_TYPE(SegmentedEnergyBar, MonoBehaviour) {
    type.Field("elementTemplate", &SegmentedEnergyBar::elementTemplate);
    type.Field("elementsParent", &SegmentedEnergyBar::elementsParent);
}
} // namespace Velmora
