#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

#include <string>
#include <vector>

namespace Velmora {
class Animator;
class ParticleSystem;
class VirtualCamera;
} // namespace Velmora

namespace Velmora::Game {

class Breakable;

/// A log that, once broken, falls into the water and floats away, shown through its own camera while the player
/// waits; the objects of the two lists show the way it opened. Broken stays so in the save (the Game board, under
/// the puzzle's persistent id), and a load shows the end at once.
class LogDropPuzzle final : public MonoBehaviour {
public:
    /// What the Game board keeps.
    struct State {
        bool broken = false;
    };

    Ref<Breakable> log;
    Ref<Animator> logAnimator;
    Ref<VirtualCamera> cam;
    Ref<SceneObject> logFallWaypoint;
    float breakTime = 0.35f;
    float fallTime = 0.35f;
    Ref<ParticleSystem> waterSplashParticles;
    /// Units per second.
    float swimSpeed = 5;
    Ref<SceneObject> logSwimWaypoint;
    std::vector<Ref<SceneObject>> activeOnBreak;
    std::vector<Ref<SceneObject>> inactiveOnBreak;

    bool IsBroken() const { return state_.broken; }
    /// Shows the broken or the whole look.
    void SetBroken(bool value);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnLogBroken();
    Routine BreakRoutine();

    State state_;
};

} // namespace Velmora::Game
