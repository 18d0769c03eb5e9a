#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "RilletTools/Interactables/MonoToggle.h"

// The listeners that content uses as they are: each shows the condition's result in one way.

namespace Velmora::Common {

/// Raises Up or Down, which content wires.
class OnConditionFireCallbacks : public ConditionListenerBase {
public:
    Event<> Up;
    Event<> Down;
    /// Stays quiet when the condition is down at start.
    bool ignoreDownOnFirstTime = false;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;
};

/// Activates its targets while the condition is up.
class OnConditionSetActive : public ConditionListenerBase {
public:
    /// Its own object, its direct children, or `targets`.
    enum class Target { Self = 0, Children = 1, Custom = 2 };

    Target toggleTarget = Target::Self;
    std::vector<Ref<SceneObject>> targets;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    void SetTargetsActive(bool active);
};
VELMORA_ENUM(OnConditionSetActive::Target, Self, Children, Custom);

/// Enables its target components while the condition is up.
class OnConditionSetBehaviourEnabled : public ConditionListenerBase {
public:
    std::vector<Ref<Component>> targets;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;
};

/// The same for script components only.
class OnConditionSetEnabledLegacy : public ConditionListenerBase {
public:
    std::vector<Ref<MonoBehaviour>> targets;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;
};

/// Switches `targets` on and `targetsInverted` off while the condition is up, and the other way round.
class OnConditionSetMonoToggle : public ConditionListenerBase {
public:
    std::vector<Ref<RilletTools::MonoToggle>> targets;
    std::vector<Ref<RilletTools::MonoToggle>> targetsInverted;

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    void SetStates(bool up);
};

/// Plays a particle system while the condition is up: `targetOverride`, else the one on its own object.
class OnConditionToggleParticles : public ConditionListenerBase {
public:
    Ref<ParticleSystem> targetOverride;

protected:
    void OnStart() override;
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    Ref<ParticleSystem> target_;
};

} // namespace Velmora::Common
