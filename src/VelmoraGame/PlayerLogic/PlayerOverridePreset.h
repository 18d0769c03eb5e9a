#pragma once

#include "Engine/Content/Asset.h"
#include "RilletTools/Interactables/MonoTrigger.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include <string>

namespace Velmora {
class AnimatorController;
}

namespace Velmora::Game {

/// A second playable character: its animations, movement, stat increases, sprint and dialogue id.
class PlayerOverridePreset final : public Asset {
public:
    int healthIncreases = 6;
    int staminaIncreases = 6;
    int manaIncreases = 6;
    AnimatorController* animationController = nullptr;
    /// Up while the preset is applied.
    const Common::FlagVariable* flag = nullptr;
    const Common::CharMovementPresetAsset* mover = nullptr;
    float moveSpeedAnimationMultiplier = 1.2f;
    Game::SprintParameters SprintParameters;
    std::string characterId;
};

/// Applies its preset to the scene's player when fired.
class PlayerOverrideTrigger final : public RilletTools::MonoTrigger {
public:
    const PlayerOverridePreset* overridePreset = nullptr;

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

} // namespace Velmora::Game
