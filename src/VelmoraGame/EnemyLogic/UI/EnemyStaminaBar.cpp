/*
 * Shows an enemy's endurance and remaining health on its bar and turns combat reports into the
 * bar's events. Start finds the owning enemy, subscribes to its hits, counters, stances and stun
 * changes, and sets the first look; without an owner the bar stays idle. Update feeds the meter
 * into fillValue_, whose change callback moves the main fill and starts or cancels the trailing
 * one. The hit and stun handlers share stunHandled_, so that a stun is not announced twice. Once
 * defeated_ is set, the fills and the hit, counter and stun-change handlers stop.
 */
#include "VelmoraGame/EnemyLogic/UI/EnemyStaminaBar.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyBarPreset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/UI/EnemyStaminaParticleScaler.h"

namespace Velmora::Game {

void EnemyStaminaBar::Start() {
    const Ref<Enemy> enemy = GetComponentInParent<Enemy>();
    owner_ = enemy && enemy->HasImpl() ? Ref<EnemyImpl>(enemy->Impl()) : Ref<EnemyImpl>();
    if (!owner_)
        return;
    particleScalers_ = GetObject().GetComponentsInChildren<EnemyStaminaParticleScaler>(Inactive::Include);
    EnemyBody& body = owner_->Body();
    stamina_ = body.enduranceStamina;
    owner_->TookEnduranceHit.Subscribe(this, &EnemyStaminaBar::OnEnduranceHit);
    owner_->TookCounterHit.Subscribe(this, &EnemyStaminaBar::OnCounterHit);
    owner_->StanceEntered.Subscribe(this, &EnemyStaminaBar::OnEnemyStanceChanged);
    if (stamina_)
        stamina_->StunChanged.Subscribe(this, &EnemyStaminaBar::OnStunChanged);
    // Recovery arrives by trigger id, the one that EnemyStunnedState::Recover fires, and not
    // through an event of the owner.
    if (body.idTriggerContext)
        body.idTriggerContext->Register(EnemyTriggerIds::StunRecoverEnd,
                                        Common::IdTriggerContext::Action(this, &EnemyStaminaBar::OnStunRecover));
    InitializeHealthIndicators();
    depletionTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    // The tracked value starts at 1 to match the full bars that ResetFill sets, so a meter that is
    // already lower shows as a loss on the first Update.
    fillValue_ = Basics::TrackedVariable<float>(1, {this, &EnemyStaminaBar::FillChanged});
    ResetFill();
    RefreshHealthCount();
    // A stance entered before the subscription above was not reported to this bar, so it is
    // applied by hand.
    if (const std::shared_ptr<EnemyStanceInstance>& stance = owner_->CurrentStance())
        OnEnemyStanceChanged(stance);
    else if (!owner_->LastStance())
        ShowFirstStanceAhead();
}

void EnemyStaminaBar::ShowFirstStanceAhead() {
    // An enemy held back before it starts, as an encounter holds the enemies that wait for its fight, has no stance
    // yet: its bar shows what the first stance will, whole.
    if (const EnemyStanceAsset* first = owner_->Configs().stance)
        SizeFor(*first);
    for (const Ref<Common::DiscreteBar>& indicator : healthIndicators)
        if (indicator)
            indicator->SetValue(owner_->StancesMaxHealth());
}

void EnemyStaminaBar::InitializeHealthIndicators() {
    for (const Ref<Common::DiscreteBar>& indicator : healthIndicators)
        if (indicator)
            indicator->Build(owner_->StancesCurrentHealth(), owner_->StancesMaxHealth());
}

void EnemyStaminaBar::ResetFill() {
    if (regularBar)
        regularBar->SetFillAmount(1);
    if (depletionBar)
        depletionBar->SetFillAmount(1);
}

void EnemyStaminaBar::RefreshHealthCount() {
    for (const Ref<Common::DiscreteBar>& indicator : healthIndicators)
        if (indicator)
            indicator->SetValue(owner_->StancesCurrentHealth());
}

void EnemyStaminaBar::OnEnemyStanceChanged(std::shared_ptr<EnemyStanceInstance> stance) {
    // A later stance comes from a counter, which has already refreshed the points.
    if (!owner_->LastStance())
        RefreshHealthCount();
    SizeFor(stance->Asset());
}

void EnemyStaminaBar::SizeFor(const EnemyStanceAsset& asset) {
    const EnemyBarPreset* preset = asset.staminaBarPreset;
    // Without a preset the bars and effects keep the size they had.
    if (!preset)
        return;
    const float alpha = preset->GetEnduranceAlpha(asset.enduranceStamina);
    // The width comes from the preset's curve, rounded to a whole number, so 87.6 becomes 88. The
    // effects get the endurance's alpha instead.
    const float width = float(RoundToInt(preset->barSizeCurve.Evaluate(asset.enduranceStamina)));
    for (const Ref<RectTransform>& bar : scalingBars)
        if (bar)
            bar->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    for (const Ref<EnemyStaminaParticleScaler>& scaler : particleScalers_)
        if (scaler)
            scaler->Setup(alpha);
}

float EnemyStaminaBar::MeterFill() const {
    // A missing meter or one in infinite mode reads as full; the ratio is taken only for an
    // ordinary meter.
    if (!stamina_ || stamina_->IsOnInfiniteMode())
        return 1;
    return stamina_->Current() / stamina_->Max();
}

void EnemyStaminaBar::Update() {
    if (defeated_ || !owner_)
        return;
    fillValue_ = MeterFill();
    if (depletionTimer_.Active())
        UpdateDeplete();
}

// On a loss the main fill drops at once and the trailing one stays behind: from 1 to 0.6, it keeps
// showing 1 while the timer restarts. On a gain both fills jump to the new value and any pending
// drain is cancelled.
void EnemyStaminaBar::FillChanged(float previous, float current) {
    if (regularBar)
        regularBar->SetFillAmount(current);
    if (!depletionBar)
        return;
    if (current < previous) {
        // The larger value wins, so a trailing fill still shrinking from an earlier loss is not
        // cut short: at 0.8 with a new fill of 0.5, it stays at 0.8. Restarting the timer then
        // holds it there for the full delay again, so quick hits drain as one.
        depletionBar->SetFillAmount(std::max(depletionBar->fillAmount, current));
        depletionTimer_.Restart();
    } else {
        depletionTimer_.ClearAndStop();
        depletionBar->SetFillAmount(current);
    }
}

void EnemyStaminaBar::UpdateDeplete() {
    if (!depletionBar)
        return;
    float fill = depletionBar->fillAmount;
    // With the default values the trailing fill waits 0.2 seconds and then shrinks by 1 per
    // second, so going from 1 to a meter of 0.6 takes about 0.4 seconds more.
    if (depletionTimer_.ElapsedSeconds() > depleteDelay) {
        fill -= Time::Delta() * depleteSpeed;
        // A step may overshoot: at 0.58 over a meter of 0.6, the fill is set back to 0.6 and the
        // timer stops, which ends these updates until the next loss.
        if (MeterFill() > fill) {
            depletionTimer_.ClearAndStop();
            fill = MeterFill();
        }
    }
    depletionBar->SetFillAmount(fill);
}

void EnemyStaminaBar::OnEnduranceHit(std::shared_ptr<EnemyEnduranceHitEventContext> report) {
    if (defeated_)
        return;
    // A hit on an enemy that is already stunned fires no event unless it is itself reported as the
    // stun hit. Among ordinary hits, critical goes before strong.
    if (report->isStunHit) {
        (report->isCritical ? StunHitCriticalEvent : StunHitRegularEvent).Invoke();
        // AnnounceForcedStun reads this, and would otherwise announce the same stun a second time.
        stunHandled_ = true;
    } else if (!stamina_ || !stamina_->IsStunned()) {
        (report->isCritical ? HitCriticalEvent : report->isStrongHit ? HitStrongEvent : HitRegularEvent).Invoke();
    }
}

void EnemyStaminaBar::OnStunChanged(bool stunned) {
    if (defeated_)
        return;
    // The frame's wait lets the hit report for this stun arrive and set stunHandled_, whichever of
    // the two events comes first.
    if (stunned)
        RilletTools::Wait::OneFrameThenDo({this, &EnemyStaminaBar::AnnounceForcedStun});
    else
        stunHandled_ = false;
}

void EnemyStaminaBar::AnnounceForcedStun() {
    // A stun that no hit announced (a forced stun) still shows as one.
    if (!stunHandled_ && !defeated_)
        StunHitRegularEvent.Invoke();
}

void EnemyStaminaBar::OnCounterHit(std::shared_ptr<EnemyCounterHitEventContext> report) {
    if (defeated_)
        return;
    (report->isFromStun ? CounterFromStunEvent : CounterRegularEvent).Invoke();
    if (report->isDefeat)
        OnDefeat();
    // This runs after a defeat as well, since defeated_ turns away only later reports, so the
    // points still take in the final counter.
    RefreshHealthCount();
}

void EnemyStaminaBar::OnStunRecover() {
    StunRecoverEvent.Invoke();
}

void EnemyStaminaBar::OnDefeat() {
    DefeatedEvent.Invoke();
    if (animator)
        animator->SetBool("defeated", true);
    defeated_ = true;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyStaminaBar;

VELMORA_TYPE(EnemyStaminaBar, MonoBehaviour) {
    type.Field("regularBar", &EnemyStaminaBar::regularBar);
    type.Field("depletionBar", &EnemyStaminaBar::depletionBar);
    type.Field("healthIndicators", &EnemyStaminaBar::healthIndicators);
    type.Field("animator", &EnemyStaminaBar::animator);
    type.Field("scalingBars", &EnemyStaminaBar::scalingBars);
    type.Field("depleteDelay", &EnemyStaminaBar::depleteDelay);
    type.Field("depleteSpeed", &EnemyStaminaBar::depleteSpeed);
    type.Field("StunRecoverEvent", &EnemyStaminaBar::StunRecoverEvent);
    type.Field("CounterRegularEvent", &EnemyStaminaBar::CounterRegularEvent);
    type.Field("CounterFromStunEvent", &EnemyStaminaBar::CounterFromStunEvent);
    type.Field("HitRegularEvent", &EnemyStaminaBar::HitRegularEvent);
    type.Field("HitStrongEvent", &EnemyStaminaBar::HitStrongEvent);
    type.Field("HitCriticalEvent", &EnemyStaminaBar::HitCriticalEvent);
    type.Field("StunHitRegularEvent", &EnemyStaminaBar::StunHitRegularEvent);
    type.Field("StunHitCriticalEvent", &EnemyStaminaBar::StunHitCriticalEvent);
    type.Field("DefeatedEvent", &EnemyStaminaBar::DefeatedEvent);
}
} // namespace Velmora
