/*
 * Connects the scene's enemy component to the logic object that does the work. Awake checks the
 * configs and the body, builds the logic and sets it up; Start, Update and OnDestroy then pass the
 * engine's calls on. The simple state queries answer with a default while there is no logic,
 * whereas the commands and the combat and dialogue calls go through Impl() and throw.
 */
#include "VelmoraGame/EnemyLogic/Enemy.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {
namespace {

/// Below this squared speed the body counts as standing.
constexpr float StandingSquaredSpeed = 1e-10f;

} // namespace

// Gives mutable access even from a const enemy. The enemy keeps ownership, so the reference must
// not outlive it.
EnemyImpl& Enemy::Impl() const {
    if (!impl_)
        throw InvalidOperationError("{} has not woken", GetObject().Name());
    return *impl_;
}

// This query and the next three can be called before the enemy wakes: they then give false, 0, 0
// and an empty string.
bool Enemy::WasDefeated() const {
    return impl_ && impl_->WasDefeated();
}

int Enemy::StanceIndex() const {
    return impl_ ? impl_->StanceIndex() : 0;
}

int Enemy::HitsTaken() const {
    return impl_ ? impl_->HitsTaken : 0;
}

std::string Enemy::CurrentStateDebug() const {
    return impl_ ? impl_->CurrentStateDebugName() : std::string();
}

void Enemy::Awake() {
    // Both checks come before the logic is built, so a failure here leaves impl_ empty.
    if (!Configs)
        throw InvalidOperationError("{} has no configs", GetObject().Name());
    const Ref<EnemyBody> body = GetComponent<EnemyBody>();
    if (!body)
        throw InvalidOperationError("{} has no EnemyBody", GetObject().Name());
    impl_ = std::make_unique<EnemyImpl>(*this, *Configs, *body);
    // Subscribed before Setup, so that a defeat raised during setup is relayed too.
    impl_->Defeated.Subscribe(this, &Enemy::RelayDefeated);
    impl_->Setup();
}

// The logic's event carries no argument; the relay adds this enemy, so that one listener can serve
// many enemies.
void Enemy::RelayDefeated() {
    if (Defeated.HasListeners())
        Defeated.Invoke(this);
}

// An enemy whose wake failed has no logic, and stands inert.
void Enemy::Start() {
    if (impl_)
        impl_->Init();
}

void Enemy::Update() {
    if (impl_)
        impl_->Update();
}

void Enemy::OnDestroy() {
    if (impl_)
        impl_->OnDestroy();
}

void Enemy::OnSpawnedByEncounter(const Ref<Encounter>& encounter) {
    Impl().Encounter = encounter;
    Impl().Spawned = true;
}

// Changes the encounter only; unlike OnSpawnedByEncounter, it doesn't mark the enemy as spawned.
void Enemy::SetEncounter(const Ref<Encounter>& encounter) {
    Impl().Encounter = encounter;
}

void Enemy::OnSpawnedByAmbush() {
    Impl().Spawned = true;
    // The lock needs a player checker; without one the enemy is still marked as spawned.
    if (const Ref<PlayerChecker>& checker = Impl().Body().playerChecker)
        checker->LockToPlayerGlobally(Configs->ambushLockDuration);
}

void Enemy::LockToPlayerGlobally() {
    if (const Ref<PlayerChecker>& checker = Impl().Body().playerChecker)
        checker->LockToPlayerGlobally();
}

void Enemy::Defeat() {
    Impl().Defeat();
}

bool Enemy::AttacksDisabled() const {
    return Impl().AttackHitboxesDisabled();
}

std::shared_ptr<CounterContext> Enemy::OnCounterHitBy(ICountererUnit& counterer, bool isCriticalFrame) {
    return Impl().OnCounteredBy(counterer, isCriticalFrame);
}

void Enemy::OnHit(ICountererUnit& target) {
    Impl().OnHit(target);
}

// Neither result is normalised. A velocity of (3, 4) has a squared length of 25 and returns (3, 4,
// 0). A standing enemy at (1, 2, 0) with a target at (5, 2, 0) returns (4, 0, 0), and one on top
// of its target returns zero. A body without a rigidbody counts as standing.
Vec3 Enemy::GetDirectionTo(Vec3 targetPosition) const {
    const Ref<Rigidbody2D>& rb = Impl().Body().rb;
    const Vec2 velocity = rb ? rb->Velocity() : Vec2(0);
    // Compares squares to avoid a root: the limit of 1e-10 stands for a speed of 1e-5.
    if (glm::dot(velocity, velocity) >= StandingSquaredSpeed)
        return Vec3(velocity, 0);
    return targetPosition - Position();
}

bool Enemy::IsMoving() const {
    return Impl().IsDoingDialogueMove();
}

void Enemy::MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip, std::string animation) {
    Impl().MoveTo(target, std::move(callback), speed, flip, std::move(animation));
}

// Moves through the navigation agent, so an enemy without one stays where it is. Without applyZ
// only x and y are passed on.
void Enemy::WarpTo(Vec3 position, bool applyZ) {
    const Ref<NavMeshAgent>& agent = Impl().Body().agent;
    if (!agent)
        return;
    if (applyZ)
        agent->Warp(position);
    else
        agent->Warp(Vec2(position));
}

void Enemy::LookAtDirection(Vec3 direction) {
    if (const Ref<Common::FlockingSeeker2D>& seeker = Impl().Body().seeker)
        seeker->SetLookDirection(Vec2(direction));
    // Runs even without a seeker, and after the look direction has been set.
    Impl().UpdateFlip();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Enemy;

VELMORA_TYPE(Enemy, MonoBehaviour) {
    type.Field("Defeated", &Enemy::Defeated);
    // Has to be set before the enemy wakes, since Awake throws on null.
    type.Field("Configs", &Enemy::Configs);
    type.Method("Defeat", &Enemy::Defeat);
    type.Method("LockToPlayerGlobally", &Enemy::LockToPlayerGlobally);
}
} // namespace Velmora
