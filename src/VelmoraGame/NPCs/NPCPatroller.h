#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"

#include <cstdint>

namespace Velmora::Common {
class DialogueCharacter;
}

namespace Velmora::Game {

class BasicNPC;
class PatrolPattern;

/// Walks an NPC between the spots of a pattern, pausing at each, while no dialogue holds the character. It starts
/// at the closest spot, `patrolDelay` seconds after it starts or is enabled again.
class NPCPatroller : public MonoBehaviour {
public:
    enum class State : std::int32_t { Disabled = 0, Patrol = 1, Interval = 2 };
    /// A spot this near counts as reached.
    static constexpr float reachDistance = 0.1f;

    Ref<PatrolPattern> pattern;
    /// A dialogue that makes the character busy stops the patrol; its end resumes it.
    bool toggleByBusy = true;
    float patrolDelay = 0.5f;

    State GetState() const { return state_; }
    int PatrolIndex() const { return patrolIndex_; }
    void OnBusyChanged(bool busy);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Begin();
    void StartWalking();
    Vec3 SpotPosition() const;
    float SpotPause() const;
    Common::DialogueCharacter* Character() const;
    int ClosestSpot() const;

    int patrolIndex_ = 0;
    Ref<BasicNPC> npc_;
    RilletTools::Timer timer_;
    bool startFired_ = false;
    State state_ = State::Disabled;
};

VELMORA_ENUM(NPCPatroller::State, Disabled, Patrol, Interval);

} // namespace Velmora::Game
