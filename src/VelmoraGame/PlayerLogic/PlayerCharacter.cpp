#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include <cmath>

namespace Velmora::Game {

namespace {

constexpr float WarpDepthTolerance = 0.1f;

} // namespace

void PlayerCharacter::OnAwake() {
    body_ = GetComponent<PlayerBody>();
    if (!body_)
        throw InvalidOperationError("{} has no PlayerBody", GetObject().Name());
    if (!configs)
        throw InvalidOperationError("{} has no PlayerConfigs", GetObject().Name());
    impl_ = std::make_unique<PlayerController>(*this, *body_, *configs, VelmoraInputManager::Instance()->Input());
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
    if (!applyZ) {
        const float depth = object.Position().z;
        if (std::abs(position.z - depth) > WarpDepthTolerance)
            Log::Warning("Did you intend to warp Kirsa's Z Position?");
        position.z = depth;
    }
    object.SetPosition(position);
}

void PlayerCharacter::LookAtDirection(Vec2 direction) {
    body_->SetLookVector(direction);
    body_->UpdateBodyFlip();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::PlayerCharacter;

VELMORA_TYPE(PlayerCharacter, SceneComponent) {
    type.Field("configs", &PlayerCharacter::configs);
    type.Method("OnDashKeyframe", &PlayerCharacter::OnDashKeyframe);
    type.Method("OnShootKeyframe", &PlayerCharacter::OnShootKeyframe);
    type.Method("OnDeathAnimationOver", &PlayerCharacter::OnDeathAnimationOver);
}
} // namespace Velmora
