/*
 * Switches a door between its two looks by activating one list of objects and deactivating the
 * other, with the portals following the open state. Awake, Open, Close and the continuity action
 * all go through SetState, which applies the whole state each time, even when it is unchanged.
 */
#include "VelmoraGame/LevelScripting/DoorToggle.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

namespace Velmora::Game {

namespace {

constexpr const char* BrokenReference = "Broken Reference to a portal object";

template <class T>
void SetActive(const std::vector<Ref<T>>& objects, bool active) {
    for (const Ref<T>& entry : objects) {
        // An empty entry is logged and skipped, so the rest of the list still switches.
        if (!entry) {
            Log::Warning("{}", BrokenReference);
            continue;
        }
        // A scene object is switched itself; for a component such as a portal, the object that
        // carries it is switched.
        if constexpr (std::is_same_v<T, SceneObject>)
            entry->SetActive(active);
        else
            entry->GetObject().SetActive(active);
    }
}

} // namespace

void DoorToggle::SetState(State state) {
    state_ = state;
    const bool open = state == State::Open;
    SetActive(openSprites, open);
    SetActive(closedSprites, !open);
    // A closed door's portal cannot be used.
    SetActive(doorPortals, open);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DoorToggle;

VELMORA_TYPE(DoorToggle, MonoBehaviour) {
    type.Field("startingState", &DoorToggle::startingState);
    type.Field("openSprites", &DoorToggle::openSprites);
    type.Field("closedSprites", &DoorToggle::closedSprites);
    type.Field("doorPortals", &DoorToggle::doorPortals);
    type.Method("Open", &DoorToggle::Open);
    type.Method("Close", &DoorToggle::Close);
}
} // namespace Velmora
