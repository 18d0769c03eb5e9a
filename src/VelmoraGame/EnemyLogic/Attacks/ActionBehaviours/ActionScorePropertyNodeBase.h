#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/AttackProperties/AttackPropertyNodeBase.h"

#include <memory>

namespace Velmora {
class Node;
}

namespace Velmora::Game {

class EnemyImpl;
class IScoreProvider;

/// Scores an action node against the other alternatives of its layer.
class ActionScorePropertyNodeBase : public AttackPropertyNodeBase {
public:
    /// `owner` is the tree node built for the action node; the provider reads the enemy's blackboard through it
    /// each time the layer chooses.
    virtual std::shared_ptr<IScoreProvider> CreateScoreProvider(EnemyImpl& user, Node& owner) const = 0;
};

/// `HitScore` after the previous action hit, else `MissScore`.
class HitOrMissScore : public ActionScorePropertyNodeBase {
public:
    int HitScore = -99;
    int MissScore = 0;

    std::shared_ptr<IScoreProvider> CreateScoreProvider(EnemyImpl& user, Node& owner) const override;
};

/// From `startScore` at `startRange` to `endScore` at `endRange` of distance to the target, clamped outside.
class PlayerRangeScore : public ActionScorePropertyNodeBase {
public:
    float startRange = 3;
    float endRange = 5;
    float startScore = 0;
    float endScore = 1;

    float ScoreAt(float distance) const;
    std::shared_ptr<IScoreProvider> CreateScoreProvider(EnemyImpl& user, Node& owner) const override;
};

/// A fresh draw between `Min` and `Max` at every choice.
class RandomScore : public ActionScorePropertyNodeBase {
public:
    float Min = 0;
    float Max = 1;

    std::shared_ptr<IScoreProvider> CreateScoreProvider(EnemyImpl& user, Node& owner) const override;
};

/// `CounteredScore` right after the enemy was countered, else `RegularScore`.
class WasCounteredScore : public ActionScorePropertyNodeBase {
public:
    int CounteredScore = 99;
    int RegularScore = -99;

    std::shared_ptr<IScoreProvider> CreateScoreProvider(EnemyImpl& user, Node& owner) const override;
};

} // namespace Velmora::Game
