#pragma once

#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"
#include "Common/Utils/LogicOps.h"

namespace Velmora::Game {

/// Passes when the run's active tier, or the highest tier won, compares as asked with a value (the level on the
/// left: `LessThen` holds for level < value).
class RoguelikeChallengeCheckNode : public Common::ContinuityStepNodeBase {
public:
    enum class Mode { ActiveChallenge = 0, MaxDefeatedChallenge = 1 };

    Mode mode = Mode::ActiveChallenge;
    Common::ComparisonEnums::IntegerComparison comparison = Common::ComparisonEnums::IntegerComparison::Equal;
    int value = 0;

    /// Throws OutOfRangeError for a mode outside the two.
    bool VerifyCondition(const Common::ContinuityPath& path) const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(RoguelikeChallengeCheckNode::Mode, ActiveChallenge, MaxDefeatedChallenge);

/// Sets the hub's corruption at once, without fading.
class CorruptionContinuityNode : public Common::ContinuityActionNode {
public:
    int corruptionValue = 0;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

} // namespace Velmora::Game
