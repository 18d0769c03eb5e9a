#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Curve.h"

namespace Velmora::Game {

/// How big an enemy's bar is drawn for the endurance of its stance: stances between the two references scale from
/// the smallest bar to the largest.
class EnemyBarPreset final : public Asset {
public:
    int minEnduranceRef = 7;
    int maxEnduranceRef = 36;
    /// Bar width in pixels by endurance.
    AnimationCurve barSizeCurve = AnimationCurve::Linear(7, 100, 36, 200);

    /// Where `endurance` lies between the references, from 0 to 1; 0 when both references are equal.
    float GetEnduranceAlpha(float endurance) const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
