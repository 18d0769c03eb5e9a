/*
 * Puts the player into the scene as a component and passes nearly all its work to a
 * PlayerController. OnAwake checks the body and configs and builds that controller. From then on
 * frame ticks, physics ticks, input, hits and animation events pass through here unchanged. Before
 * OnAwake most calls do nothing or give a neutral answer such as false, a zero vector or "null",
 * because they test impl_ first. Life, warping, facing and the floor are handled here directly,
 * from the body, the scene object and the stairs walker.
 */
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include "Common/Floors2D/StairsWalker.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

#include <cmath>

namespace Velmora::Game {

namespace {

// Depth differences up to this size are dropped by WarpTo without a warning.
constexpr float WarpDepthTolerance = 0.1f;

} // namespace

// The body has to be found before the controller is built, since the controller keeps references
// to both the body and the configs. Either one missing throws here, naming the object.
void PlayerCharacter::OnAwake() {
    if (!body)
        body = GetComponent<PlayerBody>();
    if (!body)
        throw InvalidOperationError("{} has no PlayerBody", GetObject().Name());
    if (!configs)
        throw InvalidOperationError("{} has no PlayerConfigs", GetObject().Name());
    // The search takes in inactive children. The result may still be null, which SetFloor and
    // Floor allow for.
    stairsWalker_ = GetComponentInChildren<Common::StairsWalker>(Inactive::Include);
    impl_ = std::make_unique<PlayerController>(*this, *body, *configs, VelmoraInputManager::Instance()->Input());
    // Kept apart from construction so that impl_ is already set while Init runs, and a call that
    // comes back to this component during it reaches the controller.
    impl_->Init();
}

void PlayerCharacter::Update() {
    if (impl_)
        impl_->Update();
}

void PlayerCharacter::FixedUpdate() {
    if (impl_)
        impl_->FixedUpdate();
}

void PlayerCharacter::OnDestroy() {
    if (impl_)
        impl_->Cleanup();
}

void PlayerCharacter::TryReceiveComboInput(const ComboInput& input) {
    if (impl_)
        impl_->TryReceiveComboInput(input);
}

void PlayerCharacter::OnDirectInput(const Velmora::ActionContext& context) {
    if (impl_)
        impl_->OnDirectInput(context);
}

bool PlayerCharacter::HasControl() const {
    return impl_ && impl_->HasControl();
}

bool PlayerCharacter::IsCounterActive() const {
    return impl_ && impl_->IsCounterActive();
}

bool PlayerCharacter::IsBlockActive() const {
    return impl_ && impl_->IsBlockActive();
}

// Infinity without a controller makes the last miss infinitely long ago, so a check for a recent
// miss fails.
float PlayerCharacter::TimeSinceLastMiss() const {
    return impl_ ? impl_->TimeSinceLastMiss() : Infinity;
}

bool PlayerCharacter::CanBeShoved() const {
    return impl_ && impl_->CanBeShoved();
}

bool PlayerCharacter::IsShoved() const {
    return impl_ && impl_->IsShoved();
}

bool PlayerCharacter::IsKnockedBack() const {
    return impl_ && impl_->IsKnockedBack();
}

Vec2 PlayerCharacter::DashDirection() const {
    return impl_ ? impl_->DashDirection() : Vec2(0);
}

bool PlayerCharacter::HasCounterTag(const std::string& tag) const {
    return impl_ && impl_->HasCounterTag(tag);
}

// Answered by the perfect disarm flag in the configs, not by the current action state.
bool PlayerCharacter::IsCriticalEnabled() const {
    return impl_ && impl_->IsPerfectDisarmEnabled();
}

bool PlayerCharacter::IsInvulnerable() const {
    return impl_ && impl_->IsInvulnerable();
}

// Reads the health without going through the controller, so it also works before OnAwake if
// content supplied the body. A missing body or health counts as not alive.
bool PlayerCharacter::IsUnitAlive() const {
    return body && body->health && body->health->IsAlive();
}

bool PlayerCharacter::IsUnitEnabled() const {
    return impl_ && impl_->IsEnabled();
}

Ref<Encounter> PlayerCharacter::ActiveEncounter() const {
    return impl_ ? impl_->ActiveEncounter() : Ref<Encounter>();
}

// Uses Impl(), which dereferences impl_ without a test, so OnAwake must have run first.
void PlayerCharacter::SetActiveEncounter(Ref<Encounter> encounter) {
    Impl().SetActiveEncounter(std::move(encounter));
}

void PlayerCharacter::OnShovedBy(IShover& shover, const KnockbackPreset* knockback) {
    if (impl_)
        impl_->OnShovedBy(shover, knockback);
}

void PlayerCharacter::OnHitCounter(const std::shared_ptr<CounterContext>& result) {
    if (impl_)
        impl_->OnCountered(result);
}

void PlayerCharacter::OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& owner) {
    if (impl_)
        impl_->OnBlocked(hitbox, owner);
}

