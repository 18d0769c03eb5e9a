/*
 * Keeps three HUD parts in step with the player's state: the active tea slot, the selected special
 * and the buff icons. Each finds its source in Start, subscribes to it and redraws when an event
 * comes, and each unsubscribes in OnDestroy. The tea indicator has two levels of subscription, one
 * to the inventory for the choice of slot and one to the slot itself for its amount and type. Both
 * selection indicators hold back SwitchedEvent for their first display, so that setting up does
 * not count as a switch.
 */
#include "VelmoraGame/UI/Hud/ItemIndicators.h"

#include "Common/Buffs/BuffHolder.h"
#include "Common/Buffs/BuffInstance.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <string>

namespace Velmora::Game {

void ConsumableIndicator::Start() {
    // A scene played without a session has no gourds to show.
    if (!VelmoraGameStateManager::HasInstance())
        return;
    inventory_ = VelmoraGameStateManager::Instance()->Teas();
    inventory_->ActiveSlotChanged.Subscribe(this, &ConsumableIndicator::SetSlotTo);
    // The event tells only of later changes, so a slot that is already active is taken over by
    // hand.
    if (ITeaSlot* active = inventory_->ActiveSlot())
        SetSlotTo(*active);
}

// Leaves `slot_` set; callers either replace it straight away or are being destroyed.
void ConsumableIndicator::Unfollow() {
    if (!slot_)
        return;
    slot_->AmountChanged().Unsubscribe(this, &ConsumableIndicator::UpdateValue);
    slot_->TypeChanged().Unsubscribe(this, &ConsumableIndicator::UpdateIcon);
}

void ConsumableIndicator::SetSlotTo(ITeaSlot& newSlot) {
    // Read before `slot_` is overwritten, since it decides whether this is a switch or the first
    // slot.
    const bool hadSlot = static_cast<bool>(slot_);
    // The old slot is let go first, so its changes no longer redraw the indicator, and being given
    // the same slot again does not subscribe twice.
    Unfollow();
    slot_ = newSlot;
    slot_->AmountChanged().Subscribe(this, &ConsumableIndicator::UpdateValue);
    slot_->TypeChanged().Subscribe(this, &ConsumableIndicator::UpdateIcon);
    // The new slot's events have not fired yet, so icon and amount are drawn once here.
    UpdateIcon();
    UpdateValue();
    if (hadSlot)
        SwitchedEvent.Invoke();
}

void ConsumableIndicator::UpdateValue() {
    if (slot_ && text)
        text->SetText(std::to_string(slot_->Amount()));
}

void ConsumableIndicator::UpdateIcon() {
    if (!slot_ || !img)
        return;
    Sprite* icon = slot_->Icon();
    img->SetSprite(icon);
    // A slot without an icon hides the image instead of showing an empty one.
    img->SetEnabled(icon != nullptr);
}

void ConsumableIndicator::OnDestroy() {
    Unfollow();
    if (inventory_)
        inventory_->ActiveSlotChanged.Unsubscribe(this, &ConsumableIndicator::SetSlotTo);
}

void SelectedSpecialIndicator::Start() {
    // A scene played without a session has no specials to show.
    if (!VelmoraGameStateManager::HasInstance()) {
        Display(nullptr);
        // Set only after the first Display, which checks it before raising SwitchedEvent.
        fullySetup_ = true;
        return;
    }
    specials_ = VelmoraGameStateManager::Instance()->Specials();
    specials_->SelectionChanged.Subscribe(this, &SelectedSpecialIndicator::OnSelectionChanged);
    Display(selectionVariable ? selectionVariable->Value() : nullptr);
    fullySetup_ = true;
}

// The item passed in is ignored; what is shown comes from `selectionVariable`, and an unset
// variable shows nothing.
void SelectedSpecialIndicator::OnSelectionChanged(const SpecialAttackItem*) {
    Display(selectionVariable ? selectionVariable->Value() : nullptr);
}

void SelectedSpecialIndicator::Display(const PlayerActionNodeBase* node) {
    // A cast from null gives null, so an empty selection disables the image and leaves its sprite
    // alone.
    const auto* special = dynamic_cast<const SpecialAttackActionNode*>(node);
    if (img) {
        img->SetEnabled(node != nullptr);
        if (special)
            img->SetSprite(const_cast<Sprite*>(special->sprite));
    }
    // A change while the indicator is inactive still updates the image but raises no event.
    if (fullySetup_ && IsActiveAndEnabled())
        SwitchedEvent.Invoke();
}

void SelectedSpecialIndicator::OnDestroy() {
    if (specials_)
        specials_->SelectionChanged.Unsubscribe(this, &SelectedSpecialIndicator::OnSelectionChanged);
}

// Children placed under the panel beforehand are removed even when no player is found.
void PlayerBuffsUIPanel::Start() {
    DestroyIcons();
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player || !player->Body())
        return;
    buffsHolder_ = player->Body()->buffs;
    if (buffsHolder_)
        buffsHolder_->BuffsChanged.Subscribe(this, &PlayerBuffsUIPanel::Refresh);
}

// Removes every child of the panel's object, so nothing but buff icons can be kept directly under
// it.
void PlayerBuffsUIPanel::DestroyIcons() {
    for (const Ref<SceneObject>& child : GetObject().Children())
        child->Destroy();
}

// Rebuilds the whole row at each change instead of matching icons to buffs, so the icons follow
// the holder's order. With three buffs of which one asks for no icon, two are created.
void PlayerBuffsUIPanel::Refresh() {
    DestroyIcons();
    if (!buffsHolder_)
        return;
    for (const std::shared_ptr<Common::BuffInstance>& buff : buffsHolder_->AllBuffs())
        if (buff->ShouldShowIcon())
            Instantiate(iconTemplate, {.parent = Ref<SceneObject>(&GetObject())})->SetSprite(buff->Icon());
}

void PlayerBuffsUIPanel::OnDestroy() {
    if (buffsHolder_)
        buffsHolder_->BuffsChanged.Unsubscribe(this, &PlayerBuffsUIPanel::Refresh);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ConsumableIndicator;
using Game::PlayerBuffsUIPanel;
using Game::SelectedSpecialIndicator;

VELMORA_TYPE(ConsumableIndicator, MonoBehaviour) {
    type.Field("SwitchedEvent", &ConsumableIndicator::SwitchedEvent);
    type.Field("img", &ConsumableIndicator::img);
    type.Field("text", &ConsumableIndicator::text);
}

VELMORA_TYPE(SelectedSpecialIndicator, MonoBehaviour) {
    type.Field("img", &SelectedSpecialIndicator::img);
    type.Field("selectionVariable", &SelectedSpecialIndicator::selectionVariable);
    type.Field("SwitchedEvent", &SelectedSpecialIndicator::SwitchedEvent);
}

VELMORA_TYPE(PlayerBuffsUIPanel, MonoBehaviour) {
    type.Field("iconTemplate", &PlayerBuffsUIPanel::iconTemplate);
    type.Field("iconsParent", &PlayerBuffsUIPanel::iconsParent);
}
} // namespace Velmora
