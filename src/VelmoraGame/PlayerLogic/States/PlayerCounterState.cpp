/*
 * Turns an attack caught by the dash into rewards, a disarm animation and the finishing of each
 * counter. Begin pays for the first counter and aims the body, and later ones join through
 * OnCountered and are paid on arrival. The keyframe is the turning point: it finishes the counters
 * gathered so far, while those arriving afterwards are finished one frame later. Tick stops the
 * leftover dash slide and leaves the state once the end trigger has been seen. If the state is
 * left before the keyframe, End runs it, so paid counters are still finished.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerCounterState.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {

namespace {
constexpr const char* DisarmAnimation = "disarm";
constexpr const char* DisarmReverseAnimation = "disarm-reverse";
constexpr const char* KeyframePartial = "counter-kf-partial";
constexpr const char* KeyframePerfect = "counter-kf-perfect";
constexpr const char* KeyframeRegular = "counter-kf-regular";
/// Shorter aims count as none.
constexpr float MinAimLength = 1e-5f;
/// Below this product of lengths two directions have no angle.
constexpr float MinLengthProduct = 1e-15f;
constexpr float RadiansToDegrees = 57.29578f;
constexpr float OppositeDegrees = 180;

void Recover(const Ref<Stamina>& meter, float amount) {
    if (meter)
        meter->Recover(amount);
}

// Without stats, or without this stat, the base amount is paid unchanged.
float EnergyFill(PlayerBody& body, float base) {
    if (!body.stats || !body.stats->HasStat(PlayerStatIds::EnergyHitFillModifier))
        return base;
    return body.stats->GetStat(PlayerStatIds::EnergyHitFillModifier).ApplyAsModifiers(base);
}

/// Degrees between two directions, 0 when either has no length.
float AngleBetween(Vec2 a, Vec2 b) {
    // Dividing the dot product by both lengths leaves the cosine. For (2, 0) and (0, 3) that is 0
    // / 6, whose arc cosine is about 1.5708 radians, or 90 degrees.
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < MinLengthProduct)
        return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}
} // namespace

// The list starts with this one context, which is why FirstCounter may read the front without
// checking for an empty list.
PlayerCounterState::PlayerCounterState(std::shared_ptr<CounterContext> context, DashTagSet tags, float remainingDash)
    : remainingDash_(remainingDash), counters_{std::move(context)}, tags_(std::move(tags)) {
    if (remainingDash_ > 0)
        Log::Info("Counter Dash {}", remainingDash_);
}

void PlayerCounterState::Begin() {
    if (Body().idTrigger)
        Body().idTrigger->Register(CounterEndTrigger, Callback<>{this, &PlayerCounterState::OnCounterEnd});
    // The body's velocity is left alone here: a slide simply goes on with what the dash set, until
    // Tick stops it.
    dashing_ = remainingDash_ > 0;
    PayOut(*FirstCounter());
    AimAndAnimate();
}

void PlayerCounterState::PayOut(const CounterContext& context) {
    PlayerBody& body = Body();
    const PlayerConfigs& configs = Player().Configs();
    body.FireTrigger(PlayerTriggerIds::CounterAny);
    // The order of these cases decides the reward. Partial outranks everything and pays stamina
    // only; a projectile or stun hitbox is then settled before critical is looked at, so a
    // critical counter of a projectile brings neither the perfect trigger nor energy.
    if (context.partial) {
        body.FireTrigger(PlayerTriggerIds::CounterPartial);
        Recover(body.stamina, configs.staminaHitFill);
        body.triggers.DashHitPartial.Invoke();
        return;
    }
    const CounterableHitbox* hitbox = context.hitbox.Get();
    if (hitbox && hitbox->IsProjectile()) {
        body.FireTrigger(PlayerTriggerIds::CounterProjectile);
        const Common::FlagVariable* maxRecover = configs.projectileMaxStaminaRecoverVariable;
        // A missing variable counts as a flag that is down, so the ordinary fill is paid.
        if (maxRecover && maxRecover->IsUp()) {
            if (body.stamina)
                body.stamina->RecoverToMax();
        } else {
            Recover(body.stamina, configs.staminaHitFill);
        }
        body.triggers.DashHit.Invoke();
    } else if (hitbox && hitbox->isStunHitbox) {
        body.FireTrigger(PlayerTriggerIds::CounterRegular);
        Recover(body.stamina, configs.staminaHitFill);
        // The stun fill is paid as configured, without the energy modifier that the regular and
        // perfect fills go through.
        Recover(body.energy, configs.energyHitFillStun);
        body.triggers.DashHit.Invoke();
    } else if (context.critical) {
        body.FireTrigger(PlayerTriggerIds::CounterPerfect);
        if (body.stamina)
            body.stamina->RecoverToMax();
        Recover(body.energy, EnergyFill(body, configs.energyHitFillPerfect));
        body.triggers.DashHitPerfect.Invoke();
    } else {
        body.FireTrigger(PlayerTriggerIds::CounterRegular);
        Recover(body.stamina, configs.staminaHitFill);
        Recover(body.energy, EnergyFill(body, configs.energyHitFill));
        body.triggers.DashHit.Invoke();
    }
}

void PlayerCounterState::AimAndAnimate() {
    PlayerBody& body = Body();
    const CounterContext& first = *FirstCounter();
    // Aims at the hitbox if it asks for that, else at the countered unit, else at the body itself,
    // which yields a zero aim.
    Vec3 target = body.Position();
    if (first.hitbox && first.hitbox->overrideOwnerPivotForAnimation)
        target = first.hitbox->Position();
    else if (first.counteredUnit)
        target = first.counteredUnit->Transform().Position();
    const Vec3 offset = target - body.Position();
    const float length = glm::length(offset);
    // An offset of (3, 4, 0) has length 5 and gives the aim (0.6, 0.8).
    const Vec2 aim = length > MinAimLength ? Vec2(offset) / length : Vec2(0);
    const bool flipped = AngleBetween(aim, body.LookVector()) < OppositeDegrees;
    body.SetLookVector(aim);
    body.UpdateBodyFlip();
    if (body.baseRotationPivot)
        body.baseRotationPivot->rotationTarget = 0.0f;
    // A state that left this one in the meantime keeps its own animation.
    RilletTools::Wait::OneFrameThenDo({body, [self = SharedAs<PlayerCounterState>(), flipped] {
                                           if (self->IsActive() && self->Body().animator)
                                               self->Body().animator->Play(flipped ? DisarmReverseAnimation
                                                                                   : DisarmAnimation);
                                       }});
}

void PlayerCounterState::Tick() {
    // With 0.12 seconds of dash left, the body slides until the first tick past 0.12 and is then
    // stopped once. Clearing the flag keeps later ticks from touching the velocity again.
    if (dashing_ && TimeInState() > remainingDash_) {
        if (Body().rb)
            Body().rb->SetVelocity(Vec2(0));
        dashing_ = false;
    }
    // The end trigger only sets a flag, and the exit happens here in the tick. Between the two,
    // IsCounterActive already returns false.
    if (counterEnded_)
        ResetState();
}

void PlayerCounterState::OnCountered(const std::shared_ptr<CounterContext>& context) {
    PayOut(*context);
    counters_.push_back(context);
    // Before the keyframe, being in the list is enough, as the keyframe will finish it. After it,
    // nothing else would, so the finish is scheduled here.
    if (!firedKeyframe_)
        return;
    RilletTools::Wait::OneFrameThenDo(
        {Body(), [self = SharedAs<PlayerCounterState>(), context] { self->Finish(context); }});
}

void PlayerCounterState::OnCounterKeyframe() {
    // Raised before any counter is finished, so that one arriving during the loop below takes the
    // delayed path in OnCountered instead of being left out.
    firedKeyframe_ = true;
    PlayerBody& body = Body();
    // One matching counter is enough to choose the keyframe for the whole group, with partial
    // checked first: a regular, a critical and a partial counter together fire the partial one.
    const auto any = [&](bool CounterContext::*flag) {
        return std::any_of(counters_.begin(), counters_.end(), [&](const auto& counter) { return (*counter).*flag; });
    };
    if (any(&CounterContext::partial)) {
        body.FireTrigger(KeyframePartial);
        body.triggers.PartialDashKeyframe.Invoke();
    } else if (any(&CounterContext::critical)) {
        body.FireTrigger(KeyframePerfect);
        body.triggers.PerfectDashHitKeyframe.Invoke();
    } else {
        body.FireTrigger(KeyframeRegular);
        body.triggers.DashHitKeyframe.Invoke();
    }
    // A finish may start more counters; those taken now wait for the next frame.
    const std::vector<std::shared_ptr<CounterContext>> taken = counters_;
    for (const std::shared_ptr<CounterContext>& counter : taken)
        Finish(counter);
}

void PlayerCounterState::Finish(const std::shared_ptr<CounterContext>& context) {
    context->FinishCounter();
    Player().OnCounterFinished(context);
}

void PlayerCounterState::End() {
    if (Body().idTrigger)
        Body().idTrigger->Remove(CounterEndTrigger, Callback<>{this, &PlayerCounterState::OnCounterEnd});
    // Counters still waiting for the keyframe are finished on the way out. The flag keeps this
    // from repeating after a keyframe that did fire.
    if (!firedKeyframe_)
        OnCounterKeyframe();
}

} // namespace Velmora::Game
