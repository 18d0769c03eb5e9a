/*
 * Turns the player's entry and exit, reported by the trigger base class, into an event followed by
 * a switch of the listed objects and components.
 */
#include "VelmoraGame/Content/PlayerSteppedTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void PlayerSteppedTrigger::OnTriggered(const Ref<PlayerCharacter>& /*player*/) {
    // Listeners run before the targets are switched, so they still find them in their earlier
    // state.
    OnEntered.Invoke();
    SetToggled(true);
}

void PlayerSteppedTrigger::OnExit(const Ref<PlayerCharacter>& /*player*/) {
    OnLeft.Invoke();
    SetToggled(false);
}

void PlayerSteppedTrigger::SetToggled(bool on) {
    // Empty references are skipped. Each target is set to `on` rather than flipped, whatever its
    // state was.
    for (const Ref<SceneObject>& target : toToggle)
        if (target)
            target->SetActive(on);
    for (const Ref<Component>& target : toToggleComponents)
        if (target)
            target->SetEnabled(on);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::PlayerSteppedTrigger;

VELMORA_TYPE(PlayerSteppedTrigger, MonoBehaviour) {
    // The type is described as a MonoBehaviour, so the fields of the trigger template between them
    // are added here.
    Common::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
    type.Field("OnEntered", &PlayerSteppedTrigger::OnEntered);
    type.Field("OnLeft", &PlayerSteppedTrigger::OnLeft);
    type.Field("toToggle", &PlayerSteppedTrigger::toToggle);
    type.Field("toToggleComponents", &PlayerSteppedTrigger::toToggleComponents);
}

} // namespace Velmora
