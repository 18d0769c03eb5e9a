#pragma once

#include "Basics/Count.h"
#include "Basics/TrackedVariable.h"
#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class BehaviourTreeDebugger;
class Blackboard;
class SceneObject;
} // namespace Velmora

namespace Velmora::Common {
class ActionQueueActor;
class FlagVariable;
class IStat;
} // namespace Velmora::Common

namespace Velmora::Game {

class CombatManager;
class CounterContext;
class Encounter;
class Enemy;
class EnemyAIContext;
class EnemyBody;
class EnemyChainBall;
class EnemyConfig;
class EnemyStaggerArmorCalculator;
class EnemyStanceAsset;
class EnemyStanceInstance;
class EnemyState;
class EnemyStateMachine;
class ICounterableUnit;
class IPatrolSpot;
class KiAttackHitbox;

/// The logic of one enemy. Enemy builds it when it wakes and hands it every call; it owns the state machine, the
/// stance, the target, the behaviour-tree blackboard that all of the enemy's trees share, the stagger armour and the
/// critical window. Nearly every question and notice goes on to the current state.
///
///     Setup()   when the component wakes: patrol route, blackboard, subscriptions, queue actor, machine (disabled)
///     Init()    when it starts: target, first stance, then the state reset picks the first real state
///     Update()  once per frame
class EnemyImpl final : public Object, public IShover {
public:
    Event<> Defeated;
    /// An endurance hit was braced.
    Event<> KiHitBraced;
    Event<std::shared_ptr<EnemyStanceInstance>> StanceEntered;
    /// The new ball, or none.
    Event<Ref<EnemyChainBall>> BallChanged;
    Event<std::shared_ptr<EnemyEnduranceHitEventContext>> TookEnduranceHit;
    Event<std::shared_ptr<EnemyCounterHitEventContext>> TookCounterHit;

    /// The patrol route: the spots of a pattern on or below the body, else one spot where the enemy started.
    std::vector<Ref<IPatrolSpot>> PatrolPoints;
    Ref<Common::ActionQueueActor> ActionQueueActor;
    Ref<BehaviourTreeDebugger> BTdebugger;
    /// An attack runs: changes of movement play no movement animation.
    bool IsAnimationLocked = false;
    std::shared_ptr<Velmora::Blackboard> Blackboard;
    std::shared_ptr<EnemyAIContext> AIContext;
    /// Set when a combat action begins; cleared by every stance start.
    bool HasAttackedInStance = false;
    /// An encounter or an ambush spawned it.
    bool Spawned = false;
    /// Completed counters taken.
    int HitsTaken = 0;
    Ref<Game::Encounter> Encounter;

    EnemyImpl(Enemy& facade, const EnemyConfig& configs, EnemyBody& body);
    ~EnemyImpl() override;

    void Setup();
    void Init();
    void Update();

