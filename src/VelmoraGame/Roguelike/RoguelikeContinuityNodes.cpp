/*
 * Lets dialogue continuity test the session's challenge tiers and set the hub's corruption. Both
 * nodes throw when what they need is absent: the check outside a roguelike session, the action in
 * a scene without a switcher.
 */
#include "VelmoraGame/Roguelike/RoguelikeContinuityNodes.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"
#include "VelmoraGame/Roguelike/RoguelikeHub.h"

#include <array>

namespace Velmora::Game {

bool RoguelikeChallengeCheckNode::VerifyCondition(const Common::ContinuityPath&) const {
    const RoguelikeChallengesStatus& challenges = SessionChallenges();
    int level = 0;
    switch (mode) {
    case Mode::ActiveChallenge:
        level = challenges.ActiveChallengeIndex();
        break;
    case Mode::MaxDefeatedChallenge:
        level = challenges.MaxDefeatedTier();
        break;
    // Reached when `mode` holds a number that has no enumerator.
    default:
        throw OutOfRangeError("No challenge level for the check mode {}", static_cast<int>(mode));
    }
    // The level is a raw tier index, not the level number shown to players. With nothing won it is
    // -2, so `LessThen` with value -1 holds until the first victory.
    const std::array<int, 2> values{level, value};
    return Common::ComparisonEnums::Evaluate(comparison, values);
}

void CorruptionContinuityNode::Fire() {
    const Ref<RoguelikeCorruptionSwitcher> switcher = Scenes::FindFirst<RoguelikeCorruptionSwitcher>();
    // Stricter than SetHubCorruption, which only logs a warning when there is no switcher.
    if (!switcher)
        throw MissingObjectError("The scene has no corruption switcher to set to {}", corruptionValue);
    switcher->SetCorruption(corruptionValue, false);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeChallengeCheckNode, Common::ContinuityStepNodeBase) {
    type.Field("mode", &RoguelikeChallengeCheckNode::mode);
    type.Field("comparison", &RoguelikeChallengeCheckNode::comparison);
    type.Field("value", &RoguelikeChallengeCheckNode::value);
}

VELMORA_TYPE(CorruptionContinuityNode, Common::ContinuityActionNode) {
    type.Field("corruptionValue", &CorruptionContinuityNode::corruptionValue);
}

} // namespace Velmora
