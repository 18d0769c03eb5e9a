/*
 * Drives an NPC round its patrol spots as a three-state machine run from Update. Start picks the
 * first spot and Begin restarts the timer; from then on Disabled gives way to Patrol after the
 * delay, Patrol to Interval on reaching the spot, and Interval to Patrol with the next index. The
 * same timer measures both the delay and the pauses. The character's busy signal switches the
 * whole component off and on, and the spot index survives that, so a resumed patrol heads for the
 * spot it was bound for.
 */
#include "VelmoraGame/NPCs/NPCPatroller.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolPattern.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolSpot.h"
#include "VelmoraGame/NPCs/NpcMovers.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

/// How long a disabled patroller's seeker stands still.
constexpr float StandSeconds = 0.1f;

float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}

} // namespace

void NPCPatroller::Awake() {
    npc_ = GetComponent<BasicNPC>();
}

Common::DialogueCharacter* NPCPatroller::Character() const {
    return GetComponent<Common::DialogueCharacter>().Get();
}

void NPCPatroller::Start() {
    // OnEnable does nothing until this is set, so the first Begin comes from here, after the
    // closest spot is chosen.
    startFired_ = true;
    patrolIndex_ = ClosestSpot();
    if (Common::DialogueCharacter* character = Character())
        character->IsBusyChanged.Subscribe(this, &NPCPatroller::OnBusyChanged);
    Begin();
}

int NPCPatroller::ClosestSpot() const {
    if (!pattern || pattern->spots.empty())
        return 0;
    const auto& spots = pattern->spots;
    const Vec3 here = Position();
    // Of several spots equally near, min_element gives the first.
    const auto nearest = std::ranges::min_element(spots, {}, [&](const Ref<PatrolSpot>& spot) {
        return Distance(spot->PatrolPosition(), here);
    });
    // A spot listed twice is walked from its last entry.
    const auto last = std::find(spots.rbegin(), spots.rend(), *nearest);
    // base() of a reverse iterator points one past its element, hence the - 1. For spots A, B, A,
    // C with A nearest, the reverse search stops at index 2, base() is at 3 and the result is 2,
    // so C comes next.
    return static_cast<int>(std::distance(spots.begin(), last.base()) - 1);
}

// Leaves state_ alone: it is Disabled both at first and after OnDisable, so Update waits out
// patrolDelay from this restart before walking.
void NPCPatroller::Begin() {
    if (npc_ && npc_->seeker)
        npc_->seeker->SetToApproachMode(0);
    timer_.Restart();
}

void NPCPatroller::OnEnable() {
    if (startFired_)
        Begin();
}

void NPCPatroller::OnDisable() {
    state_ = State::Disabled;
    if (Common::DialogueCharacter* character = Character())
        character->ResetToIdle();
    if (!npc_ || !npc_->seeker)
        return;
    Common::FlockingSeeker2D& seeker = *npc_->seeker;
    seeker.StopFor(StandSeconds, Vec3(seeker.LookDirection(), 0));
    // Replaces the patrol spot as the seeker's target, so the old spot is no longer what it seeks
    // once the short stop is over.
    seeker.SetTarget(Position());
}

// The subscription is dropped here and not in OnDisable, because a disabled patroller must still
// hear the character become free in order to enable itself again.
void NPCPatroller::OnDestroy() {
    if (Common::DialogueCharacter* character = Character())
        character->IsBusyChanged.UnsubscribeAll(this);
}

void NPCPatroller::OnBusyChanged(bool busy) {
    if (toggleByBusy)
        SetEnabled(!busy);
}

// Needs a pattern with patrolIndex_ inside its spots. Update returns early on a missing or empty
// pattern, before anything that leads here.
Vec3 NPCPatroller::SpotPosition() const {
    return pattern->spots[static_cast<std::size_t>(patrolIndex_)]->PatrolPosition();
}

float NPCPatroller::SpotPause() const {
    return pattern->spots[static_cast<std::size_t>(patrolIndex_)]->PauseTime();
}

void NPCPatroller::Update() {
    if (!pattern || pattern->spots.empty())
        return;
    switch (state_) {
    case State::Disabled:
        if (timer_.ElapsedSeconds() > patrolDelay) {
            state_ = State::Patrol;
            StartWalking();
        }
        return;
    case State::Patrol:
        // A single spot is a post: the NPC walks there and stays.
        if (pattern->spots.size() != 1 && Distance(Position(), SpotPosition()) < reachDistance) {
            state_ = State::Interval;
            if (Common::DialogueCharacter* character = Character())
                character->ResetToIdle();
            timer_.Restart();
        }
        return;
    case State::Interval:
        if (timer_.ElapsedSeconds() > SpotPause()) {
            state_ = State::Patrol;
            // Wraps round to the first spot: with 3 spots, index 2 becomes 3 % 3 = 0.
            patrolIndex_ = (patrolIndex_ + 1) % static_cast<int>(pattern->spots.size());
            StartWalking();
        }
        return;
    }
}

void NPCPatroller::StartWalking() {
    if (Common::DialogueCharacter* character = Character())
        character->Animate(character->walkAnimation, true, false);
    if (npc_ && npc_->seeker)
        npc_->seeker->SetTarget(SpotPosition());
}

} // namespace Velmora::Game

namespace Velmora {
using Game::NPCPatroller;

// npc_ is not described as a field, since Awake finds it among the object's components.
VELMORA_TYPE(NPCPatroller, MonoBehaviour) {
    type.Field("pattern", &NPCPatroller::pattern);
    type.Field("toggleByBusy", &NPCPatroller::toggleByBusy);
    type.Field("patrolDelay", &NPCPatroller::patrolDelay);
}
} // namespace Velmora
