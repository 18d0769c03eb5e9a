/*
 * Turns type changes of the placed object into a delayed on and a prompt off. OnTypeChanged only
 * drives the timer; Update copies the timer's state into timeChecker_, and its change calls the
 * subclass through OnSetToggle. The invert flag is applied last, so the timer and timeChecker_
 * hold the uninverted state.
 */
#include "VelmoraGame/Floor/ToggleByFloor.h"
#include "Engine/Content/Type.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"

#include <algorithm>

namespace Velmora::Game {

void ToggleByFloor::Awake() {
    // Must come first: OnSetToggle runs at the end of this method, and a subclass fetches what it
    // switches in OnAwake.
    OnAwake();
    placedObject_ = GetObject().GetComponentInParent<FloorPlacedObject>();
    if (!placedObject_)
        throw MissingObjectError("{} needs a FloorPlacedObject on it or a parent", GetObject().Name());
    placedObject_->CurrentTypeChanged.Subscribe(this, &ToggleByFloor::OnTypeChanged);
    allTypes_ = extraTypes;
    allTypes_.push_back(requiredType);
    // Seeded from the starting type, so that a toggle that starts on goes off when its walker leaves.
    const bool onListedType = Listed(placedObject_->CurrentType());
    // Infinite elapsed time makes the countdown count as over, so a toggle that starts on a listed
    // type skips the delay.
    timer_ = onListedType ? RilletTools::Timer::CreateWithInfiniteElapsed() : RilletTools::Timer::CreateStopped();
    timeChecker_ = {onListedType, {this, &ToggleByFloor::OnCheckChanged}};
    OnSetToggle(onListedType != invert);
}

bool ToggleByFloor::Listed(FloorType type) const {
    return std::find(allTypes_.begin(), allTypes_.end(), type) != allTypes_.end();
}

void ToggleByFloor::OnTypeChanged(FloorType previous, FloorType current) {
    // With Sand and Wood listed, Grass to Sand starts the countdown, Sand to Wood matches neither
    // branch and lets it run on, and Wood to Grass stops it.
    if (Listed(current) && !Listed(previous))
        timer_.StartCountdown(requiredTime);
    else if (Listed(previous) && !Listed(current))
        timer_.ClearAndStop();
}

void ToggleByFloor::Update() {
    timeChecker_ = timer_.Active() && timer_.CoutdownOver();
}

void ToggleByFloor::OnCheckChanged(bool, bool current) {
    OnSetToggle(current != invert);
}

// Leaves the timer and timeChecker_ alone, so the value holds until the timed check next changes.
void ToggleByFloor::SetToggle(bool value) {
    OnSetToggle(value != invert);
}

void ToggleByFloor::OnDestroy() {
    if (placedObject_)
        placedObject_->CurrentTypeChanged.Unsubscribe(this, &ToggleByFloor::OnTypeChanged);
}

void ToggleParticleByFloor::OnAwake() {
    part_ = GetObject().GetComponent<ParticleSystem>();
}

void ToggleParticleByFloor::OnSetToggle(bool value) {
    if (!part_)
        return;
    if (value)
        part_->Play();
    else
        part_->Stop();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ToggleByFloor;
using Game::ToggleParticleByFloor;

VELMORA_TYPE(ToggleByFloor, MonoBehaviour) {
    type.Field("invert", &ToggleByFloor::invert);
    type.Field("requiredType", &ToggleByFloor::requiredType);
    type.Field("extraTypes", &ToggleByFloor::extraTypes);
    type.Field("requiredTime", &ToggleByFloor::requiredTime);
    type.Method("SetToggle", &ToggleByFloor::SetToggle);
}

VELMORA_TYPE(ToggleParticleByFloor, ToggleByFloor) {}
} // namespace Velmora
