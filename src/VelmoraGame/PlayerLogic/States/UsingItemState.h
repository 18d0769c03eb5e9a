#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

namespace Velmora::Common {
class IStat;
}

namespace Velmora::Game {

class ITeaSlot;
class TeaItem;

/// The player drinks the tea of the active gourd; only a dash or a system action can cut it short, and then the tea
/// is not used.
class UsingItemState final : public PlayerActionStateBase {
public:
    static constexpr const char* ItemStartTrigger = "item-start";
    static constexpr const char* UsingItemParameter = "using-item";

    bool CanAct() const override { return true; }
    std::optional<std::vector<ActionType>> ActionTypeFilter() const override {
        std::vector<ActionType> filter = actionTypeDash_;
        filter.insert(filter.end(), actionTypeSystem_.begin(), actionTypeSystem_.end());
        return filter;
    }
    void Tick() override;

    /// Seconds the drink takes.
    float UseTime() const;

private:
    void Begin() override;
    void End() override;
    void Use();

    Ref<ITeaSlot> slot_;
    const TeaItem* teaType_ = nullptr;
    const Common::IStat* useTimeStat_ = nullptr;
    Common::Stopwatch stateTimer_;
    bool success_ = false;
    float timeMultiplier_ = 1;
};

} // namespace Velmora::Game