void PlayerCharacter::OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& hitboxOwner, bool tookDamage) {
    if (impl_)
        impl_->OnHitBy(hitbox, hitboxOwner, tookDamage);
}

void PlayerCharacter::OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context) {
    if (impl_)
        impl_->OnEnduranceHit(context);
}

void PlayerCharacter::AddDisableControlCondition() {
    if (impl_)
        impl_->AddExternalDisableControlCondition();
}

void PlayerCharacter::RemoveDisableControlCondition() {
    if (impl_)
        impl_->RemoveExternalDisableControlCondition();
}

std::string PlayerCharacter::ActionState() const {
    return impl_ ? impl_->DebugActionStateName() : "null";
}

std::string PlayerCharacter::ControlState() const {
    return impl_ ? impl_->DebugControlStateName() : "null";
}

// The animation event and the controller use different names for this moment: the dash keyframe is
// the controller's counter keyframe.
void PlayerCharacter::OnDashKeyframe() {
    if (impl_)
        impl_->OnCounterKeyframe();
}

void PlayerCharacter::OnShootKeyframe() {
    if (impl_)
        impl_->OnShootKeyframe();
}

void PlayerCharacter::OnDeathAnimationOver() {
    if (impl_)
        impl_->OnDeathAnimationOver();
}

void PlayerCharacter::FireHitboxPing() {
    pinged.Invoke(*this);
}

void PlayerCharacter::WarpTo(Vec3 position, bool applyZ) {
    SceneObject& object = GetObject();
    // Without applyZ the object's own depth replaces the given one. At depth 2, a position with z
    // 2.05 moves silently and one with z 2.5 logs the warning, yet both end at depth 2.
    if (!applyZ) {
        const float depth = object.Position().z;
        if (std::abs(position.z - depth) > WarpDepthTolerance)
            Log::Warning("Did you intend to warp Kirsa's Z Position?");
        position.z = depth;
    }
    object.SetPosition(position);
}

// Needs the body to be set already, by content or by OnAwake.
void PlayerCharacter::LookAtDirection(Vec2 direction) {
    body->SetLookVector(direction);
    body->UpdateBodyFlip();
}

// The target takes the player's own depth: from (0, 0, 2), a target of (5, 1) becomes (5, 1, 2).
// Without a controller no move starts and the callback is not called.
void PlayerCharacter::MoveTo(Vec2 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                             std::string animation) {
    if (impl_)
        impl_->MoveTo(Vec3(target, Position().z), std::move(callback), speed, flip, std::move(animation));
}

bool PlayerCharacter::IsMoving() const {
    return impl_ && impl_->IsDialogueMoving();
}

void PlayerCharacter::OnTouchedScenePortal(const ScenePortal& portal) {
    if (impl_)
        impl_->OnTouchedScenePortal(portal);
}

std::string PlayerCharacter::PositionText() const {
    const Vec3 at = Position();
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

// The value is kept in floor_ as well, so that Floor has an answer when there is no stairs walker.
// With a walker, its current floor is the answer, even where that differs from the value last set
// here.
void PlayerCharacter::SetFloor(int value) {
    floor_ = value;
    if (stairsWalker_)
        stairsWalker_->SetFloor(value);
}

int PlayerCharacter::Floor() const {
    return stairsWalker_ ? stairsWalker_->CurrentFloor() : floor_;
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::PlayerCharacter;

// The strings are independent of the C++ names, so renaming a member does not rename it for
// whatever looks it up by string.
VELMORA_TYPE(PlayerCharacter, SceneComponent) {
    type.Field("configs", &PlayerCharacter::configs);
    type.Field("body", &PlayerCharacter::body);
    // These three are described as methods so that animation events can reach them by name.
    type.Method("OnDashKeyframe", &PlayerCharacter::OnDashKeyframe);
    type.Method("OnShootKeyframe", &PlayerCharacter::OnShootKeyframe);
    type.Method("OnDeathAnimationOver", &PlayerCharacter::OnDeathAnimationOver);
}
} // namespace Velmora
