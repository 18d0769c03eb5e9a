#pragma once

#include "Engine/Content/Described.h"

#include <memory>

namespace Velmora::Game {

class EnemyImpl;

/// One part of a planned attack's score: the plan adds up GenerateScore() times `weight` over its factors.
class PlanningScoreFactor {
public:
    PlanningScoreFactor(EnemyImpl& user, float weight) : user(&user), weight(weight) {}
    virtual ~PlanningScoreFactor() = default;

    virtual float GenerateScore() = 0;
    float Score() { return GenerateScore() * weight; }
    /// Stamps the factor with the stance's action id of the choice just made.
    void OnActionChosen();

    EnemyImpl* user;
    float weight;
    int lastUsageId = -1;
};

/// A fresh draw from 0 to 1 at every call.
class RandomScoreFactor : public PlanningScoreFactor {
public:
    using PlanningScoreFactor::PlanningScoreFactor;
    float GenerateScore() override;
};

/// 1 unless its plan was the last one chosen in the stance.
class NotRepeatingScoreFactor : public PlanningScoreFactor {
public:
    using PlanningScoreFactor::PlanningScoreFactor;
    float GenerateScore() override;
};

class FixedScoreFactor : public PlanningScoreFactor {
public:
    using PlanningScoreFactor::PlanningScoreFactor;
    float GenerateScore() override { return 1; }
};

/// A factor as authored by kind and weight.
struct PlanningScoreFactorDescription {
    enum class Type { NotRepeating = 0, Random = 1, Fixed = 2 };

    Type type = Type::NotRepeating;
    float weight = 0;

    static PlanningScoreFactorDescription Random(float weight) { return {Type::Random, weight}; }
    static PlanningScoreFactorDescription NotRepeating(float weight) { return {Type::NotRepeating, weight}; }
    static PlanningScoreFactorDescription Fixed(float weight) { return {Type::Fixed, weight}; }
    /// Throws NotImplementedError for a type outside the three.
    std::shared_ptr<PlanningScoreFactor> Generate(EnemyImpl& user) const;
};
VELMORA_ENUM(PlanningScoreFactorDescription::Type, NotRepeating, Random, Fixed);

} // namespace Velmora::Game
