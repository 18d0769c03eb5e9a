#pragma once

#include "Common/UI/ActionMenus/ActionButtonNodes.h"

// The developer menu's shortcuts through a roguelike run. Outside a roguelike session they fail.

namespace Velmora::Game {

/// Every challenge tier counts as won.
class RoguelikeChallengeUnlockActionNode : public Common::ActionButtonActionNodeBase {
public:
    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Ends the run as won.
class RoguelikeInstantVictoryActionNode : public Common::ActionButtonActionNodeBase {
public:
    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Jumps the run to a floor counted back from the final boss.
class RoguelikeSkipNode : public Common::ActionButtonActionNodeBase {
public:
    enum class Target { RoomBeforeFinalBoss = 0, FinalBoss = 1, Act4 = 2 };

    Target target = Target::RoomBeforeFinalBoss;

    void Fire() override;
    /// How many floors before the final boss the target lies; OutOfRangeError for a value outside the list.
    static int FloorsBeforeFinalBoss(Target target);

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(RoguelikeSkipNode::Target, RoomBeforeFinalBoss, FinalBoss, Act4);

} // namespace Velmora::Game
