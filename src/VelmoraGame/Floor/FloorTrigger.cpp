/*
 * Starts a countdown when the placed object's type changes in the wanted way and stops it on a
 * change that does not match. Update polls the countdown into a tracked bool, whose change to true
 * invokes the trigger.
 */
#include "VelmoraGame/Floor/FloorTrigger.h"
#include "Engine/Content/Type.h"

#include "VelmoraGame/Floor/FloorPlacedObject.h"

namespace Velmora::Game {

void FloorTrigger::Awake() {
    placedObject_ = GetObject().GetComponentInParent<FloorPlacedObject>();
    if (!placedObject_)
        throw MissingObjectError("{} needs a FloorPlacedObject on it or a parent", GetObject().Name());
    placedObject_->CurrentTypeChanged.Subscribe(this, &FloorTrigger::OnTypeChanged);
    timer_ = RilletTools::Timer::CreateStopped();
    timeChecker_ = {false, {this, &FloorTrigger::OnCheckChanged}};
}

// With Sand required, Sand to Grass matches in Leave mode and Grass to Sand in Enter mode.
bool FloorTrigger::Check(FloorType leaving, FloorType entering) const {
    switch (mode) {
    case Mode::Enter:
        return entering == requiredType;
    case Mode::Leave:
        return leaving == requiredType;
    }
    // Reached only when mode holds a value outside the enum.
    throw OutOfRangeError("FloorTrigger has no mode {}", static_cast<int>(mode));
}

void FloorTrigger::OnTypeChanged(FloorType leaving, FloorType entering) {
    if (Check(leaving, entering))
        timer_.StartCountdown(requiredTime);
    else
        timer_.ClearAndStop();
}

void FloorTrigger::Update() {
    // The tracked bool turns a state that lasts many frames into a single change.
    timeChecker_ = timer_.Active() && timer_.CoutdownOver();
}

void FloorTrigger::OnCheckChanged(bool, bool current) {
    if (current)
        trigger.Invoke();
}

void FloorTrigger::OnDestroy() {
    // The placed object may already be gone when this component is destroyed.
    if (placedObject_)
        placedObject_->CurrentTypeChanged.Unsubscribe(this, &FloorTrigger::OnTypeChanged);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FloorTrigger;

VELMORA_TYPE(FloorTrigger, MonoBehaviour) {
    type.Field("mode", &FloorTrigger::mode);
    type.Field("requiredType", &FloorTrigger::requiredType);
    type.Field("trigger", &FloorTrigger::trigger);
    type.Field("requiredTime", &FloorTrigger::requiredTime);
}
} // namespace Velmora
