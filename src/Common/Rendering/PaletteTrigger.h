#pragma once

#include "Common/Rendering/PaletteAsset.h"
#include "Common/Rendering/PaletteTransitioner.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

class PaletteSystem;

/// Requests a palette of the palette system: while it is enabled (WhileEnabled, from its start on), or when content
/// calls ActivatePalette and DeactivatePalette (Manual).
class PaletteTrigger : public MonoBehaviour {
public:
    enum class Mode { Manual = 0, WhileEnabled = 1 };

    Mode mode = Mode::WhileEnabled;
    bool useAsset = true;
    bool instantIn = false;
    bool instantOut = false;
    PaletteAsset* asset = nullptr;
    PalettePreset localPalette;

    /// The asset's palette, or the local one.
    PaletteHandle Palette() const;
    bool UseLocal() const { return !useAsset; }
    bool Initialized() const { return static_cast<bool>(paletteSystem_); }

    void ActivatePalette();
    void DeactivatePalette();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string AssetName() const;

    Ref<PaletteSystem> paletteSystem_;
    /// The local palette as requested, so that the request outlives this component while the palette is locked.
    mutable PaletteHandle local_;
};
VELMORA_ENUM(PaletteTrigger::Mode, Manual, WhileEnabled);

} // namespace Velmora::Common
