/*
 * Mixes wind presets and hands the result to the shaders as global values. A fired trigger asks
 * the switcher to move to a preset, the assets supply the mixed values through Lerp, and the
 * switcher publishes each value it is given to apply. The globals are shared, so the last publish
 * wins whichever switcher made it.
 */
#include "VelmoraGame/World/Foliage/Wind.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/ShaderValues.h"

#include <algorithm>

namespace Velmora::Game {
namespace {
Vec4 AsVector(Vec2 value) {
    return {value.x, value.y, 0, 0};
}
} // namespace

WindPreset WindPreset::Lerp(const WindPreset& a, const WindPreset& b, float t) {
    // Keeps a blend from overshooting its presets: a `t` of 1.5 counts as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    // Generic so that one formula serves both vectors and floats; from 15 to 25 at 0.25 it gives
    // 17.5.
    const auto mix = [t](auto from, auto to) { return from + (to - from) * t; };
    // These initializers must follow the declaration order of the struct. A field left out would
    // silently take its default instead of a mixed value, so a new field needs a line here and one
    // in Publish.
    return {
        .scroll = mix(a.scroll, b.scroll),
        .frequency = mix(a.frequency, b.frequency),
        .strength = mix(a.strength, b.strength),
        .windStrengthScalar = mix(a.windStrengthScalar, b.windStrengthScalar),
        .noiseFrequency = mix(a.noiseFrequency, b.noiseFrequency),
        .noiseStrength = mix(a.noiseStrength, b.noiseStrength),
        .totalStrength = mix(a.totalStrength, b.totalStrength),
    };
}

void WindPreset::Publish() const {
    ShaderGlobals::SetVector(WindVarIds::Scroll, AsVector(scroll));
    ShaderGlobals::SetVector(WindVarIds::Frequency, AsVector(frequency));
    ShaderGlobals::SetVector(WindVarIds::Strength, AsVector(strength));
    ShaderGlobals::SetFloat(WindVarIds::StrengthScalar, windStrengthScalar);
    ShaderGlobals::SetVector(WindVarIds::NoiseFrequency, AsVector(noiseFrequency));
    ShaderGlobals::SetFloat(WindVarIds::NoiseStrength, noiseStrength);
    ShaderGlobals::SetFloat(WindVarIds::TotalStrength, totalStrength);
}

// Without a switcher, firing does nothing.
void WindPresetTrigger::OnTriggered() {
    if (windSwitcher)
        windSwitcher->TransitionTo(preset);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::WindPreset;
using Game::WindPresetAsset;
using Game::WindPresetTrigger;
using Game::WindSwitcher;

VELMORA_TYPE(WindPreset) {
    type.Field("scroll", &WindPreset::scroll);
    type.Field("frequency", &WindPreset::frequency);
    type.Field("strength", &WindPreset::strength);
    type.Field("windStrengthScalar", &WindPreset::windStrengthScalar);
    type.Field("noiseFrequency", &WindPreset::noiseFrequency);
    type.Field("noiseStrength", &WindPreset::noiseStrength);
    type.Field("totalStrength", &WindPreset::totalStrength);
}

VELMORA_TYPE(WindPresetAsset, Asset) {
    type.Field("preset", &WindPresetAsset::preset);
}

VELMORA_TYPE(WindSwitcher, MonoBehaviour) {
    // The type is described on MonoBehaviour directly, so the fields of the switcher template are
    // added by this call.
    Common::SmoothSwitcher<WindPresetAsset, WindPreset>::DescribeFields(type);
}

VELMORA_TYPE(WindPresetTrigger, RilletTools::MonoTrigger) {
    type.Field("preset", &WindPresetTrigger::preset);
    type.Field("windSwitcher", &WindPresetTrigger::windSwitcher);
}
} // namespace Velmora
