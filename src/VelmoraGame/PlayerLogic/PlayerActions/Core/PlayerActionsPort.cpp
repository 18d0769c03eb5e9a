/*
 * Answers the action system by asking the player controller anew on each call; the port keeps
 * nothing but its reference to the controller. Most body parts are optional, and a missing one
 * gives a neutral answer: no enemies in reach, no trigger fired, a cost that counts as paid. Teas
 * and specials are reached through Session(), which is null outside a play session. Whether an
 * action is allowed, and what a requested result does, is left to the controller's current action
 * state.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/EnemyChecker.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include <algorithm>

namespace Velmora::Game {

// No filter and an empty filter are opposites: without one everything passes, while an empty list
// allows nothing, because any_of over an empty range is false. With two types listed, having
// either one is enough.
bool IsActionAllowedBy(const std::optional<std::vector<ActionType>>& filter, const PlayerActionNodeBase& action,
                       const ActionContext& context) {
    return !filter || std::ranges::any_of(*filter, [&](ActionType type) { return action.HasType(type, context); });
}

Vec2 PlayerActionsPort::MoveInput() const {
    return controller_.DirectionInput();
}

// Without an input runner there is no buffer to take the input from, and the call does nothing.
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

// Collects the positions into a new vector, so the result does not change when enemies move or
// leave reach later. Without a checker it is empty, just as when nobody is near.
std::vector<Vec2> PlayerActionsPort::EnemiesInReach() const {
    std::vector<Vec2> positions;
    if (const Ref<EnemyChecker>& checker = controller_.Body().enemyChecker)
        for (const Ref<Enemy>& enemy : checker->InTouch())
            positions.push_back(enemy->Position2D());
    return positions;
}

void PlayerActionsPort::FireTrigger(std::string_view id) {
    if (const Ref<Common::IdTriggerContext>& triggers = controller_.Body().idTrigger)
        triggers->FireTrigger(id);
}

bool PlayerActionsPort::CanInspect() const {
    const Ref<Common::ObjectInspector>& inspector = controller_.Body().inspect;
    return inspector && inspector->CanInspect();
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
    // A flag that is not set in the configs counts as down.
    const Common::FlagVariable* flag = controller_.Configs().stillDisarmEnabledVariable;
    return flag && flag->IsUp();
}

// A body without a meter pays nothing and is never exhausted.
bool PlayerActionsPort::StaminaStunned() const {
    const Stamina* stamina = controller_.Body().stamina.Get();
    return stamina && stamina->IsStunned();
}
// A missing meter answers true here but false in StaminaStunned; both answers let the action go
// ahead.
bool PlayerActionsPort::CanSpendStamina(float cost) const {
    const Stamina* stamina = controller_.Body().stamina.Get();
    return !stamina || stamina->CanSpend(cost);
}
bool PlayerActionsPort::TrySpendStamina(float cost) {
    Stamina* stamina = controller_.Body().stamina.Get();
    return !stamina || stamina->TrySpend(cost);
}
// Energy is a second, separate Stamina meter on the body and follows the same rule when it is
// missing.
bool PlayerActionsPort::CanSpendEnergy(float cost) const {
    const Stamina* energy = controller_.Body().energy.Get();
    return !energy || energy->CanSpend(cost);
}
bool PlayerActionsPort::TrySpendEnergy(float cost) {
    Stamina* energy = controller_.Body().energy.Get();
    return !energy || energy->TrySpend(cost);
}

// Returns a reference, so there is no neutral answer as with the other parts: the body must have a
// stats holder.
Common::IStat& PlayerActionsPort::PlayerStat(const std::string& id) {
    return controller_.Body().stats->GetStat(id);
}

// Comes from a static accessor of the game-wide parameters, so unlike PlayerStat it does not
// depend on this controller.
Common::IStat* PlayerActionsPort::StaminaCostModifier() {
    return VelmoraGlobalGameParameters::StaminaCostModCache();
}

namespace {

// A player outside a play session (a test ground) carries no gourds and no specials.
VelmoraGameStateManager* Session() {
    // HasInstance is asked first, so Instance is only called when there is one. Callers must
    // handle the null.
    return VelmoraGameStateManager::HasInstance() ? VelmoraGameStateManager::Instance().Get() : nullptr;
}

} // namespace

// Needs a session, an active slot and a slot that can be used on this player; if one of them is
// missing the answer is false.
bool PlayerActionsPort::CanUseItem() const {
    const VelmoraGameStateManager* session = Session();
    const ITeaSlot* slot = session ? session->Teas().ActiveSlot() : nullptr;
    return slot && slot->CanUseOn(controller_);
}

// True selects the next special, false the previous one; outside a session nothing happens.
void PlayerActionsPort::SwitchSpecial(bool up) {
    if (VelmoraGameStateManager* session = Session())
        up ? session->Specials().SelectNext() : session->Specials().SelectPrevious();
}

void PlayerActionsPort::SwitchTea(bool up) {
    if (VelmoraGameStateManager* session = Session())
        up ? session->Teas().SetToNextSlot() : session->Teas().SetToPreviousSlot();
}

// Zero outside a session, so callers need no separate test for one.
int PlayerActionsPort::UnlockedTeaSlots() const {
    const VelmoraGameStateManager* session = Session();
    return session ? session->Teas().UnlockedSlotsAmount() : 0;
}

// The index is passed on as given, and ignored outside a session.
void PlayerActionsPort::SelectTeaSlot(int slot) {
    if (VelmoraGameStateManager* session = Session())
        session->Teas().SetSlot(slot);
}

// Without an action state every node is refused. The controller asks this only for starting
// options, so continuations of the current action are not held back by it.
bool PlayerActionsPort::IsActionAllowed(const PlayerActionNodeBase& node, const ActionContext& context) const {
    const auto state = controller_.ActionState();
    return state && state->IsActionAllowed(node, context);
}

// A request that arrives while there is no action state is dropped.
void PlayerActionsPort::OnActionRequest(const PlayerStateResultBase& result, ActionContext& context) {
    if (const auto state = controller_.ActionState())
        state->OnActionRequest(result, context);
}

float PlayerActionsPort::SprintTime() const {
    return controller_.SprintTime();
}

// Goes to the control state, not to the action state that handles requests.
void PlayerActionsPort::OnInspectTrigger() {
    if (const auto state = controller_.ControlState())
        state->OnInspectTrigger();
}

} // namespace Velmora::Game
