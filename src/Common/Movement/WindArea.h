#pragma once

#include "Common/Interactables/ObjectCheck.h"

namespace Velmora::Common {

/// A trigger area in which the wind blows, or in which no wind blows at all.
class WindArea final : public MonoBehaviour {
public:
    enum class Mode { WindArea, WindCancel };

    Mode mode = Mode::WindArea;
    Vec2 direction{-1, 0};
    float strength = 1;

    Vec2 FlowVec() const { return direction * strength; }

private:
    VELMORA_DESCRIBED;
};

VELMORA_ENUM(WindArea::Mode, WindArea, WindCancel);

/// Feels the wind of the areas it touches.
class WindAreaChecker final : public ObjectCheck<WindArea> {
public:
    float windPower = 1;

    /// The sum of the flows in touch; none when any of them cancels the wind.
    Vec2 CalculateBaseWind();
    Vec2 GetWindVector() { return CalculateBaseWind() * windPower; }

private:
    VELMORA_DESCRIBED;
    void OnAwake() override {}
    void OnTriggered(const Ref<WindArea>&) override {}
};

} // namespace Velmora::Common
