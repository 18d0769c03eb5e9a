#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/PlayerLogic/ComboInput.h"

#include <list>
#include <map>
#include <utility>

namespace Velmora {
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Game {

class IComboInputReceiver;

/// Keeps the player's presses and releases for a short while, and one hold per held button, and offers them to the
/// player every frame from the oldest on, until one is taken. Taking an input drops every older one with it.
class BufferedInputRunner final : public MonoBehaviour {
public:
    /// Actions, by "Map/Action" name, whose performs go to the player at once, past the buffer and its gate.
    std::vector<std::string> directActions;
    /// Seconds after the last action keyframe in which a press is a WaitAndPress.
    float pauseIntervalMin = 0.5f;
    float pauseIntervalMax = 1.0f;
    /// Seconds a press or release stays in the buffer.
    float inputQueueMaxTime = 0.3f;

    bool IsHeld(InputCommand command) const { return holdCommands_.contains(command); }
    void ConsumeInput(const ComboInput& input);
    void ClearBuffer() { inputBuffer_.clear(); }
    /// The keyframe of an action: presses in the pause window behind it count as WaitAndPress.
    void OnActionKeyframe() { pauseTimer_.Restart(); }
    bool HasPauseTime() const;

    const std::list<ComboInput>& Buffer() const { return inputBuffer_; }

    void OnInputPerform(InputCommand command);
    void OnInputCancel(InputCommand command);

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnActionInput(const ActionContext& context);
    /// A direct action goes to the player past the buffer and the input gate.
    void OnDirectActionInput(const ActionContext& context);
    void Append(ComboInput input);
    ComboInput Hold(InputCommand command);
    bool InBuffer(std::uint64_t serial) const;
    void RefreshHolds();
    void TrySendInput();
    std::vector<InputCommand> HeldCommands() const;
    Vec2 Direction() const;

    IComboInputReceiver* player_ = nullptr;
    std::list<ComboInput> inputBuffer_;
    // Ordered by command, so holds are offered in the same order every run.
    std::map<InputCommand, ComboInput> holdCommands_;
    RilletTools::Timer pauseTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    std::vector<std::pair<InputAction*, InputCommand>> actionsTable_;
    std::vector<InputAction*> direct_;
    InputAction* move_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    bool consumedAny_ = false;
    bool subscribed_ = false;
};

} // namespace Velmora::Game
