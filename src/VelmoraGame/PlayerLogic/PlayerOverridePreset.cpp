/*
 * Hands a trigger's preset to the player of the current scene, and registers the fields of the
 * preset and the trigger by name with the type system.
 */
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Movement/CharacterMovement.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

namespace Velmora::Game {

void PlayerOverrideTrigger::OnTriggered() {
    const Ref<Common::MonoScene> scene = Common::MonoScene::Current();
    // With no current scene this yields an empty Ref, so the check below covers a missing scene
    // and a missing player alike.
    const Ref<PlayerCharacter> player = scene ? scene->GetSceneComponent<PlayerCharacter>() : Ref<PlayerCharacter>();
    // Impl is reached only once the player has one; until then the trigger does nothing.
    if (player && player->HasImpl())
        player->Impl().ApplyOverridePreset(overridePreset);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PlayerOverridePreset;
using Game::PlayerOverrideTrigger;
using RilletTools::MonoTrigger;

// Each string is the registered name, separate from the C++ member, so renaming a member leaves it
// unchanged. SprintParameters alone is capitalised.
VELMORA_TYPE(PlayerOverridePreset, Asset) {
    type.Field("healthIncreases", &PlayerOverridePreset::healthIncreases);
    type.Field("staminaIncreases", &PlayerOverridePreset::staminaIncreases);
    type.Field("manaIncreases", &PlayerOverridePreset::manaIncreases);
    type.Field("animationController", &PlayerOverridePreset::animationController);
    type.Field("flag", &PlayerOverridePreset::flag);
    type.Field("mover", &PlayerOverridePreset::mover);
    type.Field("moveSpeedAnimationMultiplier", &PlayerOverridePreset::moveSpeedAnimationMultiplier);
    type.Field("SprintParameters", &PlayerOverridePreset::SprintParameters);
    type.Field("characterId", &PlayerOverridePreset::characterId);
}

VELMORA_TYPE(PlayerOverrideTrigger, MonoTrigger) {
    type.Field("overridePreset", &PlayerOverrideTrigger::overridePreset);
}
} // namespace Velmora
