#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"

namespace Velmora::Game {

class PlayerCharacter;

/// Takes control from the scene's player while its blackboard condition is up. The condition's state at start only
/// counts when it is up: a condition that starts down gives back nothing it never took.
class OnConditionDisablePlayer : public Common::ConditionListenerBase {
public:
    Ref<PlayerCharacter> player;

protected:
    void OnStart() override;
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    VELMORA_DESCRIBED;

    bool disabling_ = false;
};

} // namespace Velmora::Game
