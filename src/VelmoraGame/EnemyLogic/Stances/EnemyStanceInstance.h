#pragma once

#include "Common/Timers/CooldownTimer.h"
#include "Common/Timers/Stopwatch.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/AttackPlan.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Root;
class SceneObject;
} // namespace Velmora

namespace Velmora::Game {

class EnemyAIRuleset;
class EnemyAIStyleSelector;
class EnemyImpl;
class EnemyResponse;
class EnemyStanceAsset;

/// One enemy's run of one stance: its planned attacks, its responses, its health points, its styles and the timers
/// that pace its planned attacks. Entering the same stance again builds a fresh one.
class EnemyStanceInstance {
public:
    EnemyStanceInstance(EnemyImpl& user, const EnemyStanceAsset& asset);
    ~EnemyStanceInstance();
    EnemyStanceInstance(const EnemyStanceInstance&) = delete;
    EnemyStanceInstance& operator=(const EnemyStanceInstance&) = delete;

    EnemyImpl& User() const { return *user_; }
    const EnemyStanceAsset& Asset() const { return *asset_; }

    /// Stance health points left; the enemy lowers them by one for each completed counter.
    int Health() const { return health_; }
    void SetHealth(int health) { health_ = health; }
    int StartingHealth() const;
    float StaggerArmor() const;
    int PriorityRank() const;
    bool DisarmParticlesMatchFlip() const;
    const std::string& DisarmPaticlesSpawnPivot() const;
    SceneObject* DisarmParticleTemplate() const;
    SceneObject* PerfectDisarmParticleTemplate() const;
    bool HasTag(const std::string& tag) const;
    /// Seconds since the last planned action; infinite before the first.
    float timeSinceLastAction() const { return plannedActionTimer_.ElapsedSeconds(); }
    /// Raised by one each time a plan is chosen.
    int ActionId() const { return actionId_; }

    EnemyAIStyleSelector& StyleSelector() const { return *styleSelector_; }
    const std::vector<AttackPlan>& Plans() const { return plans_; }
    const std::vector<std::shared_ptr<EnemyResponse>>& Responses() const { return responses_; }
    const Common::CooldownTimer& ActionCooldown() const { return actionCooldown_; }

    /// The current action style's interval, with its random share, has passed since the last planned action.
    bool CanAct();
    /// The current action style names a queue.
    bool WaitsForTurn();
    /// The best plan, compiled; null when the stance has none.
    std::shared_ptr<Root> GetPlannedAction();
    /// Lets edge and hold detection start from the situation now.
    void UpdateResponseChecks();
    /// The first response in priority order that triggers, compiled; null when none does.
    std::shared_ptr<Root> GetResponseAction();
    void OnActionOver(bool isPlanned);
    void OnStanceLeft();

private:
    void OnActionPlanned(const AttackPlan& plan);

    EnemyImpl* user_;
    const EnemyStanceAsset* asset_;
    Common::CooldownTimer actionCooldown_;
    Common::Stopwatch plannedActionTimer_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    std::vector<AttackPlan> plans_;
    std::vector<std::shared_ptr<EnemyResponse>> responses_;
    float timerBonus_ = 0;
    int health_;
    /// The rules of a stance that has none: every style is the stance's default.
    std::unique_ptr<EnemyAIRuleset> noRules_;
    std::unique_ptr<EnemyAIStyleSelector> styleSelector_;
    int actionId_ = 0;
};

} // namespace Velmora::Game
