#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include <algorithm>

namespace Velmora::Game {

bool IsActionAllowedBy(const std::optional<std::vector<ActionType>>& filter, const PlayerActionNodeBase& action,
                       const ActionContext& context) {
    return !filter || std::ranges::any_of(*filter, [&](ActionType type) { return action.HasType(type, context); });
}

Vec2 PlayerActionsPort::MoveInput() const {
    return controller_.DirectionInput();
}

void PlayerActionsPort::ConsumeInput(const ComboInput& input) {
    if (const Ref<BufferedInputRunner>& runner = controller_.Body().inputRunner)
        runner->ConsumeInput(input);
}

Vec2 PlayerActionsPort::BodyPosition() const {
    return Vec2(controller_.Body().Position());
}

Vec2 PlayerActionsPort::LookVector() const {
    return controller_.Body().LookVector();
}

// TODO(combat): the enemies touching the body's enemy checker.
std::vector<Vec2> PlayerActionsPort::EnemiesInReach() const {
    return {};
}

void PlayerActionsPort::FireTrigger(std::string_view id) {
    if (const Ref<Common::IdTriggerContext>& triggers = controller_.Body().idTrigger)
        triggers->FireTrigger(id);
}

// TODO(inspection): the body's inspector.
bool PlayerActionsPort::CanInspect() const {
    return false;
}

float PlayerActionsPort::AimAssistMaxDistance() const {
    return controller_.Configs().aimAssistMaxDistance;
}

float PlayerActionsPort::AimAssistMaxAngle() const {
    return controller_.Configs().aimAssistMaxAngle;
}

float PlayerActionsPort::ComboResetTime() const {
    return controller_.Configs().comboResetTime;
}

bool PlayerActionsPort::StillDisarmEnabled() const {
    const Common::FlagVariable* flag = controller_.Configs().stillDisarmEnabledVariable;
    return flag && flag->IsUp();
}

// TODO(combat): the stamina and energy meters; until they exist nothing is spent and nothing is exhausted.
bool PlayerActionsPort::StaminaStunned() const {
    return false;
}
bool PlayerActionsPort::CanSpendStamina(float) const {
    return true;
}
bool PlayerActionsPort::TrySpendStamina(float) {
    return true;
}
bool PlayerActionsPort::CanSpendEnergy(float) const {
    return true;
}
bool PlayerActionsPort::TrySpendEnergy(float) {
    return true;
}

Common::IStat& PlayerActionsPort::PlayerStat(const std::string& id) {
    return controller_.Body().stats->GetStat(id);
}

Common::IStat* PlayerActionsPort::StaminaCostModifier() {
    return VelmoraGlobalGameParameters::StaminaCostModCache();
}

// TODO(items): the tea wardrobe's active slot and the specials wardrobe.
bool PlayerActionsPort::CanUseItem() const {
    return false;
}
void PlayerActionsPort::SwitchSpecial(bool) {}
void PlayerActionsPort::SwitchTea(bool) {}
int PlayerActionsPort::UnlockedTeaSlots() const {
    return 0;
}
void PlayerActionsPort::SelectTeaSlot(int) {}

bool PlayerActionsPort::IsActionAllowed(const PlayerActionNodeBase& node, const ActionContext& context) const {
    const auto state = controller_.ActionState();
    return state && state->IsActionAllowed(node, context);
}

void PlayerActionsPort::OnActionRequest(const PlayerStateResultBase& result, ActionContext& context) {
    if (const auto state = controller_.ActionState())
        state->OnActionRequest(result, context);
}

float PlayerActionsPort::SprintTime() const {
    return controller_.SprintTime();
}

void PlayerActionsPort::OnInspectTrigger() {
    if (const auto state = controller_.ControlState())
        state->OnInspectTrigger();
}

} // namespace Velmora::Game
