/*
 * Runs one stance for one enemy: it picks planned attacks by score, lets responses interrupt by
 * priority and paces both with timers. The caller asks CanAct before GetPlannedAction, polls
 * GetResponseAction for reactions and reports the end of an action through OnActionOver, which
 * restarts the pacing. The style selector supplies the interval and the turn queue, while fixed
 * settings are read from the asset.
 */
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"
#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include <algorithm>

namespace Velmora::Game {

EnemyStanceInstance::EnemyStanceInstance(EnemyImpl& user, const EnemyStanceAsset& asset)
    : user_(&user), asset_(&asset), actionCooldown_(asset.cooldownTime, asset.cooldownVariation),
      plans_(asset.GenerateAttackPlans(user)), responses_(asset.GenerateReponses(user)), health_(asset.Health) {
    // The stable sort keeps link order among equal priorities, such as nodes at heights 10.2 and
    // 9.8, which both round to -10.
    std::stable_sort(responses_.begin(), responses_.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    // The selector is given a reference to a ruleset, so an empty one stands in. noRules_ is
    // declared before styleSelector_ and is therefore destroyed after it.
    if (!asset.aiRuleset)
        noRules_ = std::make_unique<EnemyAIRuleset>();
    styleSelector_ = std::make_unique<EnemyAIStyleSelector>(asset.aiRuleset ? *asset.aiRuleset : *noRules_, user,
                                                            asset.defaultActionStyle, asset.defaultMovementStyle);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full definitions.
EnemyStanceInstance::~EnemyStanceInstance() = default;

int EnemyStanceInstance::StartingHealth() const {
    return asset_->Health;
}

float EnemyStanceInstance::StaggerArmor() const {
    return asset_->impactArmor;
}

int EnemyStanceInstance::PriorityRank() const {
    return asset_->priorityRank;
}

bool EnemyStanceInstance::DisarmParticlesMatchFlip() const {
    return asset_->disarmMatchesFlip;
}

const std::string& EnemyStanceInstance::DisarmPaticlesSpawnPivot() const {
    return asset_->disarmPaticlesSpawnPivotOverride;
}

SceneObject* EnemyStanceInstance::DisarmParticleTemplate() const {
    return asset_->disarmParticle;
}

SceneObject* EnemyStanceInstance::PerfectDisarmParticleTemplate() const {
    return asset_->perfectDisarmParticle;
}

bool EnemyStanceInstance::HasTag(const std::string& tag) const {
    return asset_->HasTag(tag);
}

bool EnemyStanceInstance::CanAct() {
    const EnemyActionStyle* style = styleSelector_->ActionStyle();
    // An interval of 3 with a random bonus of 2 and a draw of 0.5 gives 4 seconds. Without a style
    // the interval is 0.
    const float interval = style ? style->interval + timerBonus_ * style->intervalRandomBonus : 0;
    return plannedActionTimer_.ElapsedSeconds() > interval;
}

bool EnemyStanceInstance::WaitsForTurn() {
    const EnemyActionStyle* style = styleSelector_->ActionStyle();
    return style && !style->actionQueue.empty();
}

std::shared_ptr<Root> EnemyStanceInstance::GetPlannedAction() {
    const AttackPlan* best = nullptr;
    float bestScore = 0;
    for (const AttackPlan& plan : plans_) {
        const float score = plan.Score();
        // Testing for no best plan first lets a plan with a negative score win when nothing beats
        // it. The strict comparison keeps the earlier plan on a tie: scores 2, 5, 5 choose the
        // second.
        if (!best || score > bestScore) {
            best = &plan;
            bestScore = score;
        }
    }
    if (!best) {
        Log::Warning("No Actions available for character");
        return nullptr;
    }
    Log::Info("Chose Action {}", best->Name());
    // The tree is generated before the choice is recorded, so if this throws, neither the action
    // id nor the plan's OnChosen is touched.
    std::shared_ptr<Root> root = best->GenerateAction();
    OnActionPlanned(*best);
    return root;
}

void EnemyStanceInstance::OnActionPlanned(const AttackPlan& plan) {
    ++actionId_;
    plan.OnChosen();
}

// Drops the results on purpose: CheckTrigger updates the last values and hold timers, and no
// cooldown starts because nothing is built. A rise seen here is used up and will not trigger
// later.
void EnemyStanceInstance::UpdateResponseChecks() {
    for (const auto& response : responses_)
        response->CheckTrigger();
}

// Stops at the first trigger, so the responses behind it are not checked in this call and keep
// their previous edge and hold state.
std::shared_ptr<Root> EnemyStanceInstance::GetResponseAction() {
    for (const auto& response : responses_)
        if (response->CheckTrigger())
            return response->BuildAction();
    return nullptr;
}

// Every action starts the action cooldown, but a response leaves the planned interval running.
void EnemyStanceInstance::OnActionOver(bool isPlanned) {
    actionCooldown_.Begin();
    if (!isPlanned)
        return;
    plannedActionTimer_.Restart();
    // Drawn once per planned action, so the interval does not jitter between calls of CanAct.
    timerBonus_ = Random::Value();
}

void EnemyStanceInstance::OnStanceLeft() {
    styleSelector_->Disable();
}

} // namespace Velmora::Game
