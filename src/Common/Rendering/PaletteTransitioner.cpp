/*
 * Alternates palettes between two global slots and moves one weight between them, where 0 shows
 * slot 0 and 1 shows slot 1. TransitionToPalette swaps the slots and starts a tween that only
 * changes tValue_; Update turns that number into the weight and uploads the active colours, so it
 * has to run each frame.
 */
#include "Common/Rendering/PaletteTransitioner.h"

#include "Common/Rendering/RenderVarIds.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/ShaderValues.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Common {
namespace {
constexpr float FullWeight = 1;

void ToVectors(const std::vector<Color>& colors, std::vector<Vec4>& vectors) {
    vectors.resize(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        vectors[i] = Vec4(colors[i].r, colors[i].g, colors[i].b, colors[i].a);
}
} // namespace

PaletteTransitioner::PaletteTransitioner(Setup setup, PaletteHandle activePalette, Owner tweenOwner)
    : setup_(setup), activePalette_(std::move(activePalette)), tweenOwner_(tweenOwner) {}

void PaletteTransitioner::TransitionToPalette(PaletteHandle newPalette, bool isIn, bool completeInstantly) {
    // Read before activePalette_ is replaced, since the out-time belongs to the outgoing palette.
    const float duration = isIn ? newPalette->inTransition : activePalette_->outTransition;
    // A tween left running would keep writing tValue_ into the new blend.
    if (tween_)
        tween_->Kill();
    tween_.reset();
    activeIndex_ = 1 - activeIndex_;
    tValue_ = 0;
    activePalette_ = std::move(newPalette);
    // The tween's callbacks capture this object, so it must stay at its address while the tween
    // runs.
    if (completeInstantly)
        tValue_ = FullWeight;
    else
        tween_ = Tweens::To<float>(
            tweenOwner_, [this] { return tValue_; }, [this](const float& value) { tValue_ = value; }, FullWeight,
            duration);
    Update();
}

void PaletteTransitioner::Update() {
    if (!activePalette_)
        return;
    // Progress runs from 0 to 1 for either slot, so it is reversed for slot 0: a quarter of the
    // way in gives 0.75.
    const float weight = activeIndex_ == 1 ? tValue_ : FullWeight - tValue_;
    ShaderGlobals::SetFloat(RenderVarIds::PaletteT, LockToSteps(weight));
    WriteSlot();
}

// Only the active slot is written; the other keeps the outgoing colours that the blend starts
// from.
void PaletteTransitioner::WriteSlot() {
    ToVectors(activePalette_->colors.shades, shades_);
    ToVectors(activePalette_->colors.accents, accents_);
    ShaderValues& globals = ShaderGlobals::Values();
    globals.CopyVectors(RenderVarIds::PaletteShades[activeIndex_], shades_);
    globals.CopyVectors(RenderVarIds::PaletteAccent[activeIndex_], accents_);
}

float PaletteTransitioner::LockToSteps(float t) const {
    if (setup_.steps <= 0)
        return t;
    // With 5 steps the size is 0.2, so 0.33 becomes 1.65 sizes, rounds to 2 and gives 0.4.
    const float size = 1.0f / static_cast<float>(setup_.steps);
    return size * static_cast<float>(RoundToInt(t / size));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PaletteTransitioner;

VELMORA_TYPE(PaletteTransitioner::Setup) {
    type.Field("steps", &PaletteTransitioner::Setup::steps);
}

} // namespace Velmora
