/*
 * Turns button callbacks into time-stamped inputs and offers them to a receiver on the same
 * object. Callbacks append to the buffer as they arrive; Update then expires old entries,
 * refreshes the holds and offers what is left, in that order. The receiver takes an input by
 * calling ConsumeInput during the offer, which raises the consumedAny_ flag that TrySendInput
 * watches. Buffered inputs and holds draw serials from one counter, so a copy can be matched to
 * its entry. Direct actions reach the receiver straight from their callback.
 */
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputAction.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerLogic/IComboInputReceiver.h"

#include <algorithm>

namespace Velmora::Game {

void BufferedInputRunner::Start() {
    // The check on player_ makes the first matching component win. With no match it stays null,
    // and inputs still buffer and expire but are not offered.
    for (const auto& component : GetObject().Components())
        if (auto* receiver = dynamic_cast<IComboInputReceiver*>(component.get()); receiver && !player_)
            player_ = receiver;
    const Generated::VelmoraInput::IngameActions ingame = VelmoraInputManager::Instance()->Input().Ingame();
    move_ = &ingame.Move();
    // Filled before the subscriptions below, because OnActionInput finds the command by looking up
    // the action pointer here.
    actionsTable_ = {{&ingame.Attack(), InputCommand::Attack},
                     {&ingame.SimpleDash(), InputCommand::Dash},
                     {&ingame.Sprint(), InputCommand::Sprint},
                     {&ingame.UseItem(), InputCommand::Item},
                     {&ingame.SpecialUse(), InputCommand::Special},
                     {&ingame.SwitchSpecialDown(), InputCommand::Special_Down},
                     {&ingame.SwitchSpecialUp(), InputCommand::Special_Up},
                     {&ingame.SwitchItemDown(), InputCommand::Item_Down},
                     {&ingame.SwitchItemUp(), InputCommand::Item_Up},
                     {&ingame.Inspect(), InputCommand::Inspect}};
    for (const auto& [action, command] : actionsTable_) {
        action->performed.Subscribe(this, &BufferedInputRunner::OnActionInput);
        action->canceled.Subscribe(this, &BufferedInputRunner::OnActionInput);
    }
    const InputActionAsset& asset = VelmoraInputManager::Instance()->Input().asset();
    for (const std::string& name : directActions) {
        // An unknown name ends Start with an exception, so a misspelt entry shows at once instead
        // of as a dead button.
        InputAction* action = asset.FindAction(name);
        if (!action)
            throw ArgumentError("{}: no input action \"{}\"", GetObject().Name(), name);
        action->Enable();
        action->performed.Subscribe(this, &BufferedInputRunner::OnDirectActionInput);
        direct_.push_back(action);
    }
}

void BufferedInputRunner::OnDestroy() {
    // The subscriptions end with this component; nothing holds it past its life.
    actionsTable_.clear();
    direct_.clear();
}

void BufferedInputRunner::OnDirectActionInput(const ActionContext& context) {
    if (player_)
        player_->OnDirectInput(context);
}

void BufferedInputRunner::OnActionInput(const ActionContext& context) {
    if (!IsEnabled())
        return;
    const auto entry = std::ranges::find(actionsTable_, context.action, &std::pair<InputAction*, InputCommand>::first);
    if (entry == actionsTable_.end())
        return;
    if (context.phase == ActionPhase::Performed)
        OnInputPerform(entry->second);
    else if (context.phase == ActionPhase::Canceled)
        OnInputCancel(entry->second);
}

bool BufferedInputRunner::HasPauseTime() const {
    const float elapsed = pauseTimer_.ElapsedSeconds();
    // Both bounds are exclusive: with 0.5 and 1.0, a press 0.7 s after the keyframe counts, one at
    // 0.5 s or 1.2 s does not. Before the first keyframe the timer reads infinite, so the result
    // is false.
    return elapsed > pauseIntervalMin && elapsed < pauseIntervalMax;
}

void BufferedInputRunner::OnInputPerform(InputCommand command) {
    Append({command, HasPauseTime() ? InputMode::WaitAndPress : InputMode::Press, Direction(), HeldCommands()});
}

void BufferedInputRunner::OnInputCancel(InputCommand command) {
    // holdCommands_ changes in RefreshHolds, not here, so a release can still list its own command
    // among the modifiers.
    Append({command, InputMode::Release, Direction(), HeldCommands()});
}

void BufferedInputRunner::Append(ComboInput input) {
    input.serial = nextSerial_++;
    inputBuffer_.push_back(std::move(input));
}

ComboInput BufferedInputRunner::Hold(InputCommand command) {
    ComboInput hold{command, InputMode::Hold, Direction()};
    // The hold takes a serial but does not enter inputBuffer_, so consuming it raises the flag and
    // erases nothing.
    hold.serial = nextSerial_++;
    return hold;
}

bool BufferedInputRunner::InBuffer(std::uint64_t serial) const {
    return std::ranges::any_of(inputBuffer_, [&](const ComboInput& entry) { return entry.serial == serial; });
}

void BufferedInputRunner::ConsumeInput(const ComboInput& input) {
    consumedAny_ = true;
    // The erased range runs through the match itself: with serials 4, 5 and 6 buffered, consuming
    // 5 leaves 6.
    const auto found = std::ranges::find(inputBuffer_, input.serial, &ComboInput::serial);
    if (found != inputBuffer_.end())
        inputBuffer_.erase(inputBuffer_.begin(), std::next(found));
}

void BufferedInputRunner::Update() {
    std::erase_if(inputBuffer_,
                  [this](const ComboInput& input) { return input.inputTime.ElapsedSeconds() > inputQueueMaxTime; });
    RefreshHolds();
    TrySendInput();
}

void BufferedInputRunner::RefreshHolds() {
    for (const auto& [action, command] : actionsTable_) {
        // A continuing hold keeps its serial and start time and gets a new direction; rebuilding
        // it each frame would make it a new input every time.
        if (!action->IsPressed())
            holdCommands_.erase(command);
        else if (const auto held = holdCommands_.find(command); held != holdCommands_.end())
            held->second.direction = Direction();
        else
            holdCommands_.emplace(command, Hold(command));
    }
}

void BufferedInputRunner::TrySendInput() {
    // Lowered before the offers, so that a ConsumeInput from outside this pass cannot end it
    // early.
    consumedAny_ = false;
    if (!player_)
        return;
    // The receiver may take, clear or add to the buffer while an input is offered: offer copies from a snapshot, each
    // only while it is still in the buffer.
    const std::vector<ComboInput> offered(inputBuffer_.begin(), inputBuffer_.end());
    for (const ComboInput& input : offered) {
        if (!InBuffer(input.serial))
            continue;
        player_->TryReceiveComboInput(input);
        if (consumedAny_)
            return;
    }
    // Holds come after the whole buffer, so a waiting press or release gets the first chance. The
    // first input taken ends the pass for this frame.
    for (const InputCommand command : HeldCommands()) {
        const auto held = holdCommands_.find(command);
        if (held == holdCommands_.end())
            continue;
        const ComboInput hold = held->second;
        player_->TryReceiveComboInput(hold);
        if (consumedAny_)
            return;
    }
}

std::vector<InputCommand> BufferedInputRunner::HeldCommands() const {
    std::vector<InputCommand> held;
    for (const auto& [command, input] : holdCommands_)
        held.push_back(command);
    return held;
}

Vec2 BufferedInputRunner::Direction() const {
    return move_ ? move_->ReadVector() : Vec2(0);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::BufferedInputRunner;

VELMORA_TYPE(BufferedInputRunner, MonoBehaviour) {
    type.Field("directActions", &BufferedInputRunner::directActions);
    type.Field("pauseIntervalMin", &BufferedInputRunner::pauseIntervalMin);
    type.Field("pauseIntervalMax", &BufferedInputRunner::pauseIntervalMax);
    type.Field("inputQueueMaxTime", &BufferedInputRunner::inputQueueMaxTime);
    type.Method("OnActionKeyframe", &BufferedInputRunner::OnActionKeyframe);
}
} // namespace Velmora
