/*
 * Runs one enemy by holding its target, stance and facing and by passing hits, stuns and notices
 * to the current state of its state machine, which decides the outcome. Setup must come first,
 * because it builds the machine and the stagger calculator that Init and Update rely on. Init then
 * sets the target, starts the first stance and resets the state. Update runs the state, then feeds
 * the seeker's movement and look into tracked variables, whose change callbacks notify the state
 * or mirror the body. StartStance loads a stance's values into the endurance meter, and
 * TriggerDefeated leaves the stance and raises the defeat events.
 */
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyStaggerArmorCalculator.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolPattern.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolSpot.h"
#include "VelmoraGame/EnemyLogic/Patrol/SimplePatrolSpot.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyStateMachine.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include <cmath>

namespace Velmora::Game {
namespace {

constexpr const char* RegenMultiplierStat = "EnemyRegenMultiplier";
constexpr const char* RegenOnHitMultiplierStat = "EnemyRegenOnHitMultiplier";
/// Below this squared speed the seeker counts as standing.
constexpr float MovingSquaredSpeed = 0.01f;

// Null when the body has no seeker, so callers test the result before using it.
Common::FlockingSeeker2D* SeekerOf(const EnemyBody& body) {
    return body.seeker.Get();
}

} // namespace

EnemyImpl::EnemyImpl(Enemy& facade, const EnemyConfig& configs, EnemyBody& body)
    : facade_(facade), configs_(configs), body_(body) {}

// Defaulted here and not in the header, because destroying the `unique_ptr` members needs the full
// types of the state machine and the stagger calculator, which the header only forward-declares.
EnemyImpl::~EnemyImpl() = default;

Enemy& EnemyImpl::Facade() const {
    return *facade_;
}

Ref<ICounterableUnit> EnemyImpl::CounterableImpl() const {
    return Ref<ICounterableUnit>(facade_);
}

EnemyBody& EnemyImpl::Body() const {
    return *body_;
}

SceneObject& EnemyImpl::BodyObject() const {
    return body_->GetObject();
}

// Returns a reference to the machine's own pointer, which a transition can replace. Code that
// calls into the state goes through State() instead.
const std::shared_ptr<EnemyState>& EnemyImpl::CurrentState() const {
    if (!stateMachine_)
        throw InvalidOperationError("{} has not been set up", facade_->GetObject().Name());
    return stateMachine_->CurrentState();
}

// Returning by value copies the `shared_ptr`. If the called state method switches to another
// state, the copy keeps the old state alive until that method has returned; through the bare
// reference, the object could be destroyed while its own code still runs.
std::shared_ptr<EnemyState> EnemyImpl::State() const {
    return CurrentState();
}

// The order matters: the patrol route, blackboard and AI context exist before the machine begins,
// and the combat manager is fetched before the combat variable whose callback uses it.
void EnemyImpl::Setup() {
    SetupPatrolPoints();
    if (body_->animationPlayer)
        body_->animationPlayer->Init();
    Blackboard = std::make_shared<Velmora::Blackboard>();
    AIContext = EnemyAIContext::From(*this);
    if (body_->playerChecker)
        body_->playerChecker->TargetChanged.Subscribe(this, &EnemyImpl::SetTarget);
    if (body_->dialogueCharacter)
        body_->dialogueCharacter->AnimationFinished.Subscribe(this, &EnemyImpl::OnDialogueAnimationFinished);
    if (body_->enduranceStamina)
        body_->enduranceStamina->StunChanged.Subscribe(this, &EnemyImpl::OnStunChanged);
    combatManager_ = CombatManager::Instance();
    ActionQueueActor = BodyObject().AddComponent<Common::ActionQueueActor>();
    ActionQueueActor->RegisterActorObject(this);
    stateMachine_ = std::make_unique<EnemyStateMachine>();
    stateMachine_->Begin(this);
    BTdebugger = BodyObject().AddComponent<BehaviourTreeDebugger>();
    // The starting side is read from the sign of the x scale, and `baseScale_` below keeps only
    // its size. An x scale of -1.5 gives flipped = true and a base of 1.5, so later flips write
    // -1.5 or 1.5 and the body keeps its width.
    isFlippedVar_ =
        Basics::TrackedVariable<bool>(BodyObject().LocalScale().x <= 0, {this, &EnemyImpl::OnSpriteFlipChange});
    isMoving_ = Basics::TrackedVariable<bool>(false, {this, &EnemyImpl::OnIsMovingChanged});
    hasTarget_ = Basics::TrackedVariable<bool>(false, {this, &EnemyImpl::OnHasTargetChanged});
    isInCombat_ = Basics::TrackedVariable<bool>(false, {this, &EnemyImpl::OnIsInCombatChanged});
    radialMoveDirection_ = Basics::TrackedVariable<int>(0, {this, &EnemyImpl::OnMoveDirectionChanged});
    baseScale_ = std::abs(BodyObject().LocalScale().x);
    aliveTimer_ = Common::Stopwatch::CreateAndStart();
    kiCriticalWindow_ = Common::Stopwatch::CreateStopped();
    staggerCalculator_ = std::make_unique<EnemyStaggerArmorCalculator>(*this);
    kiCounterEnabled_ = body_->kiCounterEnabledFlag;
}

// A pattern is looked for on inactive objects too. Once one is found its spots are the whole
// route, even when it has none; the single start spot is used only when there is no pattern.
void EnemyImpl::SetupPatrolPoints() {
    PatrolPoints.clear();
    if (const Ref<PatrolPattern> pattern = BodyObject().GetComponentInChildren<PatrolPattern>(Inactive::Include)) {
        for (const Ref<PatrolSpot>& spot : pattern->spots)
            PatrolPoints.emplace_back(spot);
        return;
    }
    auto start = std::make_shared<SimplePatrolSpot>(BodyObject().Position(), 0.0f);
    PatrolPoints.emplace_back(Ref<SimplePatrolSpot>(start.get()));
    // The route holds just a Ref made from a raw pointer, so this member has to own the spot;
    // otherwise it would be destroyed when the function returns.
    startSpot_ = std::move(start);
}

// Target and stance are set before the state reset, so that the state chosen by the reset already
// finds both. `initialized_` tells OnCleanup that there may be a subscription to undo.
void EnemyImpl::Init() {
    initialized_ = true;
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>(); player && player->HasImpl())
        controlSubscription_ = player->Impl().HasControlChanged.Subscribe(this, &EnemyImpl::OnPlayerHasControlChanged);
    SetTarget(body_->playerChecker ? body_->playerChecker->Target() : Ref<ICountererUnit>());
    if (configs_.stance)
        StartStance(*configs_.stance);
    State()->DoStateReset();
    // State() is asked again because the reset may have changed the state. `Spawned` has to be set
    // before Init for this notice to be sent.
    if (Spawned)
        State()->OnSpawnedByEncounter();
}

