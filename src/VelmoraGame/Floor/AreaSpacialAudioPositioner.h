#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

/// Keeps an area's sound at the area's edge nearest the view, so a river or a field sounds from where it is seen.
class AreaSpacialAudioPositioner : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void LateUpdate() override;

    Ref<Collider2D> col_;
};

} // namespace Velmora::Game
