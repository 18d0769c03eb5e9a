#pragma once

#include "Engine/Core/Component.h"

// Screen elements that step aside for a cutscene.

namespace Velmora::RilletTools {
class MonoToggle;
} // namespace Velmora::RilletTools

namespace Velmora::Game {

class Letterbox;

/// Turns `toggle` off while the scene's letterbox is shown and on again once it slides out, so that what stands at
/// the edges of the screen (the HUD's meters) does not peek out from under the cinematic strips. In a scene without
/// a letterbox it does nothing.
class OffWhileLetterboxed : public MonoBehaviour {
public:
    Ref<RilletTools::MonoToggle> toggle;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void LateUpdate() override;

    Ref<Letterbox> letterbox_;
    bool letterboxed_ = false;
};

} // namespace Velmora::Game
