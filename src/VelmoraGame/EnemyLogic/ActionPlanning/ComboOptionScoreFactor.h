/*
 * Splits the score of a combo option into authored data and a live instance bound to one enemy.
 * BuildInstance makes the instance, whose GetScore multiplies a virtual Evaluate by the authored
 * weight.
 */
#pragma once

#include "Engine/Content/Described.h"

#include <memory>

namespace Velmora::Game {

class EnemyImpl;
class ComboOptionScoreFactorInstance;

/// A score of one option of a combo attack step.
struct ComboOptionScoreFactor {
    enum class ConditionType { HasHit = 0, Random = 1, Distance = 2 };

    // The default is a condition that BuildInstance refuses, so a factor must be set to Random
    // before it is built.
    ConditionType Condition = ConditionType::HasHit;
    float weight = 1;
    float idealDistance = 1;

    /// Only Random can be built; the others throw NotImplementedError.
    std::shared_ptr<ComboOptionScoreFactorInstance> BuildInstance(EnemyImpl& user) const;
};
VELMORA_ENUM(ComboOptionScoreFactor::ConditionType, HasHit, Random, Distance);

class ComboOptionScoreFactorInstance {
public:
    ComboOptionScoreFactorInstance(const ComboOptionScoreFactor& asset, EnemyImpl& user) : asset(asset), user(&user) {}
    virtual ~ComboOptionScoreFactorInstance() = default;

    // A draw of 0.4 with weight 2 gives 0.8.
    float GetScore() { return Evaluate() * asset.weight; }
    virtual float Evaluate() = 0;

    // Held by value, so later edits to the authored factor do not reach a built instance. The
    // enemy is a plain pointer and must outlive it.
    ComboOptionScoreFactor asset;
    EnemyImpl* user;
};

class RandomComboOptionScoreFactor : public ComboOptionScoreFactorInstance {
public:
    using ComboOptionScoreFactorInstance::ComboOptionScoreFactorInstance;
    float Evaluate() override;
};

} // namespace Velmora::Game
