#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Velmora::Common {

/// Publishes the lighting presets that lit world sprites read by their lighting setup (see WindSwayVertexSetup and
/// shaders/world.glsl), once when it wakes. Setup s uses dither power s (the last serving the setups past the list),
/// thresholds 4s to 4s+3, and index offsets 5s to 5s+4, one per light band from dark to bright.
class GlobalShaderVarsSetter : public MonoBehaviour {
public:
    std::vector<float> ditherPowers{1.05f, 1.05f, 1.05f, 0.9f};
    /// Four ascending light levels per setup.
    std::vector<Vec4> presetThresholds;
    /// The art tools' record of the thresholds; the game reads presetThresholds.
    std::vector<std::vector<float>> thresholds;
    std::vector<float> darkerIndices;
    std::vector<float> lighterIndices;
    std::vector<float> stoneFGIndices;
    std::vector<float> stoneBGIndices;
    std::vector<float> highContrastIndices;

    void RefreshVars() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override { RefreshVars(); }
};

} // namespace Velmora::Common