void EnemyImpl::Update() {
    State()->Update();
    if (const Common::FlockingSeeker2D* seeker = SeekerOf(*body_)) {
        const Vec2 velocity = seeker->Velocity();
        // Squares are compared, which saves a square root: a speed of 0.2 gives 0.04 and counts as
        // moving, while 0.05 gives 0.0025 and counts as standing.
        isMoving_ = glm::dot(velocity, velocity) > MovingSquaredSpeed;
        // Starts at 0 in Setup and is 1 or -1 from here on; a radial velocity of exactly 0 counts
        // as 1.
        radialMoveDirection_ = seeker->RadialVelocity() >= 0 ? 1 : -1;
    }
    staggerCalculator_->Update();
    if (!directionLocked_)
        UpdateFlip();
}

std::shared_ptr<EnemyEnduranceHitEventContext> EnemyImpl::OnEnduranceHit(const Ref<KiAttackHitbox>& hitter) {
    return State()->OnEnduranceHit(hitter);
}

// The state judges the counter first, and the callbacks run afterwards whatever context it
// returns. The specific callback comes before the general one.
std::shared_ptr<CounterContext> EnemyImpl::OnCounteredBy(ICountererUnit& target, bool isCriticalFrame) {
    std::shared_ptr<CounterContext> context = State()->OnCounteredBy(target, isCriticalFrame);
    EnemyBody::Callbacks& callbacks = body_->callbacks;
    (isCriticalFrame ? callbacks.perfectCounter : callbacks.normalCounter).Invoke();
    callbacks.anyCounter.Invoke();
    return context;
}

