/*
 * Turns trigger contacts into rustling, hits, loot and slashing. Each contact can end in an
 * animator trigger, an event or both, and the loot event doubles as the trigger that other
 * components listen to. The unit being watched comes either from the player checker or from the
 * contacts themselves, and both sources go through OnPlayerChanged. Two flags are set once and not
 * cleared here: one ends the loot, the other ends the reactions to contacts.
 */
#include "VelmoraGame/World/Foliage/Foliage.h"

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"

namespace Velmora::Game {

void Foliage::Awake() {
    if (!animator)
        animator = GetComponentInChildren<Animator>(Inactive::Include);
    if (playerChecker)
        playerChecker->TargetChanged.Subscribe(this, &Foliage::OnPlayerChanged);
}

void Foliage::OnTriggerEnter2D(Collider2D& other) {
    if (slashed_)
        return;
    SceneObject& object = other.GetObject();
    // The contacts name the unit only when there is no checker; otherwise the two sources would
    // overwrite each other.
    if (!playerChecker)
        if (const auto unit = Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(object))
            OnPlayerChanged(unit);
    // An attack volume with a hit action adds one point of slash power and returns, so it does not
    // rustle the plant as well.
    if (const auto hitbox = object.GetComponent<CounterableHitbox>(); hitbox && hitbox->HasHitAction()) {
        TrySlash(1);
        return;
    }
    if (!other.IsTrigger())
        OnBumped();
}

// A dash may begin when the unit is already inside, which the enter callback alone would miss.
void Foliage::OnTriggerStay2D(Collider2D& /*other*/) {
    CheckDashing();
}

void Foliage::OnTriggerExit2D(Collider2D& other) {
    if (playerChecker || !unit_)
        return;
    // Other objects leaving the area must not clear the unit that is still being watched.
    if (Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(other.GetObject()) != unit_)
        return;
    unit_ = {};
    wasHitting_ = false;
}

void Foliage::OnPlayerChanged(Ref<ICountererUnit> unit) {
    unit_ = unit;
    if (unit_)
        CheckDashing();
    else
        wasHitting_ = false;
}

// Fires on the change from no counter to counter, not for as long as it lasts. Checks reading
// false, true, true, false, true call Hit twice, at the second and the fifth.
void Foliage::CheckDashing() {
    if (slashed_ || !unit_)
        return;
    const bool hitting = unit_->HasCounter();
    if (hitting && !wasHitting_)
        Hit();
    wasHitting_ = hitting;
}

void Foliage::Hit() {
    SetTrigger(hitTrigger);
    ResetTrigger(collisionTrigger);
    hitEvent.Invoke();
    TryDrop();
    if (shoveBackOnHit && unit_ && unit_->CanBeShoved())
        unit_->OnShovedBy(*this, shoveKnockback);
}

void Foliage::TryDrop() {
    if (dropTested_)
        return;
    // Set before the event is invoked, so a listener that calls TryDrop again cannot give the loot
    // twice.
    dropTested_ = true;
    lootedEvent.Invoke();
    SetTrigger(collectTrigger);
}

void Foliage::OnBumped() {
    SetTrigger(collisionTrigger);
}

void Foliage::TrySlash(std::int32_t power) {
    if (!canBeSlahed || slashed_)
        return;
    // Power adds up over calls. With slashHP 3 and a power of 1 each time, the first two calls
    // report a slash hit and the third cuts the plant; at the default of 1, the first call cuts
    // it.
    slashHits_ += power;
    if (slashHits_ < slashHP) {
        if (!slashHitTrigger.empty())
            SetTrigger(slashHitTrigger);
        slashHitEvent.Invoke();
        return;
    }
    slashed_ = true;
    // Clears the lesser reactions so that none left pending plays after the cut.
    ResetTrigger(collisionTrigger);
    ResetTrigger(slashHitTrigger);
    SetTrigger(slashTrigger);
    slashedEvent.Invoke();
}

void Foliage::SetTrigger(const std::string& name) const {
    if (animator && !name.empty())
        animator->SetTrigger(name);
}

void Foliage::ResetTrigger(const std::string& name) const {
    if (animator && !name.empty())
        animator->ResetTrigger(name);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Foliage;

VELMORA_TYPE(Foliage, MonoBehaviour) {
    type.Field("animator", &Foliage::animator);
    type.Field("collisionTrigger", &Foliage::collisionTrigger);
    type.Field("slashTrigger", &Foliage::slashTrigger);
    type.Field("slashHitTrigger", &Foliage::slashHitTrigger);
    type.Field("hitTrigger", &Foliage::hitTrigger);
    type.Field("collectTrigger", &Foliage::collectTrigger);
    type.Field("canBeSlahed", &Foliage::canBeSlahed);
    type.Field("slashHP", &Foliage::slashHP);
    type.Field("requiredSlashPower", &Foliage::requiredSlashPower);
    type.Field("playerChecker", &Foliage::playerChecker);
    type.Field("shoveBackOnHit", &Foliage::shoveBackOnHit);
    type.Field("shoveDistance", &Foliage::shoveDistance);
    type.Field("shoveKnockback", &Foliage::shoveKnockback);
    type.Field("slashedEvent", &Foliage::slashedEvent);
    type.Field("slashHitEvent", &Foliage::slashHitEvent);
    type.Field("hitEvent", &Foliage::hitEvent);
    type.Field("lootedEvent", &Foliage::lootedEvent);
    type.Method("TrySlash", &Foliage::TrySlash);
    type.Method("OnBumped", &Foliage::OnBumped);
    type.Method("TryDrop", &Foliage::TryDrop);
}
} // namespace Velmora
