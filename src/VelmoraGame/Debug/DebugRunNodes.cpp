/*
 * Gives the action menu three buttons that act on the current roguelike run. Each Fire goes
 * through Runner, which turns a missing run into an error before anything is changed.
 */
#include "VelmoraGame/Debug/DebugRunNodes.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

namespace Velmora::Game {

namespace {

RoguelikeRunner& Runner() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("There is no roguelike run in this session");
    return *runner;
}

} // namespace

void RoguelikeChallengeUnlockActionNode::Fire() {
    Runner().ChallengesStatus().UnlockAllChallenges();
}

void RoguelikeInstantVictoryActionNode::Fire() {
    Runner().OnVictory();
}

// The target is turned into a floor count first; the runner does the jump.
void RoguelikeSkipNode::Fire() {
    Runner().SkipToRoomBeforeFinalBossMinus(FloorsBeforeFinalBoss(target));
}

// The enum's stored numbers are not the floor counts: RoomBeforeFinalBoss is stored as 0 and gives
// 1, FinalBoss is 1 and gives 0, Act4 is 2 and gives 4.
int RoguelikeSkipNode::FloorsBeforeFinalBoss(Target target) {
    switch (target) {
    case Target::RoomBeforeFinalBoss:
        return 1;
    case Target::FinalBoss:
        return 0;
    case Target::Act4:
        return 4;
    }
    // Reached by a number that matches no enumerator; the switch has no default.
    throw OutOfRangeError("No roguelike skip target {}", static_cast<int>(target));
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;
using Common::ActionButtonActionNodeBase;

VELMORA_TYPE(RoguelikeChallengeUnlockActionNode, ActionButtonActionNodeBase) {}

VELMORA_TYPE(RoguelikeInstantVictoryActionNode, ActionButtonActionNodeBase) {}

VELMORA_TYPE(RoguelikeSkipNode, ActionButtonActionNodeBase) {
    type.Field("target", &RoguelikeSkipNode::target);
}

} // namespace Velmora