void EnemyImpl::OnHit(ICountererUnit& target) {
    State()->OnAttackHit(target);
    body_->callbacks.hitUnit.Invoke();
    HealEnduranceOnHit();
}

// Does nothing without a stance or a meter, or while stunned, so landing a hit can't refill the
// meter during a stun. A heal of 4 with a multiplier of 1.5 recovers 6; without a multiplier the
// heal is used as it is.
void EnemyImpl::HealEnduranceOnHit() {
    const Ref<Stamina>& endurance = body_->enduranceStamina;
    if (!currentStance_ || !endurance || endurance->IsStunned())
        return;
    const float heal = currentStance_->Asset().onHitEnduranceHeal;
    if (heal > 0)
        endurance->Recover(heal * (regenOnHitVar_ ? regenOnHitVar_->Value() : 1.0f));
}

void EnemyImpl::TryStagger(int power, float duration) {
    State()->TryStagger(power, duration);
}

void EnemyImpl::TryKnockback(int power, Vec2 direction, float distance, float stunDuration,
                             std::optional<float> speedOverride) {
    State()->TryKnockback(power, direction, distance, stunDuration, speedOverride);
}

void EnemyImpl::Stun() {
    State()->ForceStun();
}

void EnemyImpl::Defeat() {
    State()->Defeat();
}

void EnemyImpl::MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                       std::string animation) {
    State()->DoDialogueMoveTo(target, std::move(callback), speed, flip, std::move(animation));
}

void EnemyImpl::OnActionFinished() {
    State()->OnCombatActionFinished();
}

void EnemyImpl::OnStunChanged(bool stunned) {
    State()->OnStunChanged(stunned);
}

void EnemyImpl::OnPlayerHasControlChanged(bool hasControl) {
    State()->OnPlayerHasControlChanged(hasControl);
}

void EnemyImpl::OnDialogueAnimationFinished() {
    State()->OnDialogueAnimationFinished();
}

// The object can be destroyed before Setup has built the machine, and State() would throw then.
void EnemyImpl::OnDestroy() {
    if (stateMachine_)
        State()->OnObjectDestroy();
}

// Clearing the target leaves `lastValidTarget_` as it was, so the last opponent can still be asked
// for. The state is told on each call, even when the unit is the same as before.
void EnemyImpl::SetTarget(Ref<ICountererUnit> unit) {
    target_ = unit;
    if (!unit.IsAbsent())
        lastValidTarget_ = unit;
    State()->OnTargetUpdated();
    RefreshHasTargetVar();
}

bool EnemyImpl::IsTargetAlive() const {
    const ICountererUnit* target = target_.Get();
    return target && target->IsUnitAlive();
}

bool EnemyImpl::IsTargetValid() const {
    const ICountererUnit* target = target_.Get();
    // Both without an encounter counts as the same fight.
    return target && target->IsUnitAlive() && target->IsUnitEnabled() && target->ActiveEncounter() == Encounter;
}

// Asks the checker directly and not `target_`, so a target set by other means does not count here.
bool EnemyImpl::HasPlayerInRange() const {
    const Ref<PlayerChecker>& checker = body_->playerChecker;
    const ICountererUnit* target = checker ? checker->Target().Get() : nullptr;
    return target && target->IsUnitAlive();
}

