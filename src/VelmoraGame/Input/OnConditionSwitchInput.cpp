/*
 * Switches input action maps with a condition, one frame after it changes. While it is up,
 * mapIndices are enabled and invertedMapIndices disabled; going down does the reverse.
 */
#include "VelmoraGame/Input/OnConditionSwitchInput.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputActionAsset.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

void OnConditionSwitchInput::OnIsUp(bool /*isFirstTime*/) {
    SwitchNextFrame(true);
}

void OnConditionSwitchInput::OnIsDown(bool /*isFirstTime*/) {
    SwitchNextFrame(false);
}

void OnConditionSwitchInput::SwitchNextFrame(bool up) {
    // Drops a switch that is still waiting, so a condition that rises and falls within one frame
    // applies only the fall.
    StopAllRoutines();
    RilletTools::Wait::OneFrameThenDo({this, [this, up] { Switch(up); }}, Ref<MonoBehaviour>(this));
}

void OnConditionSwitchInput::Switch(bool up) const {
    for (const std::int32_t index : mapIndices)
        up ? input->Map(index).Enable() : input->Map(index).Disable();
    // Runs second, so an index in both lists follows the inverted rule.
    for (const std::int32_t index : invertedMapIndices)
        up ? input->Map(index).Disable() : input->Map(index).Enable();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;
VELMORA_TYPE(OnConditionSwitchInput, Common::ConditionListenerBase) {
    type.Field("input", &OnConditionSwitchInput::input);
    type.Field("mapIndices", &OnConditionSwitchInput::mapIndices);
    type.Field("invertedMapIndices", &OnConditionSwitchInput::invertedMapIndices);
}
} // namespace Velmora
