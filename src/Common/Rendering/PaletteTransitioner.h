#pragma once

#include "Common/Rendering/PalettePreset.h"
#include "Engine/Core/Callback.h"

#include <memory>
#include <vector>

namespace Velmora {
class Tween;
}

namespace Velmora::Common {

/// A palette as the system holds it. Assets' palettes are held without being owned; a trigger's own palette is
/// shared, so that it outlives the trigger while a locked system still shows it.
using PaletteHandle = std::shared_ptr<const PalettePreset>;

/// Blends the shown palette between the two global slots: the new palette goes into the slot that is not shown,
/// and the weight "_paletteT" moves towards it in a few visible steps.
class PaletteTransitioner {
public:
    struct Setup {
        /// Visible blend steps; 0 or less blends smoothly.
        std::int32_t steps = 5;
    };

    PaletteTransitioner() = default;
    PaletteTransitioner(Setup setup, PaletteHandle activePalette, Owner tweenOwner);

    /// Starts the blend into `newPalette`, over its in-time when `isIn`, else over the outgoing palette's out-time.
    /// Any blend still running is stopped first, and both slots and the weight are written at once, so that
    /// several changes in one frame each blend from colours that are really in their slot.
    void TransitionToPalette(PaletteHandle newPalette, bool isIn, bool completeInstantly);
    /// Writes the active slot and the weight; called every frame.
    void Update();
    /// `t` on the nearest of `steps` levels, halves to even; `t` itself without steps.
    float LockToSteps(float t) const;

    float TValue() const { return tValue_; }
    const PaletteHandle& ActivePalette() const { return activePalette_; }

private:
    void WriteSlot();

    int activeIndex_ = 0;
    Setup setup_;
    PaletteHandle activePalette_;
    float tValue_ = 0;
    Owner tweenOwner_ = nullptr;
    std::shared_ptr<Tween> tween_;
    /// Reused every frame, so that the upload allocates nothing.
    std::vector<Vec4> shades_, accents_;
};

} // namespace Velmora::Common
