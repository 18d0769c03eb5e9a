/*
 * Toggles that pass one on/off value to lists of objects or components, with a second list that
 * gets the opposite. ActivationToggle first works out its targets from `mode` and keeps that list,
 * while ComponentToggle reads its lists afresh each time. Null entries are skipped.
 */
#include "VelmoraGame/World/Triggers/ContentToggles.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Velmora::Game {

void ActivationToggle::Init() {
    // The list is a snapshot: children added, or `mode` and `objects` changed, after the first
    // pass are not taken in.
    if (resolved_)
        return;
    switch (mode) {
    case Mode::Self:
        targets_ = {Ref<SceneObject>(GetObject())};
        break;
    case Mode::Children:
        targets_ = GetObject().Children();
        break;
    case Mode::Override:
        targets_ = objects;
        break;
    default:
        // Thrown before `resolved_` is set, so each later attempt reports the same error.
        throw ArgumentError("{}: activation toggle mode {} is out of range", GetObject().Path(),
                            static_cast<int>(mode));
    }
    // Filters `targets_` only; `invertedObjects` is not touched by it.
    std::erase_if(targets_, [this](const Ref<SceneObject>& target) {
        return std::find(ignoredObjects.begin(), ignoredObjects.end(), target) != ignoredObjects.end();
    });
    resolved_ = true;
}

void ActivationToggle::Refresh(bool value) {
    // Ensures the targets are resolved even if a value arrives before the toggle was initialised;
    // otherwise this returns at once.
    Init();
    for (const Ref<SceneObject>& target : targets_)
        if (target)
            target->SetActive(value);
    // Runs last, so an object in both lists ends up with the inverted state.
    for (const Ref<SceneObject>& inverted : invertedObjects)
        if (inverted)
            inverted->SetActive(!value);
}

void ComponentToggle::Refresh(bool value) {
    for (const Ref<Component>& component : components)
        if (component)
            component->SetEnabled(value);
    for (const Ref<Component>& component : invertedComponents)
        if (component)
            component->SetEnabled(!value);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ActivationToggle;
using RilletTools::MonoToggle;

VELMORA_TYPE(ActivationToggle, MonoToggle) {
    type.Field("mode", &ActivationToggle::mode);
    type.Field("objects", &ActivationToggle::objects);
    type.Field("invertedObjects", &ActivationToggle::invertedObjects);
    type.Field("ignoredObjects", &ActivationToggle::ignoredObjects);
}

// Named apart from the plain toggle action "ComponentToggle".
VELMORA_TYPE(Game::ComponentToggle, MonoToggle) {
    type.Field("components", &Game::ComponentToggle::components);
    type.Field("invertedComponents", &Game::ComponentToggle::invertedComponents);
}

} // namespace Velmora
