#pragma once

#include "Common/Interactables/ObjectTrigger.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

#include <vector>

namespace Velmora::Game {

class PlayerCharacter;

/// Reacts to the player stepping into its area: raises `OnEntered` and switches its objects and components on, and
/// on the way out raises `OnLeft` and switches them off. Its `OnEntered` can fire the MonoTriggers below it.
class PlayerSteppedTrigger : public Common::ObjectTrigger<PlayerCharacter>, public RilletTools::ITriggerProvider {
public:
    Event<> OnEntered;
    Event<> OnLeft;
    std::vector<Ref<SceneObject>> toToggle;
    std::vector<Ref<Component>> toToggleComponents;

    Event<>& Trigger() override { return OnEntered; }

protected:
    void OnTriggered(const Ref<PlayerCharacter>& player) override;
    void OnExit(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void SetToggled(bool on);
};

} // namespace Velmora::Game
