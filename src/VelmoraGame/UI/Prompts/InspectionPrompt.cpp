/*
 * Two components that react to the targeting events of the inspectable above them: one switches
 * its own object on and off, the other slides its object between its authored place and a marker.
 * Each finds its owner once, subscribes to it and unsubscribes on destruction.
 */
#include "VelmoraGame/UI/Prompts/InspectionPrompt.h"

#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Game {

void InspectionPrompt::Awake() {
    owner_ = GetComponentInParent<Common::MonoInspectableBase>();
    if (owner_) {
        owner_->OnTargeted.Subscribe(this, &InspectionPrompt::Show);
        owner_->OnNotTargeted.Subscribe(this, &InspectionPrompt::Hide);
        owner_->InspectStarted.Subscribe(this, &InspectionPrompt::Hide);
        owner_->InspectFinished.Subscribe(this, &InspectionPrompt::OnInspectFinished);
    }
    // The prompt starts hidden, with or without an owner. The subscriptions last until destruction
    // rather than following the active state, because Show has to be reached while the object is
    // inactive.
    Hide();
}

void InspectionPrompt::OnDestroy() {
    if (!owner_)
        return;
    owner_->OnTargeted.Unsubscribe(this, &InspectionPrompt::Show);
    owner_->OnNotTargeted.Unsubscribe(this, &InspectionPrompt::Hide);
    owner_->InspectStarted.Unsubscribe(this, &InspectionPrompt::Hide);
    owner_->InspectFinished.Unsubscribe(this, &InspectionPrompt::OnInspectFinished);
}

void InspectionPrompt::Show() {
    GetObject().SetActive(true);
}

void InspectionPrompt::Hide() {
    GetObject().SetActive(false);
}

void InspectionPrompt::OnInspectFinished() {
    // The target may have been lost during the inspection, so the owner is asked again instead of
    // showing the prompt outright.
    if (owner_ && owner_->IsBeingTargeted())
        Show();
}

void MoveWhenNotTargeted::Start() {
    owner_ = GetComponentInParent<Common::MonoInspectableBase>();
    if (owner_) {
        owner_->OnTargeted.Subscribe(this, &MoveWhenNotTargeted::OnTargeted);
        owner_->OnNotTargeted.Subscribe(this, &MoveWhenNotTargeted::OnNotTargeted);
    }
    // Must be read before the move below, or the marker's place would be remembered as the
    // authored one.
    originalPosition_ = GetObject().LocalPosition();
    if (positionWhenNotTargeted)
        GetObject().SetPosition(positionWhenNotTargeted->Position());
}

void MoveWhenNotTargeted::OnDestroy() {
    if (!owner_)
        return;
    owner_->OnTargeted.Unsubscribe(this, &MoveWhenNotTargeted::OnTargeted);
    owner_->OnNotTargeted.Unsubscribe(this, &MoveWhenNotTargeted::OnNotTargeted);
}

void MoveWhenNotTargeted::OnTargeted() {
    // The way back is in local space, so it ends at the authored place relative to the parent even
    // if the parent has moved.
    Tweens::LocalMove(GetObject(), originalPosition_, animDuration);
}

void MoveWhenNotTargeted::OnNotTargeted() {
    // The marker is read in world space when the slide starts, so moving it later affects only the
    // next slide.
    if (positionWhenNotTargeted)
        Tweens::Move(GetObject(), positionWhenNotTargeted->Position(), animDuration);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::InspectionPrompt;
using Game::MoveWhenNotTargeted;

VELMORA_TYPE(InspectionPrompt, MonoBehaviour) {
    type.Method("Show", &InspectionPrompt::Show);
    type.Method("Hide", &InspectionPrompt::Hide);
}

VELMORA_TYPE(MoveWhenNotTargeted, MonoBehaviour) {
    type.Field("positionWhenNotTargeted", &MoveWhenNotTargeted::positionWhenNotTargeted);
    type.Field("animDuration", &MoveWhenNotTargeted::animDuration);
}

} // namespace Velmora
