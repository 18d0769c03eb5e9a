/*
 * Assembles the subtrees that carry out an enemy's hits, shoves and approaches. A legacy hit
 * becomes a sequence of preparation, hit and recovery, which the standard wrapper puts between an
 * approach and the end of the action. Building runs none of the attack; the work happens in
 * callbacks once the tree runs. These hold the enemy as a Ref and test it before use, because they
 * run after the builder has returned.
 */
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/BehaviourTrees/Tasks.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/FinishAction.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/NameDecorator.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/BTNodes/LegacyAttackTasks.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game::EnemyAttackBTNodes {
namespace {

std::shared_ptr<Node> DoNothing() {
    return std::make_shared<Action>();
}

std::uint32_t BodyInstanceId(const EnemyImpl& enemy) {
    return enemy.BodyObject().Identity().index;
}

/// Holds the enemy's animation lock for as long as the attack runs.
std::shared_ptr<Node> WithAnimationLock(std::shared_ptr<Node> attackNode, EnemyImpl& user) {
    Ref<EnemyImpl> enemy = user;
    // The second callback ignores the result it is given, so the lock is released whether the
    // attack succeeds, fails or is stopped.
    return std::make_shared<Observer>(
        [enemy] {
            if (!enemy)
                return;
            Log::Info("Enabled Animation Lock for: {}", BodyInstanceId(*enemy));
            enemy->IsAnimationLocked = true;
        },
        [enemy](bool) {
            if (!enemy)
                return;
            Log::Info("Disabled Animation Lock: {}", BodyInstanceId(*enemy));
            enemy->IsAnimationLocked = false;
        },
        std::move(attackNode));
}

Common::FlockingSeeker2D* SeekerOf(const Ref<EnemyImpl>& enemy) {
    return enemy ? enemy->Body().seeker.Get() : nullptr;
}

} // namespace

// The lock covers the attack node alone: it is taken after the approach and released before
// FinishAction starts. Unused slots are filled with nodes that succeed at once, so the sequence
// has three children in every case. An attack that fails ends the sequence there, without reaching
// FinishAction.
std::shared_ptr<Node> WrapWithStandardBehaviour(std::shared_ptr<Node> attackNode, EnemyImpl& user, bool doFinishAction,
                                                bool getInRange, float range, float rangeTolerance) {
    std::shared_ptr<Node> approach =
        getInRange ? GetInTargetRange(user, range, rangeTolerance, StandardApproachTime) : GenerateEmpty();
    std::shared_ptr<Node> end = doFinishAction ? std::make_shared<FinishAction>(user) : DoNothing();
    return std::make_shared<NameDecorator>(
        "Standard Attack", std::make_shared<Sequence>(Nodes{
                               std::move(approach), WithAnimationLock(std::move(attackNode), user), std::move(end)}));
}

std::shared_ptr<Node> GetInTargetRange(EnemyImpl& enemy, float range, float tolerance, float maxTime) {
    Ref<EnemyImpl> user = enemy;
    // The target as the approach began.
    auto target = std::make_shared<Ref<SceneObject>>();
    // Shares the holder with the start callback below, which fills it when the approach begins; a
    // target captured by value here would stay empty. With no target this is false, and the
    // approach lasts its full maxTime.
    auto inRange = [user, target, range, tolerance] {
        return user && *target && IsInRange(*user, (*target)->Position(), range, tolerance);
    };
    // The wait caps the approach: whichever of the two succeeds first ends the race, so a target
    // that keeps moving away cannot hold up the attack for longer than maxTime.
    auto race = std::make_shared<Parallel>(
        Parallel::Policy::One, Parallel::Policy::All,
        Nodes{std::make_shared<Wait>(maxTime),
              std::make_shared<WaitForCondition>(std::function<bool()>(inRange), DoNothing())});
    return std::make_shared<Observer>(
        [user, target, range] {
            const Ref<ICountererUnit>& unit = user ? user->LastValidTarget() : Ref<ICountererUnit>{};
            *target = unit ? Ref<SceneObject>(unit->Transform()) : Ref<SceneObject>{};
            if (Common::FlockingSeeker2D* seeker = SeekerOf(user)) {
                seeker->SetTarget(*target);
                seeker->SetToApproachMode(range);
            }
        },
        [user](bool) {
            // Runs however the approach ends, so the seeker does not go on steering while the
            // attack plays.
            if (Common::FlockingSeeker2D* seeker = SeekerOf(user)) {
                seeker->SetTarget(std::shared_ptr<Common::IFlockingTarget>{});
                seeker->StopApproachMode();
            }
        },
        std::make_shared<NameDecorator>("Get In Range", std::move(race)));
}

bool IsInRange(const EnemyImpl& enemy, Vec3 target, float range, float tolerance) {
    // A band around range, not an upper limit: with range 3 and tolerance 0.2, a distance of 2.9
    // passes, while 2.5 is too near and 3.5 too far. The comparison is strict, so a tolerance of 0
    // is never met.
    return std::abs(glm::distance(enemy.BodyObject().Position(), target) - range) < tolerance;
}

std::shared_ptr<Node> ShoveAttack(EnemyImpl& me, bool finishAction) {
    const EnemyAttackGraph* shoveGraph = me.Configs().shoveAttackGraph;
    Ref<EnemyImpl> enemy = me;
    Nodes steps{std::make_shared<Action>([enemy] {
        if (enemy)
            enemy->TryShove();
    })};
    // A kind without a shove attack only pushes. One whose shove attack starts with a step-built hit follows its
    // push with that hit.
    const ActionNodeBase* hit = shoveGraph ? shoveGraph->firsHit() : nullptr;
    // The cast gives null for a null hit as well, so a kind without a shove attack falls through
    // to the plain push. The early return matters: SimpleHitBTNode already appends the
    // FinishAction when asked, and going on would add a second one.
    if (const auto* legacy = dynamic_cast<const LegacyHitNode*>(hit)) {
        steps.push_back(SimpleHitBTNode(me, *legacy, {}, finishAction, false));
        return std::make_shared<Sequence>(std::move(steps));
    }
    if (hit)
        steps.push_back(hit->BuildIndividualNode(me, false, false));
    if (finishAction)
        steps.push_back(std::make_shared<FinishAction>(me));
    return std::make_shared<Sequence>(std::move(steps));
}

std::shared_ptr<Node> SimpleHitBTNode(EnemyImpl& me, const LegacyHitNode& hit, std::function<void()> hitCallback,
                                      bool insertFinishAction, bool getInRange) {
    return WrapWithStandardBehaviour(SimpleHitNodeAttackSequence(me, hit, std::move(hitCallback)), me,
                                     insertFinishAction, getInRange, hit.attackRange, hit.rangeTolerance);
}

std::shared_ptr<Node> SimpleHitNodeAttackSequence(EnemyImpl& me, const LegacyHitNode& hit,
                                                  std::function<void()> hitCallback) {
    Nodes steps{std::make_shared<AttackPrepBTNode>(me, hit)};
    if (hitCallback)
        steps.push_back(std::make_shared<Action>(std::move(hitCallback)));
    steps.push_back(std::make_shared<AttackHitBTNode>(me, hit));
    steps.push_back(std::make_shared<AttackRecoverBTNode>(me, hit));
    return std::make_shared<Sequence>(std::move(steps));
}

std::shared_ptr<Node> GenerateEmpty() {
    return std::make_shared<NameDecorator>("Empty", DoNothing());
}

std::shared_ptr<Node> WithName(std::shared_ptr<Node> node, std::string name) {
    return std::make_shared<NameDecorator>(std::move(name), std::move(node));
}

std::shared_ptr<Node> WrapWithBlackboardCondition(std::shared_ptr<Node> node, std::string_view conditionId, Stops stops,
                                                  bool invert, bool alwaysSucceed) {
    // Owns a copy of the id, since the view passed in may be gone by the time the tree runs. The
    // node runs when value and invert differ: true with invert false, or false with invert true.
    auto condition = [key = std::string(conditionId), invert](const Blackboard& blackboard) {
        return blackboard.Get<bool>(key) != invert;
    };
    std::shared_ptr<Node> guarded =
        std::make_shared<Condition>(std::function<bool(const Blackboard&)>(condition), stops, std::move(node));
    if (!alwaysSucceed)
        return guarded;
    // Turns a failed condition into success, so that a sequence around it goes on to its next
    // step.
    return std::make_shared<Succeeder>(std::move(guarded));
}

} // namespace Velmora::Game::EnemyAttackBTNodes