// The old stance is told it is being left before the new one is built, and `lastStance_` keeps it
// alive for the stagger calculator and for later questions. On the first stance `lastStance_` is
// null.
void EnemyImpl::StartStance(const EnemyStanceAsset& asset) {
    lastStance_ = currentStance_;
    if (lastStance_)
        lastStance_->OnStanceLeft();
    currentStance_ = asset.BuildStance(*this);
    HasAttackedInStance = false;
    const Ref<VelmoraGlobalGameParameters> globals = VelmoraGlobalGameParameters::Instance();
    // Kept as a pointer and read at each hit, so a later change of this multiplier takes effect at
    // once. The regeneration multiplier below is read just once, and its changes wait for the next
    // stance start.
    regenOnHitVar_ = &globals->GetStat(RegenOnHitMultiplierStat);
    if (const Ref<Stamina>& endurance = body_->enduranceStamina) {
        // The maximum is set before RecoverToMax at the end of this block; the other way round the
        // meter would fill to the previous stance's maximum.
        endurance->SetMax(asset.enduranceStamina);
        endurance->fillPerSecond = asset.enduranceStaminaRegen * globals->GetStat(RegenMultiplierStat).Value();
        endurance->fillCooldownAfterSpend = asset.enduranceStaminaHoldTime;
        endurance->stunTime = asset.stunTime;
        endurance->RecoverToMax();
    }
    for (const std::string& trigger : asset.startTriggers)
        body_->FireTrigger(trigger);
    staggerCalculator_->OnStanceChange(lastStance_, currentStance_);
    // Comes last, so listeners find the new stance in place, the meter refilled and the stagger
    // calculator informed.
    StanceEntered.Invoke(currentStance_);
}

bool EnemyImpl::TryAdvanceStance() {
    // `stanceIndex_` counts the extra stances already started and so is also the index of the next
    // one. With two extras, the calls at 0 and 1 start them and a third call returns false without
    // changing anything.
    if (stanceIndex_ >= static_cast<int>(configs_.extraStances.size()))
        return false;
    StartStance(*configs_.extraStances[static_cast<std::size_t>(stanceIndex_)]);
    ++stanceIndex_;
    return true;
}

// The reference is to a member, so it follows the next stance change; copy the pointer to hold on
// to one stance. Null before the first stance starts.
const std::shared_ptr<EnemyStanceInstance>& EnemyImpl::LatestValidStance() const {
    return currentStance_ ? currentStance_ : lastStance_;
}

int EnemyImpl::StancesMaxHealth() const {
    int total = 0;
    for (const EnemyStanceAsset* stance : configs_.AllStances())
        total += stance ? stance->Health : 0;
    return total;
}

// Adds what is left of the current stance to the full health of those not yet started. In
// AllStances the current one sits at `stanceIndex_`, so the sum starts one further. With healths
// 3, 4 and 5, the second stance current and 2 left in it, the result is 2 + 5 = 7.
int EnemyImpl::StancesCurrentHealth() const {
    int total = currentStance_ ? currentStance_->Health() : 0;
    const std::vector<const EnemyStanceAsset*> all = configs_.AllStances();
    for (std::size_t i = static_cast<std::size_t>(stanceIndex_) + 1; i < all.size(); ++i)
        total += all[i] ? all[i]->Health : 0;
    return total;
}

// Must run once: a second call would copy the null current stance into `lastStance_`, losing the
// stance that LatestValidStance falls back on, and would raise the events again.
void EnemyImpl::TriggerDefeated() {
    lastStance_ = currentStance_;
    wasDefeated_ = true;
    // The member is cleared before OnStanceLeft runs, so code called from there or from the events
    // below already sees an enemy without a current stance.
    if (const std::shared_ptr<EnemyStanceInstance> left = std::exchange(currentStance_, nullptr))
        left->OnStanceLeft();
    Defeated.Invoke();
    body_->callbacks.defeated.Invoke();
}

