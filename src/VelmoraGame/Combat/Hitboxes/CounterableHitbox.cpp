/*
 * Decides what a touch between an attack volume and a countering unit becomes, and carries it out.
 * OnTriggered filters the touch, then passes it to OnCounterHitBy, to the target's block or to
 * OnHitUnit. The flags tookCounter_ and hasHit_ remember what has happened, and a partner volume
 * sees them through ActionSpent. Enabling clears both, so an attack that reuses the volume must
 * switch it off and on again.
 */
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"

#include "Common/Utils/StringExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/HitEffects/HitEffect.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"

#include <fmt/format.h>
#include <iterator>

namespace Velmora::Game {

namespace {

constexpr Color HitboxLogColor{1, 0, 1, 1};

/// A line of the hitbox log, in its colour. Hitboxes switch on and off all through a fight, so the line is formatted
/// once, on the stack, and not at all while the log is off; the colour is written out once.
template <class... Args>
void LogLine(fmt::format_string<Args...> format, Args&&... args) {
    if (!Log::IsEnabled())
        return;
    // Built when the first line is logged, once for each set of argument types, since this is a
    // template.
    static const std::string colour = Common::ToHexRgb(HitboxLogColor);
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Log::Info("<color=#{}>{}</color>", colour, fmt::string_view(line.data(), line.size()));
}

} // namespace

// Counter actions are gathered once, from this object alone, so one added after waking is not
// called.
void CounterableHitbox::OnAwake() {
    owner_ = GetComponentInParent<ICounterableUnit>();
    counterActions_ = GetObject().GetComponents<ICounterAction>();
}

void CounterableHitbox::OnEnable() {
    LogLine("Enabled hitbox {} - {}", Name(), Time::Frame());
    LogLine("Took Counter Reset - ({})- {}", Name(), Time::Frame());
    tookCounter_ = false;
    hasHit_ = false;
}

void CounterableHitbox::OnDisable() {
    LogLine("Disabled hitbox {}- {}", Name(), Time::Frame());
}

Vec3 CounterableHitbox::CenterPosition() const {
    return centerPivot ? centerPivot->Position() : Position();
}

bool CounterableHitbox::IsProjectile() const {
    return owner_ && owner_->IsProjectile();
}

// The flags keep their values after a disable, so the active test is what stops a switched-off
// volume from blocking its partner.
bool CounterableHitbox::ActionSpent() const {
    return IsActiveAndEnabled() && (tookCounter_ || (hasHit_ && !disableMultiHit));
}

Vec3 CounterableHitbox::GetDirectionTo(Vec3 target) const {
    if (owner_)
        return owner_->GetDirectionTo(target);
    return target - Position();
}

void CounterableHitbox::OnTriggered(const Ref<ICountererUnit>& target) {
    if (!IsActiveAndEnabled() || !owner_ || owner_->AttacksDisabled() || tookCounter_ || !target)
        return;
    if (jointHitbox && jointHitbox->ActionSpent()) {
        LogLine("Hitbox Hit in ({})  ignored from joint hitbox {}- {}", Name(), jointHitbox->Name(), Time::Frame());
        return;
    }
    // This comes before the counter branch, so after its one hit such a volume can no longer be
    // countered either.
    if (hasHit_ && disableMultiHit)
        return;
    LogLine("Hitbox Triggered ({})- {}", Name(), Time::Frame());

    // A target with a counter does not fall through to the hit below, even when its dash lacks the
    // tag and there is no fallback. The fallback volume runs this whole test for itself, so it
    // must be active and have an owner too.
    if (target->HasCounter() && HasAction(TakeCounter)) {
        // Critical is asked of the player only inside the critical window.
        const bool critical = isOnCriticalFrame && target->IsCriticalEnabled();
        if (dashTagRequirement.empty() || target->HasCounterTag(dashTagRequirement))
            OnCounterHitBy(*target, critical);
        else if (fallbackCounter)
            fallbackCounter->OnTriggered(target);
        return;
    }
    if (!HasAction(Hit))
        return;
    // Set before block and invulnerability are looked at, so a blocked touch, or one on an
    // invulnerable target, also uses up a volume that has disableMultiHit.
    hasHit_ = true;
    if (target->HasBlock())
        target->OnBlocked(*this, *owner_);
    else
        OnHitUnit(*target);
}

void CounterableHitbox::OnCounterHitBy(ICountererUnit& target, bool critical) {
    // Set before any outside call, so that a touch raised again from inside one is turned away by
    // OnTriggered. A failed counter sets it too.
    tookCounter_ = true;
    // The copy keeps one owner for the whole exchange, even if SetOwner is called during it.
    const Ref<ICounterableUnit> owner = owner_;
    std::shared_ptr<CounterContext> context = owner->OnCounterHitBy(target, critical);
    context->counteredUnit = owner;
    context->countererUnit = Ref<ICountererUnit>(target);
    context->hitbox = Ref<CounterableHitbox>(this);
    target.OnHitCounter(context);
    OnCounterEvent.Invoke();
    for (const Ref<ICounterAction>& action : counterActions_)
        if (action)
            action->OnCounter(context);
}

void CounterableHitbox::OnHitUnit(ICountererUnit& target) {
    if (target.IsInvulnerable())
        return;
    // Tells only that the volume deals damage: it stays true when the target has no Health. With
    // hitDamage 0 the hit still reaches OnHitBy, the events and the effects.
    const bool tookDamage = hitDamage > 0;
    if (tookDamage)
        if (const Ref<Health> health = target.Get<Health>())
            health->TakeDamage(hitDamage);
    const Ref<ICounterableUnit> owner = owner_;
    target.OnHitBy(*this, *owner, tookDamage);
    // Tested again because the target's reaction to the hit may have removed the owner.
    if (owner)
        owner->OnHit(target);
    OnHitEvent.Invoke();
    SceneObject& hitObject = target.GetSceneObject();
    for (HitEffect* effect : effects)
        if (effect)
            effect->OnHit(hitObject);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CounterableHitbox;

VELMORA_TYPE(CounterableHitbox, MonoBehaviour) {
    type.Field("id", &CounterableHitbox::id);
    type.Field("actions", &CounterableHitbox::actions);
    type.Field("effectsTag", &CounterableHitbox::effectsTag);
    type.Field("isOnCriticalFrame", &CounterableHitbox::isOnCriticalFrame);
    type.Field("overrideOwnerPivotForAnimation", &CounterableHitbox::overrideOwnerPivotForAnimation);
    type.Field("isLoosePart", &CounterableHitbox::isLoosePart);
    type.Field("isStunHitbox", &CounterableHitbox::isStunHitbox);
    type.Field("disableMultiHit", &CounterableHitbox::disableMultiHit);
    type.Field("dashTagRequirement", &CounterableHitbox::dashTagRequirement);
    type.Field("fallbackCounter", &CounterableHitbox::fallbackCounter);
    type.Field("jointHitbox", &CounterableHitbox::jointHitbox);
    type.Field("centerPivot", &CounterableHitbox::centerPivot);
    type.Field("hitDamage", &CounterableHitbox::hitDamage);
    type.Field("knockbackOverride", &CounterableHitbox::knockbackOverride);
    type.Field("OnHitEvent", &CounterableHitbox::OnHitEvent);
    type.Field("OnCounterEvent", &CounterableHitbox::OnCounterEvent);
    type.Field("effects", &CounterableHitbox::effects);
}
} // namespace Velmora
