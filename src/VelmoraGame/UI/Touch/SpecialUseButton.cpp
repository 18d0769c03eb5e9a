/*
 * Binds an on-screen button to a setup, either a special given by SetTarget or the fixed one from
 * its own fields, and dims it by what the usable checker answers. ApplySetup is the common path:
 * it builds a new checker for the setup's action, shows or hides the object and refreshes. Two
 * sources then keep the answer current, the stun checker's callback and the check in Update.
 */
#include "VelmoraGame/UI/Touch/SpecialUseButton.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Input/StaminaKisStunConditionCheck.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

Sprite* SpecialUseButton::RegularSetup::GetSprite() const {
    return special_ ? special_->sprite : nullptr;
}

// A null special gives a null action, which makes ApplySetup hide the button.
const SpecialAttackActionNode* SpecialUseButton::RegularSetup::Node() const {
    return special_ ? special_->action : nullptr;
}

// Defined here because the header only forward-declares StaminaKisStunConditionCheck, and the
// unique_ptr needs the full type to destroy it.
SpecialUseButton::SpecialUseButton() = default;
SpecialUseButton::~SpecialUseButton() = default;

void SpecialUseButton::Start() {
    Init();
    // The setup is a copy of the field, so later edits to bannaiSetup do not reach the button
    // until it is applied again.
    if (useBannaiSetup)
        ApplySetup(std::make_shared<BannaiSetup>(bannaiSetup));
}

void SpecialUseButton::Init() {
    // Both Start and ApplySetup call this, because a target may be set before Start runs. The flag
    // keeps the second call from building another stun checker.
    if (initialized_)
        return;
    initialized_ = true;
    cg_ = GetComponent<CanvasGroup>();
    wardrobe_ = VelmoraGameStateManager::Instance()->Specials();
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        if (const Ref<PlayerBody> body = player->Body())
            playerEnergy_ = body->energy;
    staminaKisStunChecker_ = std::make_unique<StaminaKisStunConditionCheck>(
        staminaKisFlag, isStunnedVar, Callback<bool>(this, &SpecialUseButton::SetDisabledByStamina));
    staminaKisStunChecker_->Init();
}

void SpecialUseButton::SetTarget(const SpecialAttackItem* special) {
    ApplySetup(std::make_shared<RegularSetup>(special));
}

void SpecialUseButton::ApplySetup(std::shared_ptr<const Setup> setup) {
    Init();
    setup_ = std::move(setup);
    // The checker reads the action's costs only in its constructor, so a new setup needs a new
    // checker.
    usableChecker_ = std::make_unique<SpecialAttackUsableChecker>(setup_->Node(), playerEnergy_);
    GetObject().SetActive(setup_->Node() != nullptr);
    if (const SpecialAttackItem* item = setup_->Item(); item && icon)
        icon->sprite = item->sprite;
    // A new checker starts out as not disabled. The current stun state has to be copied in before
    // the refresh, or a button set during a stun would look usable until the next callback.
    usableChecker_->DisabledByStaminaKi = staminaKisStunChecker_->IsActive();
    RefreshUsable();
}

void SpecialUseButton::SetDisabledByStamina(bool value) {
    // The callback can only matter once a setup exists; ApplySetup reads the state itself, so
    // nothing is lost by returning here.
    if (!usableChecker_)
        return;
    usableChecker_->DisabledByStaminaKi = value;
    RefreshUsable();
}

// Energy is polled each frame, as nothing here subscribes to its changes.
void SpecialUseButton::Update() {
    RefreshUsable();
}

void SpecialUseButton::RefreshUsable() {
    if (!usableChecker_)
        return;
    const bool usable = usableChecker_->Check();
    if (isUsable_ == usable)
        return;
    isUsable_ = usable;
    if (cg_)
        cg_->alpha = usable ? UsableAlpha : disabledAlpha;
}

void SpecialUseButton::BeforeTrigger() {
    if (!setup_ || !wardrobe_)
        return;
    if (const SpecialAttackItem* item = setup_->Item())
        wardrobe_->SelectSpecial(*item);
}

void SpecialUseButton::OnDestroy() {
    // Missing when the button is destroyed before Init ever ran.
    if (staminaKisStunChecker_)
        staminaKisStunChecker_->Dispose();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::CustomizableOnScreenButton;
using Game::SpecialUseButton;

VELMORA_TYPE(SpecialUseButton::BannaiSetup) {
    type.Field("node", &SpecialUseButton::BannaiSetup::node);
    type.Field("sprite", &SpecialUseButton::BannaiSetup::sprite);
}

VELMORA_TYPE(SpecialUseButton, CustomizableOnScreenButton) {
    type.Field("useBannaiSetup", &SpecialUseButton::useBannaiSetup);
    type.Field("bannaiSetup", &SpecialUseButton::bannaiSetup);
    type.Field("staminaKisFlag", &SpecialUseButton::staminaKisFlag);
    type.Field("isStunnedVar", &SpecialUseButton::isStunnedVar);
    type.Field("icon", &SpecialUseButton::icon);
    type.Field("disabledAlpha", &SpecialUseButton::disabledAlpha);
}

} // namespace Velmora