// Does not look at the direction lock itself; Update does. A direct call therefore turns the enemy
// even while locked.
void EnemyImpl::UpdateFlip() {
    const Common::FlockingSeeker2D* seeker = SeekerOf(*body_);
    if (!seeker)
        return;
    const Vec2 look = seeker->LookDirection();
    if (look.x != 0)
        isFlippedVar_ = look.x < 0;
    // The tilt uses just the vertical part of the look, because left and right are handled by
    // mirroring. A look of (3, 4) normalizes to y = 0.8, about 53 degrees, and (-3, 4) gives the
    // same. The clamp keeps rounding slightly past 1 from making asin return NaN.
    if (const Ref<Common::HierarchyRotationPivot>& pivot = body_->baseRotationPivot)
        pivot->rotationTarget = std::asin(std::clamp(Normalized(look).y, -1.0f, 1.0f)) * RadiansToDegrees;
}

// Unlike UpdateFlip, a direction with x = 0 does not keep the side but faces the unflipped one.
void EnemyImpl::LockCustomDirection(Vec3 direction) {
    isFlippedVar_ = direction.x < 0;
    directionLocked_ = true;
}

// Takes the look of this moment before locking, since Update stops refreshing it afterwards.
void EnemyImpl::LockToCurrentDirection() {
    UpdateFlip();
    directionLocked_ = true;
}

void EnemyImpl::DisableDirectionLock() {
    UpdateFlip();
    directionLocked_ = false;
}

// Mirrors through the sign of the x scale alone; y and z keep their current values.
void EnemyImpl::OnSpriteFlipChange(bool, bool flipped) {
    SceneObject& object = BodyObject();
    Vec3 scale = object.LocalScale();
    scale.x = flipped ? -baseScale_ : baseScale_;
    object.SetLocalScale(scale);
    body_->MirrorIgnoredChildren();
}

void EnemyImpl::OnIsMovingChanged(bool, bool) {
    State()->OnMoveStateChanged();
}

void EnemyImpl::OnMoveDirectionChanged(int, int) {
    State()->OnMoveStateChanged();
}

void EnemyImpl::OnHasTargetChanged(bool, bool hasTarget) {
    if (!body_->hasTargetVariable)
        return;
    if (hasTarget)
        body_->hasTargetVariable->Raise();
    else
        body_->hasTargetVariable->Lower();
}

// The target flag depends on combat as well, so it is refreshed here: leaving combat lowers it
// even though `target_` stays set.
void EnemyImpl::OnIsInCombatChanged(bool, bool inCombat) {
    if (combatManager_) {
        if (inCombat)
            combatManager_->AddToCombat(facade_);
        else
            combatManager_->RemoveFromCombat(facade_);
    }
    RefreshHasTargetVar();
}

void EnemyImpl::RefreshHasTargetVar() {
    hasTarget_ = !target_.IsAbsent() && static_cast<bool>(target_) && isInCombat_;
}

void EnemyImpl::SetIsInCombat(bool value) {
    isInCombat_ = value;
}

// atan2 measures from the right, so 180 degrees are taken off to measure from the left. Left (-1,
// 0) gives 180 - 180 = 0, and up (0, 1) gives 90 - 180 = -90. A zero direction has no angle and
// resets the rotation to 0.
void EnemyImpl::SetImpactDirection(Vec2 direction) {
    if (!body_->impacts)
        return;
    const Vec2 along = Normalized(direction);
    // The impacts point left at rest.
    const float degrees = std::atan2(along.y, along.x) * RadiansToDegrees - 180.0f;
    body_->impacts->SetLocalRotation(along == Vec2(0) ? 0.0f : degrees);
}

