#pragma once

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Core/Callback.h"

#include <string>

namespace Velmora {
class Sprite;
}

namespace Velmora::Game {

class PlayerBody;
class PlayerController;
class PlayerControlStateBase;

/// Whether the player has control: with it, or disabled from outside.
class PlayerControlStateMachine final : public Common::StateMachine<PlayerController*, PlayerControlStateBase> {
private:
    std::shared_ptr<PlayerControlStateBase> DefaultState() override;
};

class PlayerControlStateBase : public Common::State<PlayerController*, PlayerControlStateBase> {
public:
    PlayerController& Player() const { return *Context(); }
    PlayerBody& Body() const;

    virtual void OnExternalDisableChanged(bool disabled) = 0;
    virtual void OnDeathAnimationOver();
    /// To the dead state.
    virtual void OnDead();
    /// Shows a received item; `callback` hears back exactly once, whether or not the show was seen to its end.
    virtual void OnItemAnimationRequest(const Sprite* sprite, std::string name, Callback<> callback,
                                        std::string sfxOverride, std::string extraMessage);

    /// To the disabled state while a disable condition is counted, else to the one with control.
    void ResetState();
    /// To the inspecting state.
    void OnInspectTrigger();
};

class PlayerHasControlState final : public PlayerControlStateBase {
public:
    void OnExternalDisableChanged(bool) override { ResetState(); }
};

/// A state without control: entering it takes control away, leaving it gives it back with a fresh input buffer.
class NoControlStateBase : public PlayerControlStateBase {
public:
    void OnExternalDisableChanged(bool) override {}

protected:
    void Begin() override;
    void End() override;
};

/// Control is taken from outside: dialogue, scripted scenes, conditions.
class ExternalDisableState final : public NoControlStateBase {
public:
    void OnExternalDisableChanged(bool disabled) override {
        if (!disabled)
            ResetState();
    }
};

/// The player looks at what it stands before, until the inspection is over.
class InspectingState final : public NoControlStateBase {
protected:
    void Begin() override;
};

/// The show of a received item: the pose, its sound, the pickup notification, a short hold, then control again.
/// Requests that arrive meanwhile queue behind it in arrival order.
class ShowingItemState final : public NoControlStateBase {
public:
    static constexpr const char* KeyframeTrigger = "item-collect-keyframe";
    static constexpr const char* ShowAnimation = "show-item";
    static constexpr const char* ShowEndAnimation = "show-item-end";
    static constexpr const char* PickupTable = "GameStrings";
    /// Names the item as its {0}.
    static constexpr const char* PickupNotificationKey = "notification_itemPickup";
    /// Seconds of game time between the end pose and control coming back.
    static constexpr float HoldSeconds = 0.5f;

    ShowingItemState(const Sprite* sprite, std::string name, Callback<> callback, std::string sfxOverride,
                     std::string extraMessage)
        : sprite_(sprite), name_(std::move(name)), callback_(std::move(callback)), sfxOverride_(std::move(sfxOverride)),
          extraMessage_(std::move(extraMessage)) {}

    void OnItemAnimationRequest(const Sprite* sprite, std::string name, Callback<> callback, std::string sfxOverride,
                                std::string extraMessage) override;
    bool Completed() const { return completed_; }
    /// The next request in the queue.
    const std::shared_ptr<ShowingItemState>& Next() const { return next_; }

protected:
    void Begin() override;
    void End() override;

private:
    void OnKeyframe();
    void ConcludeItemShow();
    void FinishHold();
    /// Answers this request's caller, once.
    void Answer();
    /// Answers every request queued behind this one, which will now never be shown.
    void DropQueue();

    const Sprite* sprite_;
    std::string name_;
    Callback<> callback_;
    std::string sfxOverride_;
    std::string extraMessage_;
    bool completed_ = false;
    bool answered_ = false;
    bool handingOver_ = false;
    std::shared_ptr<ShowingItemState> next_;
};

/// The player is dead until the scene is reloaded; nothing leaves this state.
class DeadState final : public NoControlStateBase {
public:
    static constexpr const char* DeadParameter = "dead";

    bool IsFinal() const override { return true; }
    void OnDeathAnimationOver() override;
    void OnDead() override;
    /// Nothing is shown to the dead; the caller hears back at once.
    void OnItemAnimationRequest(const Sprite* sprite, std::string name, Callback<> callback, std::string sfxOverride,
                                std::string extraMessage) override;

protected:
    void Begin() override;
    void End() override;
};

} // namespace Velmora::Game
