#pragma once

#include "Basics/Count.h"
#include "Basics/MonoSingleton.h"

namespace Velmora {
class CanvasGroup;
} // namespace Velmora

namespace Velmora::Common {

class TimeManipulationController;

/// Counts pause requests and pause disables: the game is paused while a request and no disable is counted, and a
/// pause is a time freeze. Requests made while pausing is disabled (during a scene change, behind a black fade) are
/// kept and take effect when the last disable goes.
///
///     PauseController::Instance()->AddPause();      // the pause menu opens
///     PauseController::Instance()->RemovePause();   // and closes
///
/// Neither count is clamped: every add needs its remove.
class PauseController : public Basics::MonoSingleton<PauseController> {
public:
    Event<bool> PauseStateChanged;

    void AddPause();
    void RemovePause();
    void AddPauseDisable();
    void RemovePauseDisable();

    bool IsPaused() const { return isPaused; }
    bool HasPauseRequest() const { return pauseRequest.IsUp(); }
    bool IsPauseEnabled() const { return !pauseDisable.IsUp(); }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void Pause();
    void Unpause();

    bool isPaused = false;
    Ref<TimeManipulationController> frozenController;
    Basics::Count pauseRequest;
    Basics::Count pauseDisable;
};

/// Asks for a pause for as long as it is enabled.
class PauseGameWhileEnabled : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;

    Ref<PauseController> controller;
};

/// A component that follows the game's pause state: told once at its start, then at every change.
class PauseStateFollower : public MonoBehaviour {
protected:
    virtual void Apply(bool paused) = 0;

    Ref<PauseController> controller;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
};

/// Shows its own object only while the game is paused. It must be active when its scene starts; it then hides
/// itself until the game pauses.
class ShowWhilePaused : public PauseStateFollower {
public:
    Event<> OnPause;
    Event<> OnUnpause;

private:
    VELMORA_DESCRIBED;

    void Apply(bool paused) override;
};

/// Hides `group` while the game is paused and shows it again when play resumes: what stands over the world, such as
/// the dialogue canvas, then neither covers the menu that paused the game nor waits over it, frozen half-way through
/// an opening or a closing.
class HideWhilePaused : public PauseStateFollower {
public:
    Ref<CanvasGroup> group;

private:
    VELMORA_DESCRIBED;

    void Apply(bool paused) override;
};

} // namespace Velmora::Common
