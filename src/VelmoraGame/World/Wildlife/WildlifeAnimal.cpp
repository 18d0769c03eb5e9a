/*
 * Runs a small animal as a state machine whose tuning and actions come from the brain node of its
 * graph. Awake caches the components, the brain and its idle actions, then Start records the start
 * position, subscribes to the player checker and begins the machine. IdleState waits a random
 * interval and exits to the state made by a random action node, which on finishing goes to its
 * follow-up or back to idling. FoundPlayer can break into this from outside by making the current
 * state exit to RunAwayState, whose tween sequence ends by destroying the object. States hold no
 * components themselves and reach them through the animal.
 */
#include "VelmoraGame/World/Wildlife/WildlifeAnimal.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Utils/AmbientRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Recycler.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/World/Wildlife/WildlifeAIGraph.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {
namespace {
/// Below this a direction counts as none.
constexpr float DirectionEpsilon = 1e-5f;
/// A fade shorter than this is reported as very fast.
constexpr float FastFadeSeconds = 0.3f;

// Guards the division for vectors of almost no length: (3, 4, 0) gives (0.6, 0.8, 0), while a zero
// vector stays zero instead of turning into NaN.
Vec3 NormalisedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > DirectionEpsilon ? v / length : Vec3{};
}

Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
} // namespace

// The animal.

std::shared_ptr<WildlifeAnimal::State> WildlifeAnimal::StateMachine::DefaultState() {
    return Recycler::MakeShared<IdleState>();
}

std::string WildlifeAnimal::_DebugStateName() const {
    const auto& state = stateMachine_.CurrentState();
    return state ? state->DebugName() : "null";
}

void WildlifeAnimal::Awake() {
    animator_ = GetComponentInChildren<Animator>(Inactive::Include);
    spriteRenderer_ = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    aiBrain_ = graph ? graph->GetBrain() : nullptr;
    playerChecker_ = GetComponent<PlayerChecker>();
    // State::Brain() dereferences the brain without a check, so an animal that has none must not
    // get as far as running a state.
    if (!aiBrain_) {
        Common::HvxDebugging::LogWarning("Wildlife without a brain node in its graph", this);
        SetEnabled(false);
        return;
    }
    // Read once, so idle actions connected to the brain later are not picked up by this animal.
    idleActionNodes_ = aiBrain_->GetIdleBehaviourNodes();
}

void WildlifeAnimal::Start() {
    // Has to be set before the machine begins, because roaming states measure from it through
    // BasePosition().
    startPos_ = Position();
    if (playerChecker_)
        playerChecker_->TargetChanged.Subscribe(this, &WildlifeAnimal::FoundPlayer);
    stateMachine_.Begin(this);
}

void WildlifeAnimal::Update() {
    // The shared_ptr is copied on purpose: Update may exit to another state, and the copy keeps
    // the old one alive until its call returns.
    if (const std::shared_ptr<State> state = stateMachine_.CurrentState())
        state->Update();
}

// Units other than the player character are ignored. During a flight a further call still updates
// player_, but RunAwayState overrides the reaction with nothing, so the flight isn't restarted.
void WildlifeAnimal::FoundPlayer(Ref<ICountererUnit> unit) {
    auto* player = dynamic_cast<PlayerCharacter*>(unit.Get());
    if (!player)
        return;
    // Stored before the state reacts, since RunAwayState::Begin reads it to work out the direction
    // of flight.
    player_ = player;
    if (const std::shared_ptr<State> state = stateMachine_.CurrentState())
        state->OnFoundPlayer();
}

// What all states share.

void WildlifeAnimal::State::OnFoundPlayer() {
    if (Brain().runawaySetup.enabled)
        ExitTo(Recycler::MakeShared<RunAwayState>());
}

Animator* WildlifeAnimal::State::GetAnimator() const {
    return Animal().GetAnimator().Get();
}

