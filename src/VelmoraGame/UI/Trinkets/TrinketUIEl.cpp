/*
 * Shows one trinket and turns clicks on it into wardrobe changes. Initialize ties the entry to its
 * trinket, the session's wardrobe and the page above it, and must run before the entry is of use.
 * The equipped mark is not set by the click itself: it follows the wardrobe's change event, so
 * entries for the same trinket in both groups agree.
 */
#include "VelmoraGame/UI/Trinkets/TrinketUIEl.h"

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"
#include "VelmoraGame/UI/Trinkets/TrinketPanel.h"

namespace Velmora::Game {

const ITrinketDisplay& TrinketUIEl::DisplayedTrinket() const {
    if (unlocked_ && trinket_)
        return *trinket_;
    return emptyTrinket;
}

void TrinketUIEl::Initialize(const TrinketItem& trinket) {
    if (VelmoraGameStateManager* session = MenuSession())
        wardrobe_ = session->Trinkets();
    trinket_ = &trinket;
    // Read once here, so a trinket gained later stays locked in this entry until it is built
    // again. Without a wardrobe every trinket counts as locked.
    unlocked_ = wardrobe_ && wardrobe_->IsOwned(trinket);
    // Needs trinket_ and unlocked_ already set, since they decide which display is shown.
    SetupVisuals();
    owner_ = GetComponentInParent<TrinketPanel>();
    if (button)
        button->onClick.Subscribe(this, &TrinketUIEl::OnButtonClick);
    if (wardrobe_)
        wardrobe_->AnyChanges().Subscribe(this, &TrinketUIEl::OnEquippedItemsChanged);
    // The subscription reports later changes only, so the present state is applied by hand.
    OnEquippedItemsChanged();
}

void TrinketUIEl::SetupVisuals() {
    const ITrinketDisplay& shown = DisplayedTrinket();
    if (debugText)
        debugText->SetText(shown.DisplayName());
    if (icon) {
        icon->SetSprite(shown.TrinketSprite());
        // The icon depends on having a sprite and the shadow on being a real trinket, so a
        // placeholder with a sprite shows an icon without a shadow.
        icon->GetObject().SetActive(shown.TrinketSprite() != nullptr);
    }
    if (iconShadow)
        iconShadow->GetObject().SetActive(shown.IsRealTrinket());
}

void TrinketUIEl::OnEquippedItemsChanged() {
    const bool equipped = wardrobe_ && trinket_ && wardrobe_->IsEquipped(*trinket_);
    for (const Ref<Common::SelectionEffect>& effect : equippedSelEffects)
        if (effect)
            effect->SetSelected(equipped);
}

void TrinketUIEl::OnSelect() {
    if (owner_)
        owner_->OnFocused(*this);
}

void TrinketUIEl::OnButtonClick() {
    // A read-only page ignores the click completely, without even the failed event.
    if (owner_ && owner_->isReadonly)
        return;
    if (!unlocked_ || !wardrobe_ || !trinket_) {
        failedEvent.Invoke();
        return;
    }
    if (wardrobe_->IsEquipped(*trinket_)) {
        // The event goes first, here and before Equip: a wardrobe change makes the loadout
        // rebuild, which can destroy this very entry, so nothing but the return follows the call.
        equippedEvent.Invoke();
        wardrobe_->Unequip(*trinket_);
        return;
    }
    if (wardrobe_->CanEquip(*trinket_)) {
        unequippedEvent.Invoke();
        wardrobe_->Equip(*trinket_);
        return;
    }
    // Owned but not equippable at present.
    failedEvent.Invoke();
}

void TrinketUIEl::OnDestroy() {
    if (wardrobe_)
        wardrobe_->AnyChanges().Unsubscribe(this, &TrinketUIEl::OnEquippedItemsChanged);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrinketUIEl;

VELMORA_TYPE(TrinketUIEl::EmptyTrinket) {
    type.Field("displayName", &TrinketUIEl::EmptyTrinket::displayName);
    type.Field("description", &TrinketUIEl::EmptyTrinket::description);
    type.Field("sprite", &TrinketUIEl::EmptyTrinket::sprite);
}

VELMORA_TYPE(TrinketUIEl, MonoBehaviour) {
    type.Field("frame", &TrinketUIEl::frame);
    type.Field("icon", &TrinketUIEl::icon);
    type.Field("button", &TrinketUIEl::button);
    type.Field("debugText", &TrinketUIEl::debugText);
    type.Field("emptyTrinket", &TrinketUIEl::emptyTrinket);
    type.Field("iconShadow", &TrinketUIEl::iconShadow);
    type.Field("equippedSelEffects", &TrinketUIEl::equippedSelEffects);
    type.Field("unequippedEvent", &TrinketUIEl::unequippedEvent);
    type.Field("equippedEvent", &TrinketUIEl::equippedEvent);
    type.Field("failedEvent", &TrinketUIEl::failedEvent);
    type.Method("OnButtonClick", &TrinketUIEl::OnButtonClick);
}

} // namespace Velmora
