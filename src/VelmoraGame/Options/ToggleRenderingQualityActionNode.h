#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/Options/ITypedOption.h"

namespace Velmora::Game {

/// The options entry "performance_mode": while on, reflections are off and lights draw without normal maps and
/// shadows.
// TODO(action-menus): a toggle item of the options menu, once the action-menu graph is there.
class ToggleRenderingQualityActionNode : public GraphNode, public ITypedOption<bool> {
public:
    static constexpr const char* OptionKey = "performance_mode";

    std::string Key() const override { return OptionKey; }
    bool Value() const override { return value_; }
    void SetValue(bool value) override;
    bool Default() const override { return false; }

private:
    VELMORA_DESCRIBED;
    bool value_ = false;
};

} // namespace Velmora::Game
