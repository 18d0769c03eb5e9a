#pragma once

#include "Engine/Content/Content.h"
#include "Engine/Input/InputActionAsset.h"

#include <string>

namespace Velmora {

/// A bare scene whose pauser listens to the game's own pause and loadout keys; the system keys are switched on.
/// Load it, then let `VelmoraScenePauser::safetyDelay` pass before the pauser answers.
inline std::string PauserScene() {
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("System").Enable();
    return R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
        {"name": "Pauser", "components": {"VelmoraScenePauser": {
            "mainPauseAction": "input/VelmoraInput#System/Pause",
            "altPauseAction": "input/VelmoraInput#System/Open Loadout"}}}])";
}

} // namespace Velmora
