/*
 * Turns a stance's endurance into a clamped 0 to 1 position between two references.
 */
#include "VelmoraGame/EnemyLogic/Stances/EnemyBarPreset.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Game {

float EnemyBarPreset::GetEnduranceAlpha(float endurance) const {
    if (minEnduranceRef == maxEnduranceRef)
        return 0;
    // With references 7 and 36, endurance 21.5 gives 14.5 / 29 = 0.5; 40 gives about 1.14, clamped
    // to 1.
    const float t = (endurance - float(minEnduranceRef)) / float(maxEnduranceRef - minEnduranceRef);
    return t < 0 ? 0 : std::min(t, 1.0f);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyBarPreset;

VELMORA_TYPE(EnemyBarPreset, Asset) {
    type.Field("minEnduranceRef", &EnemyBarPreset::minEnduranceRef);
    type.Field("maxEnduranceRef", &EnemyBarPreset::maxEnduranceRef);
    type.Field("barSizeCurve", &EnemyBarPreset::barSizeCurve);
}
} // namespace Velmora