SpriteRenderer* WildlifeAnimal::State::GetSpriteRenderer() const {
    return Animal().GetSpriteRenderer().Get();
}

const WildlifeAIBrainNode& WildlifeAnimal::State::Brain() const {
    return *Animal().AiBrain();
}

const WildlifeAnimal::MovementSetup& WildlifeAnimal::State::Movement() const {
    return Brain().defaultMovement;
}

void WildlifeAnimal::State::Play(const std::string& animation) const {
    if (Animator* animator = GetAnimator(); animator && !animation.empty())
        animator->Play(animation);
}

void WildlifeAnimal::State::LookAt(Vec3 target) const {
    // A target straight above or below has the same x, so the sprite ends up unmirrored, facing
    // right.
    if (SpriteRenderer* sprite = GetSpriteRenderer())
        sprite->flipX = target.x < CurrentPosition().x;
}

void WildlifeAnimal::State::Flip() const {
    if (SpriteRenderer* sprite = GetSpriteRenderer())
        sprite->flipX = !sprite->flipX;
}

void WildlifeAnimal::State::SetFlip(LookDirection direction) const {
    switch (direction) {
    case LookDirection::Same:
        return;
    case LookDirection::Opposite:
        Flip();
        return;
    case LookDirection::Left:
    case LookDirection::Right:
        if (SpriteRenderer* sprite = GetSpriteRenderer())
            sprite->flipX = direction == LookDirection::Left;
        return;
    }
    // Reached when the value is none of the enumerators, for instance an integer cast to
    // LookDirection; the four named cases have all returned by then.
    throw OutOfRangeError("direction: {} is no look direction", static_cast<int>(direction));
}

// With the start at (0, 0), the animal at (1, 0) and a distance of 2, the centre is (-2, 0) and
// the random offset puts x between -4 and 0. An animal standing on its start has no direction, so
// the point falls in the circle around the start itself.
Vec3 WildlifeAnimal::State::GetNextRoamDestiny() const {
    const Vec3 toStart = NormalisedOrZero(WithZ(BasePosition() - CurrentPosition(), 0));
    const float distance = Movement().roamBaseDistance;
    return BasePosition() + toStart * distance + Vec3(Common::AmbientRandom::Source().InsideUnitCircle(), 0) * distance;
}

// Idling.

void WildlifeAnimal::IdleState::Begin() {
    // Drawn anew on each entry, so the pauses between actions vary.
    interval_ = Common::AmbientRandom::Source().Range(Brain().idleActionIntervalMin, Brain().idleActionIntervalMax);
    Play(Brain().idleAnimation);
}

void WildlifeAnimal::IdleState::Update() {
    // A brain without idle actions leaves the animal idling until it flees.
    const auto& actions = Animal().IdleActionNodes();
    if (TimeInState() <= interval_ || actions.empty())
        return;
    const auto pick =
        static_cast<std::size_t>(Common::AmbientRandom::Source().Range(0, static_cast<int>(actions.size())));
    ExitTo(actions[pick]->GenerateState());
}

// Actions of the graph.

void WildlifeAnimal::NodeActionState::Finish() {
    // A late call, such as one from a callback that outlives the action, must not pull the animal
    // out of the state it has since entered.
    if (!IsActive())
        return;
    // Set before ExitTo, because End() runs on leaving and would otherwise report a finished
    // action as cancelled.
    finished_ = true;
    if (const WildlifeActionNode* next = node_->GetFollowupActionNode())
        ExitTo(next->GenerateState());
    else
        ExitTo(Recycler::MakeShared<IdleState>());
}

void WildlifeAnimal::NodeActionState::End() {
    if (!finished_)
        OnCancel();
}

// Running away.

