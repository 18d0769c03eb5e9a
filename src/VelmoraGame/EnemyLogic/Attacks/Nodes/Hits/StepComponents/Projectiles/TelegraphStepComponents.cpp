/*
 * Shows the player where an attack will go: a straight indicator, a curved one, or a marker on an
 * area. Each component sets up its aim lock in Begin, creates its object and records it on the
 * enemy's blackboard. Until the lock closes, updates follow the target as it moves; from then on
 * they use the aim that the attack stored on the blackboard. The straight and curved indicators
 * copy their shape from a throw, usually found on a later step. An empty instance_ means nothing
 * is shown, and updates then do nothing.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/TelegraphStepComponents.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/ProjectileStepComponentNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/TelegraphStepNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SnapToEnemyPivot.h"

namespace Velmora::Game {

namespace {
constexpr const char* StepComponentsPort = "stepComponents";

ColorPreset PresetFor(bool takesCounter) {
    return takesCounter ? ColorPreset::White : ColorPreset::Red;
}

/// The first T on the step's components.
template <class T>
const T* ComponentNodeOn(const HitActionStepNodeBase& step) {
    // Not every step has this port, so it is checked for before Output is asked for it.
    if (!step.FindPort(StepComponentsPort))
        return nullptr;
    for (const T* found : Common::NodeGraphExtensions::NodesOn<T>(step.Output(StepComponentsPort)))
        return found;
    return nullptr;
}

/// The first T on the steps after the telegraph's own, following "nextStep".
template <class T>
const T* ComponentNodeOnLaterStep(const ActionStepComponentNodeBase& telegraph) {
    const HitActionStepNodeBase* own = telegraph.GetOwner();
    // Starts after the telegraph's own step, so a throw on that same step is not found. A
    // telegraph without an owner finds nothing.
    for (const HitActionStepNodeBase* step = own ? own->GetNext() : nullptr; step; step = step->GetNext())
        if (const T* found = ComponentNodeOn<T>(*step))
            return found;
    return nullptr;
}

/// Makes the telegraph follow the enemy's hand, or another pivot.
void SnapToEnemy(SceneObject& telegraph, EnemyImpl& enemy, const std::string& pivot) {
    const Ref<SnapToEnemyPivot> snap = telegraph.GetComponent<SnapToEnemyPivot>();
    // A template without this component is left where it was created.
    if (!snap)
        return;
    snap->enemy = Ref<EnemyImpl>(&enemy);
    // An empty name keeps the pivot set in the template.
    if (!pivot.empty())
        snap->pivot = pivot;
}

// All three telegraphs write the same key, so the latest one shown replaces any earlier entry.
void RememberTelegraph(EnemyImpl& enemy, SceneObject& telegraph) {
    enemy.Blackboard->Set(AttackKeys::ProjectilePrepInstance, Ref<SceneObject>(&telegraph));
}

bool HasAimed(const EnemyImpl& enemy) {
    return enemy.Blackboard->Get<bool>(AttackKeys::HasAimed);
}
} // namespace

TelegraphAimLock TelegraphAimLock::For(const PrepHitStepNode* prepNode, float start, float stepDuration) {
    TelegraphAimLock lock;
    // Seconds from the telegraph's start to the aim lock: a start of 0.25 and a lock at 0.75 of a
    // 2 s step give 1 s. With no prep node, or with its lock disabled, lockTime keeps its default.
    if (prepNode && prepNode->aimLockEnabled)
        lock.lockTime = (prepNode->aimLockTimeNormalized - start) * stepDuration;
    return lock;
}

// Returns true once at most, so callers can copy the stored aim at that moment and keep it. Time
// alone is not enough: the attack must also have aimed, or there would be no stored aim to read.
bool TelegraphAimLock::TryLock(float elapsed, bool hasAimed) {
    if (gotAim || !(elapsed > lockTime) || !hasAimed)
        return false;
    gotAim = true;
    return true;
}

ShowProjectilePrepStepComponent::ShowProjectilePrepStepComponent(const ShowProjectilePrepStepNode& node)
    : node_(&node), prepNode_(node.PrepNode()) {}

float ShowProjectilePrepStepComponent::NormalizedFireTimeBase() const {
    return node_->normalizedStart;
}

void ShowProjectilePrepStepComponent::Begin() {
    // Has to come before the base call, which may fire at once, because OnFired passes the lock
    // time on as the prep time.
    aim_ = TelegraphAimLock::For(prepNode_, node_->normalizedStart, Step().Duration());
    TimedStepComponent::Begin();
}

// Custom parameters win, then the override step, then the later steps. An override without a
// provider gives null and does not fall back to the later steps. The result points into a node and
// is not owned here.
const IProjectileIndicatorThrowParams* ShowProjectilePrepStepComponent::FindThrowParameters() const {
    if (node_->useCustomParameters)
        return &node_->parameters;
    const IProjectileIndicatorThrowParamsProvider* provider =
        node_->hitNodeOverride ? ComponentNodeOn<IProjectileIndicatorThrowParamsProvider>(*node_->hitNodeOverride)
                               : ComponentNodeOnLaterStep<IProjectileIndicatorThrowParamsProvider>(*node_);
    return provider ? &provider->GetParams() : nullptr;
}

void ShowProjectilePrepStepComponent::OnFired() {
    const IProjectileIndicatorThrowParams* thrown = FindThrowParameters();
    // Leaves instance_ empty, so the step goes on without a telegraph.
    if (!thrown) {
        Log::Error("{}: no later step throws what this telegraph announces", node_->LogName());
        return;
    }
    EnemyImpl& enemy = User();
    instance_ = Instantiate(enemy.Body().projectileIndicatorTemplate);
    SnapToEnemy(instance_->GetObject(), enemy, thrown->PivotOverride());
    ProjectileIndicator::Parameters parameters;
    parameters.arc = thrown->Arc();
    parameters.howMany = thrown->Count();
    parameters.range = thrown->Range();
    parameters.pivotOverride = thrown->PivotOverride();
    parameters.prepTime = aim_.lockTime;
    parameters.lineWidth = node_->lineWidth;
    parameters.preset = PresetFor(thrown->TakesCounter());
    instance_->Run(std::move(parameters));
    // Sets the direction at once, so the indicator need not wait for the next update to point at
    // the target.
    instance_->SetDirection(Vec2(Step().CalculateInstantTargets(true).first));
    RememberTelegraph(enemy, instance_->GetObject());
}

void ShowProjectilePrepStepComponent::OnUpdate() {
    if (!instance_)
        return;
    // The stored direction is read once, when the lock closes; later changes on the blackboard do
    // not turn the indicator.
    if (aim_.TryLock(Step().ElapsedSeconds(), HasAimed(User())))
        aimDir_ = User().Blackboard->Get<Vec2>(AttackKeys::AttackDirection);
    instance_->SetDirection(aim_.gotAim ? aimDir_ : Vec2(Step().CalculateInstantTargets(true).first));
}

void ShowProjectilePrepStepComponent::Finish() {
    // The base goes first, so that an indicator created by a late firing would still be cleared
    // below.
    TimedStepComponent::Finish();
    ClearIndicator();
}

void ShowProjectilePrepStepComponent::ClearIndicator() {
    // The exchange empties instance_ before Clear is called, so clearing twice is harmless and no
    // update touches a cleared indicator.
    if (const Ref<ProjectileIndicator> indicator = std::exchange(instance_, {}))
        indicator->Clear();
}

ShowCurvedProjectilePrepStepComponent::ShowCurvedProjectilePrepStepComponent(
    const ShowCurvedProjectilePrepStepNode& node)
    : node_(&node), prepNode_(LinkedPrepStep(node)) {}

// Looks for this exact node type, not the provider interface, because the indicator needs the
// parameters of the curve as well.
const ThrowCurvedProjectileNode* ShowCurvedProjectilePrepStepComponent::FindThrow() const {
    return ComponentNodeOnLaterStep<ThrowCurvedProjectileNode>(*node_);
}

void ShowCurvedProjectilePrepStepComponent::Begin() {
    // This telegraph appears as soon as the step begins, so its start is 0: a lock at 0.6 of a 1.5
    // s step comes at 0.9 s.
    aim_ = TelegraphAimLock::For(prepNode_, 0, Step().Duration());
    const ThrowCurvedProjectileNode* thrown = FindThrow();
    if (!thrown) {
        Log::Error("{}: no later step throws the curved projectiles this telegraph announces", node_->LogName());
        return;
    }
    EnemyImpl& enemy = User();
    instance_ = Instantiate(enemy.Body().curvedProjectileIndicatorTemplate);
    SnapToEnemy(instance_->GetObject(), enemy, {});
    CurvedProjectileIndicator::Parameters parameters;
    parameters.howMany = thrown->parameters.howMany;
    parameters.curve = thrown->parameters;
    parameters.range = thrown->parameters.Range();
    parameters.prepTime = aim_.lockTime;
    parameters.lineWidth = node_->lineWidth;
    parameters.preset = PresetFor(thrown->parameters.TakesCounter());
    instance_->Run(std::move(parameters));
    instance_->SetTarget(Step().CalculateInstantTargets(true).second);
    RememberTelegraph(enemy, instance_->GetObject());
}

void ShowCurvedProjectilePrepStepComponent::Update() {
    if (!instance_)
        return;
    if (aim_.TryLock(Step().ElapsedSeconds(), HasAimed(User())))
        aimTarget_ = User().Blackboard->Get<Vec3>(AttackKeys::AttackPosition);
    // A curve ends at a point, so this one follows the target's position where the straight
    // indicator follows a direction.
    instance_->targetPos = aim_.gotAim ? aimTarget_ : Step().CalculateInstantTargets(true).second;
}

void ShowCurvedProjectilePrepStepComponent::ClearIndicator() {
    if (const Ref<CurvedProjectileIndicator> indicator = std::exchange(instance_, {}))
        indicator->Clear();
}

ShowAOEStepComponent::ShowAOEStepComponent(const ShowAOEPrepNode& node)
    : node_(&node), prepNode_(LinkedPrepStep(node)) {}

float ShowAOEStepComponent::NormalizedFireTimeBase() const {
    return node_->normalizedStart;
}

void ShowAOEStepComponent::Begin() {
    aim_ = TelegraphAimLock::For(prepNode_, node_->normalizedStart, Step().Duration());
    TimedStepComponent::Begin();
}

void ShowAOEStepComponent::OnFired() {
    // The node's own template takes precedence over the one on the enemy's body.
    const SceneObject* marker =
        node_->parameters.templateOverride ? node_->parameters.templateOverride : User().Body().aoeIndicatorTemplate;
    instance_ = Instantiate(marker);
    instance_->SetLocalScale(Vec3(node_->parameters.scale, 1));
    RememberTelegraph(User(), *instance_);
    // Needs instance_ to be set, and puts the marker in place in the same update that creates it.
    Place();
}

void ShowAOEStepComponent::OnUpdate() {
    if (!instance_)
        return;
    if (aim_.TryLock(Step().ElapsedSeconds(), HasAimed(User())))
        aimPos_ = StoredPosition();
    Place();
}

void ShowAOEStepComponent::Place() {
    const Vec3 spot = aim_.gotAim ? aimPos_ : InstantPosition();
    // The offsets are added anew at each placement, so even a locked marker shifts if the pivot
    // moves relative to the body. A spot of (4, 0, 0), a pivot offset of (0, 1, 0) and a manual
    // offset of (0.5, 0, 0) give (4.5, 1, 0).
    instance_->SetPosition(spot + PivotOffset() + node_->parameters.manualOffset);
}

Vec3 ShowAOEStepComponent::InstantPosition() const {
    const auto [direction, target] = Step().CalculateInstantTargets(true);
    switch (node_->parameters.mode) {
    case ShowAOEPrepNode::Mode::TargetPosition:
        return target;
    case ShowAOEPrepNode::Mode::DashResult:
        // The point where a dash from the current position would end: from (1, 0, 0) along (1, 0,
        // 0) for 5 units, that is (6, 0, 0).
        return User().Body().Position() + direction * node_->parameters.dashDistance;
    }
    throw NotImplementedError("No area marker mode {}", static_cast<int>(node_->parameters.mode));
}

// The counterpart of InstantPosition for the locked aim, with stored values in place of live ones.
// A new mode needs a case in both, or one of them throws.
Vec3 ShowAOEStepComponent::StoredPosition() const {
    const Blackboard& blackboard = *User().Blackboard;
    switch (node_->parameters.mode) {
    case ShowAOEPrepNode::Mode::TargetPosition:
        return blackboard.Get<Vec3>(AttackKeys::AttackPosition);
    case ShowAOEPrepNode::Mode::DashResult:
        // The body's position is the one at the moment of locking, as the caller keeps the result.
        return User().Body().Position() +
               Vec3(blackboard.Get<Vec2>(AttackKeys::AttackDirection) * node_->parameters.dashDistance, 0);
    }
    throw NotImplementedError("No area marker mode {}", static_cast<int>(node_->parameters.mode));
}

Vec3 ShowAOEStepComponent::PivotOffset() const {
    const std::string& pivot = node_->parameters.offsetPivot;
    if (pivot.empty())
        return {};
    const EnemyBody& body = User().Body();
    // The distance from body to pivot, not the pivot's own position, since the result is added to
    // a spot elsewhere in the world.
    return body.GetPivot(pivot)->Position() - body.Position();
}

void ShowAOEStepComponent::Finish() {
    TimedStepComponent::Finish();
    ClearMarker();
}

void ShowAOEStepComponent::ClearMarker() {
    // The marker is a plain scene object with no Clear of its own, so it is destroyed outright.
    if (const Ref<SceneObject> marker = std::exchange(instance_, {}))
        marker->Destroy();
}

} // namespace Velmora::Game