void EnemyImpl::SetBodyActive(bool value) {
    if (body_->agent)
        body_->agent->SetEnabled(value);
    if (body_->seeker)
        body_->seeker->SetEnabled(value);
    SetCollidersActive(value);
}

void EnemyImpl::SetCollidersActive(bool value) {
    if (body_->bodyCollider)
        body_->bodyCollider->SetEnabled(value);
    for (const Ref<Collider2D>& collider : body_->extraColliders)
        if (collider)
            collider->SetEnabled(value);
}

// Needs a player in the shove area and strictly within the trigger range: with the default 0.5, a
// distance of exactly 0.5 is too far. The area alone is not enough, as it may be larger than that
// range.
bool EnemyImpl::HasShoveCondition() const {
    const Ref<PlayerChecker>& area = body_->shoveArea;
    const ICountererUnit* unit = area ? area->Target().Get() : nullptr;
    if (!unit)
        return false;
    const Ref<PlayerCharacter> player = unit->Get<PlayerCharacter>();
    if (!player)
        return false;
    const std::shared_ptr<EnemyState> state = State();
    if (state->ShoveDisabled() || !state->IsCombatState() || !configs_.shoveCancelEnabled || !player->CanBeShoved())
        return false;
    if (glm::distance(player->Position(), BodyObject().Position()) >= configs_.shoveTriggerRange)
        return false;
    // No shove once the blackboard records a counter hit; without a blackboard this test is
    // passed.
    return !(Blackboard && Blackboard->Get<bool>(AttackKeys::CounterHit));
}

// Does not repeat the tests of HasShoveCondition, so callers ask that first. Here an empty area
// just means nothing happens.
void EnemyImpl::TryShove() {
    const Ref<PlayerChecker>& area = body_->shoveArea;
    if (ICountererUnit* unit = area ? area->Target().Get() : nullptr)
        unit->OnShovedBy(*this, configs_.shoveKnockback);
}

// Listeners are told on each call, also for an absent ball and for the same ball again.
void EnemyImpl::SetActiveBall(Ref<EnemyChainBall> ball) {
    activeBall_ = ball;
    BallChanged.Invoke(ball);
}

void EnemyImpl::RegisterPlayerHitForBlackboard() {
    Blackboard->Set(AttackKeys::AttackHasHit, true);
}

void EnemyImpl::OnKiHitBrace() {
    KiHitBraced.Invoke();
}

void EnemyImpl::OnStaggerEnd() {
    staggerCalculator_->OnStaggerEnd();
}

// Undoes the player subscription made in Init, then clears the target. The current state still
// gets OnTargetUpdated for that, so the machine must still exist. With no target set, the notice
// is left out.
void EnemyImpl::OnCleanup() {
    if (initialized_)
        if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
            player && player->HasImpl())
            player->Impl().HasControlChanged.Unsubscribe(controlSubscription_);
    if (!target_.IsAbsent())
        SetTarget({});
}

int EnemyImpl::StaggerArmor() const {
    return staggerCalculator_->StaggerArmor();
}

bool EnemyImpl::HasRevengeStaggerArmor() const {
    return staggerCalculator_->HasRevengeBonus();
}

bool EnemyImpl::AttackHitboxesDisabled() const {
    return State()->AttackHitboxesDisabled();
}

// Null is passed before Setup, because CurrentState() would throw.
bool EnemyImpl::IsDoingDialogueMove() const {
    return EnemyState::IsDoingDialogueMove(stateMachine_ ? CurrentState().get() : nullptr);
}

std::string EnemyImpl::CurrentStateDebugName() const {
    return stateMachine_ && CurrentState() ? CurrentState()->DebugName() : std::string();
}

bool EnemyImpl::RoguelikeFadeoutFleeEnabled() const {
    // Asking does not build a play session: without one there is no roguelike run.
    return VelmoraGameStateManager::HasInstance() && VelmoraGameStateManager::Instance()->IsRoguelike();
}

} // namespace Velmora::Game
