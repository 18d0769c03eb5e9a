/*
 * Turns a scene object into a palette request. In the WhileEnabled mode the request follows the
 * object's enabled state; in other modes nothing here makes it, and callers use ActivatePalette
 * and DeactivatePalette, which are registered by name. Both obtain the preset from Palette, and
 * withdrawal finds the request by that preset's address.
 */
#include "Common/Rendering/PaletteTrigger.h"

#include "Common/Rendering/PaletteSystem.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

PaletteHandle PaletteTrigger::Palette() const {
    if (useAsset)
        return asset ? PaletteSystem::Held(*asset) : nullptr;
    // Copied once and kept, so that activation and withdrawal use the same address. Edits to
    // localPalette after the first call have no effect.
    if (!local_)
        local_ = std::make_shared<const PalettePreset>(localPalette);
    return local_;
}

void PaletteTrigger::Start() {
    // Must come before ActivatePalette, which uses the system.
    paletteSystem_ = PaletteSystem::Instance();
    if (mode == Mode::WhileEnabled)
        ActivatePalette();
    Log::Info("Start Called on PaletteTrigger ({})", GetObject().Name());
}

void PaletteTrigger::OnEnable() {
    // Until the trigger is initialized, the first request is left to Start, so it is not made
    // twice.
    if (Initialized() && mode == Mode::WhileEnabled)
        ActivatePalette();
}

void PaletteTrigger::OnDisable() {
    if (Initialized() && mode == Mode::WhileEnabled)
        DeactivatePalette();
}

void PaletteTrigger::ActivatePalette() {
    if (!Initialized()) {
        Log::Warning("Tried to Activate Palette {} before initializing the Palette Trigger. Ignoring it", AssetName());
        return;
    }
    // With useAsset set but no asset there is no palette, and the call does nothing.
    if (const PaletteHandle palette = Palette())
        paletteSystem_->AddPaletteRequest(palette, instantIn);
}

void PaletteTrigger::DeactivatePalette() {
    if (!Initialized()) {
        Log::Warning("Tried to Deactivate Palette {} before initializing the Palette Trigger. Ignoring it",
                     AssetName());
        return;
    }
    // Withdraws one request, so two activations need two calls. Changing asset or useAsset in
    // between would look for another address and leave the old request standing.
    if (const PaletteHandle palette = Palette())
        paletteSystem_->RemovePaletteRequest(palette.get(), instantOut);
}

std::string PaletteTrigger::AssetName() const {
    return asset ? asset->Name() : "null";
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PaletteTrigger;

VELMORA_TYPE(PaletteTrigger, MonoBehaviour) {
    type.Field("mode", &PaletteTrigger::mode);
    type.Field("useAsset", &PaletteTrigger::useAsset);
    type.Field("instantIn", &PaletteTrigger::instantIn);
    type.Field("instantOut", &PaletteTrigger::instantOut);
    type.Field("asset", &PaletteTrigger::asset);
    type.Field("localPalette", &PaletteTrigger::localPalette);
    type.Method("ActivatePalette", &PaletteTrigger::ActivatePalette);
    type.Method("DeactivatePalette", &PaletteTrigger::DeactivatePalette);
}

} // namespace Velmora
