/*
 * Runs one attack step as a task that the clock drives and its components carry out. Starting
 * registers the update, settles the targets, initialises the components, fixes the duration and
 * then begins them. Each update ticks the components until the time is up and none locks the step,
 * or until one demands a stop. A component may end the step from within its own call, so the loops
 * check `ending_` after each one. End closes the components before the result goes to the tree.
 */
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <limits>

namespace Velmora::Game {
namespace {

/// The test the step uses for "no direction was locked".
constexpr float UnsetVectorEpsilon = 9.9999994e-11f;

template <class Vector>
bool IsUnset(Vector vector) {
    // Compares the squared length, so vectors shorter than about 0.00001 count as unset.
    return glm::dot(vector, vector) < UnsetVectorEpsilon;
}

} // namespace

HitActionStepBTNode::HitActionStepBTNode(std::string_view stepName, EnemyImpl& user,
                                         AttackHitStepParameters basicParameters, Components components)
    : Task(fmt::format("HitActionStepBTNode: {}", stepName)), user_(user), basicParameters_(basicParameters),
      components_(std::move(components)) {}

HitActionStepBTNode::~HitActionStepBTNode() = default;

void HitActionStepBTNode::DoStart() {
    try {
        Initialize();
        for (const auto& component : components_) {
            component->Begin();
            if (ending_)
                return;
        }
    } catch (...) {
        // A step that cannot start must not hold its tree: it ends as stopped, and the error goes on.
        End(false);
        throw;
    }
}

void HitActionStepBTNode::Initialize() {
    GetClock().AddUpdateObserver({this, &HitActionStepBTNode::Update});
    observing_ = true;
    timer_ = RilletTools::Timer::CreateAndStart();
    InitializeTargets();
    for (const auto& component : components_) {
        component->Initialize(*this);
        // Counts only the components that got through Initialize. If the third one throws, End
        // cancels and finishes just the first two.
        ++initialized_;
    }
    CalculateDuration();
}

void HitActionStepBTNode::InitializeTargets() {
    const Blackboard& blackboard = GetBlackboard();
    // An aim locked by an earlier step takes precedence; only the values it left unset are worked
    // out afresh below.
    targetDirection_ = blackboard.Get<Vec2>(AttackKeys::AttackDirection);
    targetDistance_ = blackboard.Get<float>(AttackKeys::AttackDistance);
    targetPosition_ = blackboard.Get<Vec3>(AttackKeys::AttackPosition);
    if (IsUnset(targetDirection_))
        targetDirection_ = DashUtils::CalculateAttackVector(user_, true);
    if (targetDistance_ == 0)
        targetDistance_ = glm::length(DashUtils::CalculateAttackVector(user_, false));
    // Without a target either, the step aims at where the enemy stands.
    if (IsUnset(targetPosition_))
        targetPosition_ = LastTargetPosition().value_or(user_.BodyObject().Position());
}

void HitActionStepBTNode::CalculateDuration() {
    duration_ = basicParameters_.minDuration;
    if (components_.empty())
        return;
    float longest = 0;
    // Infinity stands for no override and leaves the duration unbounded.
    float bound = std::numeric_limits<float>::infinity();
    for (const auto& component : components_) {
        longest = std::max(longest, component->CalculateDuration().value_or(0.0f));
        bound = std::min(bound, component->CalculateDurationOverride().value_or(bound));
    }
    // The longest component or the minimum decides, whichever is greater, and the smallest
    // override caps it. Components of 0.4 and 1.2 with a minimum of 0.5 give 1.2; an override of
    // 0.3 cuts that to 0.3, below the minimum.
    duration_ = std::min(std::max(longest, basicParameters_.minDuration), bound);
}

void HitActionStepBTNode::Update() {
    if (frozen_ || ending_)
        return;
    // Tested before the components are ticked, so a countered step does not advance any further.
    // Once frozen it no longer times out and has to be ended from outside Update.
    if (GetBlackboard().Get<bool>(AttackKeys::CounterHit)) {
        frozen_ = true;
        for (const auto& component : components_)
            component->Freeze();
        return;
    }
    for (const auto& component : components_) {
        component->Update();
        if (ending_)
            return;
    }
    // A locking component can hold the step past its duration, but a demand to stop overrides the
    // lock.
    if ((ElapsedSeconds() >= duration_ && !AnyLocking()) || AnyRequiresStop())
        End(true);
}

bool HitActionStepBTNode::AnyLocking() const {
    return std::ranges::any_of(components_, [](const auto& component) { return component->LockingStep(); });
}

bool HitActionStepBTNode::AnyRequiresStop() const {
    return std::ranges::any_of(components_, [](const auto& component) { return component->RequireStop(); });
}

void HitActionStepBTNode::End(bool success) {
    if (ending_)
        return;
    // Set before the components are called, so that a nested End from one of them returns at once.
    ending_ = true;
    // Every component gets its calls even when one of them fails, so that none keeps a dash, a tell or a listener;
    // the first failure is passed on once the step has reported.
    std::exception_ptr failure;
    const auto callEach = [&](void (HitActionStepComponentBase::*call)()) {
        for (std::size_t i = 0; i < initialized_; ++i) {
            try {
                (components_[i].get()->*call)();
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    if (!success)
        callEach(&HitActionStepComponentBase::Cancel);
    // Removed before Finish, so that no further update reaches components that are closing.
    GetClock().RemoveUpdateObserver({this, &HitActionStepBTNode::Update});
    observing_ = false;
    callEach(&HitActionStepComponentBase::Finish);
    for (const auto& component : components_)
        component->Retire();
    // The parent may move on within this call, so the components are closed by now, and only the
    // local `failure` is used afterwards.
    Stopped(success);
    if (failure)
        std::rethrow_exception(failure);
}

std::optional<Vec3> HitActionStepBTNode::LastTargetPosition() const {
    const Ref<ICountererUnit>& target = user_.LastValidTarget();
    if (!target)
        return std::nullopt;
    return target->Transform().Position();
}

std::pair<Vec3, Vec3> HitActionStepBTNode::CalculateInstantTargets(bool normalizeDirection) const {
    const Vec3 body = user_.BodyObject().Position();
    // Without a valid target the aim is a random point around the enemy, drawn anew at each call,
    // so a caller that needs a steady aim must keep the result.
    const Vec3 target = LastTargetPosition().value_or(body + Vec3(DashUtils::RandomDirection(), 0));
    const Vec3 direction = target - body;
    // Unless normalised, the direction's length is the distance to the target.
    return {normalizeDirection ? Normalized(direction) : direction, target};
}

void HitActionStepBTNode::ClearDirection() {
    // Only the shared entry goes; this step keeps its own `targetDirection_`, while a later step
    // has to work out a new one.
    GetBlackboard().Unset(AttackKeys::AttackDirection);
}

} // namespace Velmora::Game
