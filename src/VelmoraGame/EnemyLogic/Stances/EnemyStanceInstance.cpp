#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"
#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora::Game {

EnemyStanceInstance::EnemyStanceInstance(const EnemyStanceAsset& asset)
    : user_(nullptr), asset_(&asset), actionCooldown_(asset.cooldownTime, asset.cooldownVariation),
      health_(asset.Health) {}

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

} // namespace Velmora::Game