    // Hits and counters, each judged by the current state.
    /// None when the hit is ignored.
    std::shared_ptr<EnemyEnduranceHitEventContext> OnEnduranceHit(const Ref<KiAttackHitbox>& hitter);
    std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCriticalFrame);
    /// One of its attack volumes hit the target.
    void OnHit(ICountererUnit& target);
    void TryStagger(int power, float duration);
    void TryKnockback(int power, Vec2 direction, float distance, float stunDuration,
                      std::optional<float> speedOverride = {});
    void Stun();
    void Defeat();
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {});

    // Notices for the current state.
    /// From the final task of the running tree.
    void OnActionFinished();
    void OnStunChanged(bool stunned);
    void OnPlayerHasControlChanged(bool hasControl);
    void OnDialogueAnimationFinished();
    void OnDestroy();

    // Target.
    void SetTarget(Ref<ICountererUnit> unit);
    const Ref<ICountererUnit>& Target() const { return target_; }
    /// The last target that was not none.
    const Ref<ICountererUnit>& LastValidTarget() const { return lastValidTarget_; }
    /// Set, alive, enabled and in this enemy's encounter.
    bool IsTargetValid() const;
    bool HasPlayerInRange() const;
    bool IsTargetAlive() const;

    // Stances.
    void StartStance(const EnemyStanceAsset& asset);
    /// Starts the next extra stance; false when none is left.
    bool TryAdvanceStance();
    /// None once defeated.
    const std::shared_ptr<EnemyStanceInstance>& CurrentStance() const { return currentStance_; }
    const std::shared_ptr<EnemyStanceInstance>& LastStance() const { return lastStance_; }
    /// The current stance, else the last one.
    const std::shared_ptr<EnemyStanceInstance>& LatestValidStance() const;
    int StancesMaxHealth() const;
    int StancesCurrentHealth() const;
    /// How many extra stances have been started.
    int StanceIndex() const { return stanceIndex_; }
    /// Raises Defeated; the defeated state calls it once.
    void TriggerDefeated();

    // Facing.
    bool IsFlipped() const { return isFlippedVar_; }
    bool DirectionLocked() const { return directionLocked_; }
    /// Faces the seeker's look direction; a look straight up or down keeps the side.
    void UpdateFlip();
    void LockCustomDirection(Vec3 direction);
    void LockToCurrentDirection();
    void DisableDirectionLock();

    // Telegraph, critical window and disarm particles.
    void ShowTell(float prepTime, bool isHeavy, bool kiCriticalEnabled,
                  std::optional<float> kiCriticalWindowOverride = {});
    void CancelPrepEffects();
    void OnAttackCanceled();
    /// Announces the critical window of a preparation; it opens after `normalizedCritStart` of it.
    void StartCriticalTimer(float prepDuration, std::optional<float> normalizedCritStart = {});
    void DisableCritical();
    /// The critical window is open now.
    bool IsVulnerableToKiCritical() const;
    /// The critical window is announced but not open yet.
    bool IsNearKiCritical() const;
    void SpawnDisarmParticles(bool isCritical, std::optional<Vec3> positionOverride, bool useLastStance);

    /// Turns the impacts transform from the left towards `direction`.
    void SetImpactDirection(Vec2 direction);
    /// Navigation agent, seeker and colliders.
    void SetBodyActive(bool value);
    void SetCollidersActive(bool value);

    // Shove.
    bool HasShoveCondition() const;
    void TryShove();

    // Invulnerability: endurance hits are ignored while a condition is counted.
    void AddInvulnerableCondition() { invulnerabilityConditions_.CountUp(); }
    void RemoveInvulnerableCondition() { invulnerabilityConditions_.CountDown(); }
    bool IsInvulnerable() const { return invulnerabilityConditions_.IsUp(); }

    /// The chain ball now out, or none when the enemy holds it.
    const Ref<EnemyChainBall>& ActiveBall() const { return activeBall_; }
    void SetActiveBall(Ref<EnemyChainBall> ball);

    void RegisterPlayerHitForBlackboard();
    void OnKiHitBrace();
    /// Starts the stagger-armour revenge bonus.
    void OnStaggerEnd();
    void SetIsInCombat(bool value);
    bool IsInCombat() const { return isInCombat_; }
    /// Unhooks the enemy; the clean-up state calls it.
    void OnCleanup();

    bool WasDefeated() const { return wasDefeated_; }
    bool IsMoving() const { return isMoving_; }
    float AliveTime() const { return aliveTimer_.ElapsedSeconds(); }
    int StaggerArmor() const;
    bool HasRevengeStaggerArmor() const;
    bool AttackHitboxesDisabled() const;
    bool IsDoingDialogueMove() const;
    std::string CurrentStateDebugName() const;
    bool RoguelikeFadeoutFleeEnabled() const;
    Enemy& Facade() const;
    /// The facade, as the unit that volumes and counters see.
    Ref<ICounterableUnit> CounterableImpl() const;
    const EnemyConfig& Configs() const { return configs_; }
    EnemyBody& Body() const;
    /// Throws InvalidOperationError before Setup.
    const std::shared_ptr<EnemyState>& CurrentState() const;
    EnemyStaggerArmorCalculator& StaggerCalculator() const { return *staggerCalculator_; }
    /// The enemy's facing, transform, seeker and meters are those of this body's object.
    SceneObject& BodyObject() const;
    SceneObject& Transform() const override { return BodyObject(); }

private:
    /// Calls into the current state, pinned for the length of the call.
    std::shared_ptr<EnemyState> State() const;
    void OnSpriteFlipChange(bool previous, bool flipped);
    void OnIsMovingChanged(bool previous, bool moving);
    void OnHasTargetChanged(bool previous, bool hasTarget);
    void OnIsInCombatChanged(bool previous, bool inCombat);
    void OnMoveDirectionChanged(int previous, int direction);
    void RefreshHasTargetVar();
    void SetupPatrolPoints();
    void HealEnduranceOnHit();

    Ref<Enemy> facade_;
    const EnemyConfig& configs_;
    Ref<EnemyBody> body_;
    Ref<CombatManager> combatManager_;
    std::unique_ptr<EnemyStateMachine> stateMachine_;
    Ref<ICountererUnit> target_;
    Ref<ICountererUnit> lastValidTarget_;
    Ref<EnemyChainBall> activeBall_;
    std::shared_ptr<EnemyStanceInstance> currentStance_;
    std::shared_ptr<EnemyStanceInstance> lastStance_;
    /// The one spot of a route without a pattern.
    std::shared_ptr<IPatrolSpot> startSpot_;
    Basics::TrackedVariable<bool> isFlippedVar_;
    Basics::TrackedVariable<bool> hasTarget_;
    Basics::TrackedVariable<bool> isInCombat_;
    Basics::TrackedVariable<bool> isMoving_;
    Basics::TrackedVariable<int> radialMoveDirection_;
    float baseScale_ = 1;
    Common::Stopwatch aliveTimer_;
    /// Counts down to the opening of the critical window, then the time it has been open.
    Common::Stopwatch kiCriticalWindow_;
    /// Seconds the critical window stays open once its countdown is over.
    float critEnd_ = 0;
    std::unique_ptr<EnemyStaggerArmorCalculator> staggerCalculator_;
    Common::FlagVariable* kiCounterEnabled_ = nullptr;
    bool directionLocked_ = false;
    int stanceIndex_ = 0;
    bool initialized_ = false;
    bool wasDefeated_ = false;
    Basics::Count invulnerabilityConditions_;
    const Common::IStat* regenOnHitVar_ = nullptr;
    Subscription controlSubscription_;
};

} // namespace Velmora::Game
