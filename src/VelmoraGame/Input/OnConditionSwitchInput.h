#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"

namespace Velmora {
class InputActionAsset;
}

namespace Velmora::Game {

/// Switches maps of an action asset, by position, as a blackboard condition goes up and down: `mapIndices` on while
/// it is up, `invertedMapIndices` on while it is down. Each switch waits a frame, and a newer change drops the one
/// still waiting, so the maps follow the condition's last state one frame late.
class OnConditionSwitchInput : public Common::ConditionListenerBase {
public:
    InputActionAsset* input = nullptr;
    std::vector<std::int32_t> mapIndices;
    std::vector<std::int32_t> invertedMapIndices;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    VELMORA_DESCRIBED;

    void SwitchNextFrame(bool up);
    void Switch(bool up) const;
};

} // namespace Velmora::Game
