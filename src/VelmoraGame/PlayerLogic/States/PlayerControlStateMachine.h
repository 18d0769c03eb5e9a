#pragma once

#include "Common/StateMachines/StateMachine.h"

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
    // TODO(states): OnDead, OnItemAnimationRequest and OnInspectTrigger, with the dead, showing-item and inspecting
    // states.

    /// To the disabled state while a disable condition is counted, else to the one with control.
    void ResetState();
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

} // namespace Velmora::Game
