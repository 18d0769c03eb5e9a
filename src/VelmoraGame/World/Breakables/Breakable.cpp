/*
 * Breaks props when a touching unit has its counter active. Trigger and collision callbacks both
 * lead to OnContact, which remembers the unit, tests it at once and reports a bump for solid
 * colliders; Update repeats the test while the unit stays. TryBreak raises BrokenEvent and ends in
 * SetToBroken, which can also be called alone. The listener merges the BrokenEvents of several
 * breakables into one event.
 */
#include "VelmoraGame/World/Breakables/Breakable.h"

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <algorithm>

namespace Velmora::Game {

void CountererContact::Enter(Collider2D& other) {
    // A collider without a unit leaves the remembered one in place; another unit replaces it.
    if (const Ref<ICountererUnit> unit = Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(other))
        unit_ = unit;
}

bool CountererContact::Exit(Collider2D& other) {
    // The empty check is needed: with nothing remembered, a collider without a unit would compare
    // equal and count as an exit.
    if (!unit_ || Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(other) != unit_)
        return false;
    unit_ = {};
    return true;
}

bool CountererContact::HasCounteringUnit() const {
    return unit_ && unit_->HasCounter();
}

void Breakable::Start() {
    // Solid colliders only, so triggers stay enabled after a break.
    for (const Ref<Collider2D>& collider : GetObject().GetComponentsInChildren<Collider2D>(Inactive::Skip))
        if (!collider->IsTrigger())
            colliders_.push_back(collider);
}

void Breakable::Update() {
    // A unit may activate its counter after it has touched the prop, when no new enter callback
    // comes.
    BreakIfCountered();
}

void Breakable::OnTriggerEnter2D(Collider2D& other) {
    OnContact(other);
}

void Breakable::OnTriggerExit2D(Collider2D& other) {
    unit_.Exit(other);
}

void Breakable::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.collider)
        OnContact(*collision.collider);
}

void Breakable::OnCollisionExit2D(const Collision2D& collision) {
    if (collision.collider)
        unit_.Exit(*collision.collider);
}

void Breakable::OnContact(Collider2D& other) {
    unit_.Enter(other);
    BreakIfCountered();
    if (!other.IsTrigger())
        OnBumped();
}

void Breakable::BreakIfCountered() {
    if (!broken_ && unit_.HasCounteringUnit())
        TryBreak();
}

void Breakable::TryBreak() {
    if (broken_)
        return;
    BrokenEvent.Invoke();
    SetToBroken();
}

void Breakable::SetToBroken() {
    // Not guarded by `broken_`, so a repeated call raises this event again.
    SetToBrokenEvent.Invoke();
    broken_ = true;
    if (!disableCollidersOnBreak)
        return;
    for (const Ref<Collider2D>& collider : colliders_)
        if (collider)
            collider->SetEnabled(false);
}

void Breakable::OnBumped() {
    bumpEvent.Invoke();
}

void BreakableItemListener::Start() {
    // Children already in `items` are skipped, or they would be subscribed twice and raise OnBreak
    // twice: with A listed and A and B below, the list becomes A, B.
    if (listenToChildren)
        for (const Ref<Breakable>& child : GetObject().GetComponentsInChildren<Breakable>(Inactive::Skip))
            if (std::find(items.begin(), items.end(), child) == items.end())
                items.push_back(child);
    for (const Ref<Breakable>& item : items)
        if (item)
            item->BrokenEvent.Subscribe(this, [this] { OnBreak.Invoke(); });
}

} // namespace Velmora::Game

namespace Velmora {

using Game::Breakable;
using Game::BreakableItemListener;

VELMORA_TYPE(Breakable, MonoBehaviour) {
    type.Field("disableCollidersOnBreak", &Breakable::disableCollidersOnBreak);
    type.Field("SetToBrokenEvent", &Breakable::SetToBrokenEvent);
    type.Field("BrokenEvent", &Breakable::BrokenEvent);
    type.Field("bumpEvent", &Breakable::bumpEvent);
    type.Method("TryBreak", &Breakable::TryBreak);
    type.Method("SetToBroken", &Breakable::SetToBroken);
    type.Method("OnBumped", &Breakable::OnBumped);
}

VELMORA_TYPE(BreakableItemListener, MonoBehaviour) {
    type.Field("listenToChildren", &BreakableItemListener::listenToChildren);
    type.Field("items", &BreakableItemListener::items);
    type.Field("OnBreak", &BreakableItemListener::OnBreak);
}

} // namespace Velmora