std::pair<float, float> WildlifeAnimal::RunAwayState::FadeTiming(float flightSeconds) {
    // The fade ends with the flight, also when the flight is shorter than a whole fade.
    const float fade = std::min(flightSeconds, FadeTime);
    // A flight of 2 seconds gives {1.5, 0.5}; one of 0.2 seconds gives {0, 0.2}, a fade over the
    // whole flight.
    return {flightSeconds - fade, fade};
}

void WildlifeAnimal::RunAwayState::Begin() {
    WildlifeAnimal& animal = Animal();
    const RunawaySetup& setup = Brain().runawaySetup;
    const Ref<PlayerCharacter>& player = animal.Player();
    // Without a player, or with one on the same spot, the direction is zero and just zOffset moves
    // the target.
    const Vec3 away = NormalisedOrZero(player ? CurrentPosition() - player->Position() : Vec3{});
    Play(setup.animation);

    // A flight along (1, 0) is mostly sideways, so yOffset lifts it upwards; a flight along (0, 1)
    // gets the perpendicular (-1, 0) and is shifted left.
    const Vec3 side = std::abs(away.x) > std::abs(away.y) ? Vec3(0, 1, 0) : Vec3(-away.y, away.x, 0);
    const Vec3 target =
        CurrentPosition() + away * setup.distance + side * setup.yOffset + Vec3(0, 0, 1) * setup.zOffset;
    LookAt(target);

    // A speed of zero or less gives a flight of no duration rather than a division by zero.
    const float flight = setup.speed > 0 ? glm::distance(target, CurrentPosition()) / setup.speed : 0;
    auto sequence = Tweens::NewSequence(animal.GetObject());
    auto move = Tweens::Move(animal.GetObject(), target, flight);
    move->SetEase(setup.easing);
    sequence->Append(move);

    // The default setup already gets here: distance 2 at speed 5 takes 0.4 seconds.
    if (flight <= FadeTime)
        Common::HvxDebugging::LogWarning("Issue in Wildlife Disappear behaviour. It might fade in an odd way", &animal);
    const auto [fadeStart, fade] = FadeTiming(flight);
    Log::Info("Fade Time: {}", fade);
    if (fade < FastFadeSeconds)
        Log::Info("Very fast fade");
    // Inserted at a time instead of appended, so the fade overlaps the end of the move. An animal
    // without a sprite still moves and is removed.
    if (SpriteRenderer* sprite = GetSpriteRenderer())
        sequence->Insert(fadeStart, Tweens::Fade(*sprite, 0, fade));
    sequence->OnComplete({&animal, [&animal] { animal.GetObject().Destroy(); }});
}

} // namespace Velmora::Game

namespace Velmora {
using Game::WildlifeAnimal;

// The strings are the keys under which graph data names these fields, so renaming one means
// changing the data too.
VELMORA_TYPE(WildlifeAnimal::MovementSetup) {
    type.Field("animation", &WildlifeAnimal::MovementSetup::animation);
    type.Field("roamBaseDistance", &WildlifeAnimal::MovementSetup::roamBaseDistance);
    type.Field("speed", &WildlifeAnimal::MovementSetup::speed);
    type.Field("easing", &WildlifeAnimal::MovementSetup::easing);
}

VELMORA_TYPE(WildlifeAnimal::RunawaySetup) {
    type.Field("enabled", &WildlifeAnimal::RunawaySetup::enabled);
    type.Field("animation", &WildlifeAnimal::RunawaySetup::animation);
    type.Field("distance", &WildlifeAnimal::RunawaySetup::distance);
    type.Field("yOffset", &WildlifeAnimal::RunawaySetup::yOffset);
    type.Field("zOffset", &WildlifeAnimal::RunawaySetup::zOffset);
    type.Field("speed", &WildlifeAnimal::RunawaySetup::speed);
    type.Field("easing", &WildlifeAnimal::RunawaySetup::easing);
}

VELMORA_TYPE(WildlifeAnimal, MonoBehaviour) {
    type.Field("graph", &WildlifeAnimal::graph);
}
} // namespace Velmora
