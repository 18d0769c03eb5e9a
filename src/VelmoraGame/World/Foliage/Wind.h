#pragma once

#include "Common/Effects/SmoothSwitcher.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <string_view>

namespace Velmora::Game {

/// The global shader values that make swaying sprites move; 2-vectors are published as (x, y, 0, 0).
namespace WindVarIds {
inline constexpr std::string_view Scroll = "_windScroll";
inline constexpr std::string_view Frequency = "_windFreq";
inline constexpr std::string_view Strength = "_windStrengthVec";
inline constexpr std::string_view StrengthScalar = "_windStrengthScalar";
inline constexpr std::string_view NoiseFrequency = "_noiseFreq";
inline constexpr std::string_view NoiseStrength = "_noiseStrength";
inline constexpr std::string_view TotalStrength = "_totalStrength";
} // namespace WindVarIds

/// One state of the wind.
struct WindPreset {
    Vec2 scroll{15, 20};
    Vec2 frequency{1, 1};
    Vec2 strength{1, 1};
    float windStrengthScalar = 1;
    Vec2 noiseFrequency{20, 20};
    float noiseStrength = 0.5f;
    float totalStrength = 1;

    /// Each field mixed from `a` to `b` at `t`, clamped to 0..1.
    static WindPreset Lerp(const WindPreset& a, const WindPreset& b, float t);
    /// Writes the seven global values; they hold for every scene until the next publish.
    void Publish() const;
};

class WindPresetAsset : public Asset, public Common::ILerpable<WindPreset> {
public:
    WindPreset preset;

    WindPreset BaseValue() const override { return preset; }
    WindPreset GetLerpTo(const Common::ILerpable<WindPreset>& other, float t) const override {
        return WindPreset::Lerp(preset, other.BaseValue(), t);
    }

private:
    VELMORA_DESCRIBED;
};

/// Blends the wind from one preset to the next.
class WindSwitcher : public Common::SmoothSwitcher<WindPresetAsset, WindPreset> {
public:
    void Apply(const WindPreset& value) override { value.Publish(); }

private:
    VELMORA_DESCRIBED;
};

/// Moves a wind switcher to its preset when fired.
class WindPresetTrigger : public RilletTools::MonoTrigger {
public:
    const WindPresetAsset* preset = nullptr;
    Ref<WindSwitcher> windSwitcher;

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

} // namespace Velmora::Game
