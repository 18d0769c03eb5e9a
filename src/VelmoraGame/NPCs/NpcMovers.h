#pragma once

#include "Common/Dialogue/DialogueInterfaces.h"
#include "Common/Dialogue/IDialogueMover.h"
#include "Engine/Core/Component.h"

namespace Velmora {
class Animator;
class NavMeshAgent;
} // namespace Velmora

namespace Velmora::Common {
class CallbackAnimationPlayer;
class DialogueCharacter;
class FlockingSeeker2D;
} // namespace Velmora::Common

namespace Velmora::Game {

/// A walking NPC: scripts move it over the walkable mesh through its seeker, and it walks with its character's walk
/// animation and rests with its idle one.
class BasicNPC : public MonoBehaviour, public Common::IDialogueMover {
public:
    Ref<Common::FlockingSeeker2D> seeker;
    Ref<Common::CallbackAnimationPlayer> callbackAnimationPlayer;

    bool IsMoving() const override { return isMoving_; }
    /// Walks with `animation`, or with the character's walk animation when it is empty.
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override;
    /// Warps its agent when the agent is on, else its object.
    void WarpTo(Vec3 position, bool applyZ) override;
    void LookAtDirection(Vec3 direction) override;
    /// Loops the character's idle animation.
    void ResetToIdle();
    const std::string& IdleAnimation() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnMoveDone(bool reached, Callback<bool> callback);

    bool isMoving_ = false;
    Ref<NavMeshAgent> agent_;
    Ref<Common::DialogueCharacter> dialogueCharacter_;
};

/// A stand-in that answers scripts without moving or animating: moves and plays report done one frame later.
class NullNPC : public MonoBehaviour, public Common::IDialogueAnimator, public Common::IDialogueMover {
public:
    void Play(const std::string& animation, bool looped, Callback<> callback) override;
    bool IsMoving() const override { return false; }
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override;
    void WarpTo(Vec3 /*position*/, bool /*applyZ*/) override {}
    void LookAtDirection(Vec3 /*direction*/) override {}

private:
    VELMORA_DESCRIBED;
};

/// The shared part of the two standing NPCs: they are placed, never walked, and never turn.
class StandingNpcBase : public MonoBehaviour, public Common::IDialogueAnimator, public Common::IDialogueMover {
public:
    bool IsMoving() const override { return false; }
    void WarpTo(Vec3 position, bool applyZ) override;
    void LookAtDirection(Vec3 /*direction*/) override {}

private:
    VELMORA_DESCRIBED;
};

/// A standing NPC animated by the states of its animator; a state's end is the one-shot's end.
class StationaryAnimatorNpc : public StandingNpcBase {
public:
    Ref<Velmora::Animator> animator;

    void Play(const std::string& animation, bool looped, Callback<> callback) override;
    /// Logs "Invalid Action" and reports an unreached move one frame later.
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override;

private:
    VELMORA_DESCRIBED;

    Routine CallBackAfterState(Callback<> callback);
};

/// A standing NPC animated by its callback animation player.
class StationaryNpc : public StandingNpcBase {
public:
    Ref<Common::CallbackAnimationPlayer> animationPlayer;

    void Play(const std::string& animation, bool looped, Callback<> callback) override;
    /// Throws InvalidOperationError: it cannot walk.
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
