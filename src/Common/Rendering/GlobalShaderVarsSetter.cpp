/*
 * Packs the authored lighting presets into flat float arrays and publishes them as global shader
 * values. RefreshVars runs on wake and is also registered by name. It rebuilds the threshold and
 * index arrays from the fields at each call, so a later edit of those fields needs another call.
 */
#include "Common/Rendering/GlobalShaderVarsSetter.h"

#include "Common/Rendering/RenderVarIds.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/ShaderValues.h"

namespace Velmora::Common {

void GlobalShaderVarsSetter::RefreshVars() const {
    // The game only ever draws while running; the art tools' previews set it to 0.
    ShaderGlobals::SetInt(RenderVarIds::GameRunning, 1);
    ShaderGlobals::SetFloats(RenderVarIds::PresetDitherPowers, ditherPowers);
    std::vector<float> levels;
    levels.reserve(presetThresholds.size() * 4);
    // Setup 2's x, y, z and w land at 8 to 11, which is where the 4s rule looks for them.
    for (const Vec4& preset : presetThresholds)
        levels.insert(levels.end(), {preset.x, preset.y, preset.z, preset.w});
    ShaderGlobals::SetFloats(RenderVarIds::PresetsThreshold, std::move(levels));
    std::vector<float> indices;
    // The order of this list gives each table its setup: darker is 0, high contrast is 4. The
    // tables are joined without padding, so each needs exactly five entries; a darker table of
    // four would move the lighter one from offset 5 to 4.
    for (const std::vector<float>* table :
         {&darkerIndices, &lighterIndices, &stoneFGIndices, &stoneBGIndices, &highContrastIndices})
        indices.insert(indices.end(), table->begin(), table->end());
    ShaderGlobals::SetFloats(RenderVarIds::PresetsIndex, std::move(indices));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::GlobalShaderVarsSetter;

VELMORA_TYPE(GlobalShaderVarsSetter, MonoBehaviour) {
    type.Field("ditherPowers", &GlobalShaderVarsSetter::ditherPowers);
    type.Field("presetThresholds", &GlobalShaderVarsSetter::presetThresholds);
    type.Field("thresholds", &GlobalShaderVarsSetter::thresholds);
    type.Field("darkerIndices", &GlobalShaderVarsSetter::darkerIndices);
    type.Field("lighterIndices", &GlobalShaderVarsSetter::lighterIndices);
    type.Field("stoneFGIndices", &GlobalShaderVarsSetter::stoneFGIndices);
    type.Field("stoneBGIndices", &GlobalShaderVarsSetter::stoneBGIndices);
    type.Field("highContrastIndices", &GlobalShaderVarsSetter::highContrastIndices);
    type.Method("RefreshVars", &GlobalShaderVarsSetter::RefreshVars);
}

} // namespace Velmora
