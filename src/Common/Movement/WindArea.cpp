/*
 * Adds up the flows of the wind areas in touch, afresh at each call, and describes both
 * components' fields to the engine.
 */
#include "Common/Movement/WindArea.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

Vec2 WindAreaChecker::CalculateBaseWind() {
    Vec2 wind(0);
    for (const Ref<WindArea>& area : InTouch()) {
        // Drops what was summed so far, so the order of the areas does not matter.
        if (area->mode == WindArea::Mode::WindCancel)
            return Vec2(0);
        // Opposite flows weaken each other: (-2, 0) and (0.5, 0) give (-1.5, 0).
        wind += area->FlowVec();
    }
    return wind;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::WindArea;
using Common::WindAreaChecker;

VELMORA_TYPE(WindArea, MonoBehaviour) {
    type.Field("mode", &WindArea::mode);
    type.Field("direction", &WindArea::direction);
    type.Field("strength", &WindArea::strength);
}

VELMORA_TYPE(WindAreaChecker, MonoBehaviour) {
    type.Field("windPower", &WindAreaChecker::windPower);
}
} // namespace Velmora
