/*
 * Keeps a list of palette requests and shows the best one. Adding or withdrawing a request, or a
 * change of the lock flag, leads to CheckPalettes, which stores the winner in activePalette_; the
 * callback of that variable starts the blend and raises PaletteChanged. The two transition flags
 * are read inside that callback, so they are set before the check and cleared after it. LateUpdate
 * then has the transitioner publish the blend each frame.
 */
#include "Common/Rendering/PaletteSystem.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Velmora::Common {
namespace {
// Clamped because a channel above 1 would need more than two hex digits: 1.2 gives 306, written as
// 255.
int Channel(float value) {
    return std::clamp(RoundToInt(value * 255), 0, 255);
}
} // namespace

PaletteHandle PaletteSystem::Held(const PaletteAsset& asset) {
    // Aliases an empty owner: the handle points into the asset but keeps nothing alive, so the
    // asset must outlive every copy.
    return PaletteHandle(PaletteHandle(), &asset.palette);
}

void PaletteSystem::SetLock(bool raise) {
    const Ref<PaletteSystem> system = Instance();
    const FlagVariable* flag = system ? system->LockFlag() : nullptr;
    if (!flag)
        return;
    if (raise)
        flag->Raise();
    else
        flag->Lower();
}

void PaletteSystem::OnAwake() {
    if (!config->defaultPalette)
        throw InvalidOperationError("PaletteConfigs names no default palette");
    blackboardManager_ = BlackboardManager::Instance();
    const PaletteHandle initial = Held(*config->defaultPalette);
    // Added without a stamp, so StampOf gives it 0, below the first real stamp of 1.
    requestedPalettes_.push_back(initial);
    activePalette_ = Basics::TrackedVariable<PaletteHandle>(initial, {this, &PaletteSystem::OnActivePaletteChange});
    transitioner_ = std::make_unique<PaletteTransitioner>(config->transitioner, initial, this);
    instantTransition_ = true;
    // Publishes the default by hand, with no previous palette. The transitioner must exist by now,
    // because the callback uses it unchecked.
    OnActivePaletteChange(nullptr, initial);
    instantTransition_ = false;
    firstTransition_ = true;
    if (config->lockPaletteFlag && blackboardManager_)
        lockListener_ = blackboardManager_->AddListener(*config->lockPaletteFlag,
                                                        {this, [this](const BlackboardValue&) { CheckPalettes(); }});
}

void PaletteSystem::OnDestroy() {
    // A listener is only added when the flag is configured, so the flag needs no check of its own.
    if (lockListener_ && blackboardManager_)
        blackboardManager_->RemoveListenerById(config->lockPaletteFlag->Id(), lockListener_);
}

void PaletteSystem::LateUpdate() {
    if (transitioner_)
        transitioner_->Update();
}

void PaletteSystem::AddPaletteRequest(PaletteHandle palette, bool instant) {
    // Stamped before the handle is moved away, and before the check that compares stamps. The key
    // is the preset's address, so asking again for a palette renews the rank of all its requests.
    timeStamps_[palette.get()] = currentTimeStamp_++;
    requestedPalettes_.push_back(std::move(palette));
    instantTransition_ = instant;
    CheckPalettes();
    firstTransition_ = false;
    instantTransition_ = false;
}

void PaletteSystem::RemovePaletteRequest(const PalettePreset* palette, bool instant) {
    const auto found = std::ranges::find(requestedPalettes_, palette, &PaletteHandle::get);
    if (found == requestedPalettes_.end())
        return;
    // The stamp stays behind, because the callback still compares the outgoing palette by it.
    requestedPalettes_.erase(found);
    instantTransition_ = instant;
    CheckPalettes();
    instantTransition_ = false;
}

bool PaletteSystem::IsHigherPrio(const PalettePreset& p1, const PalettePreset& p2) const {
    if (p1.priority != p2.priority)
        return p1.priority > p2.priority;
    return StampOf(p1) > StampOf(p2);
}

int PaletteSystem::StampOf(const PalettePreset& palette) const {
    const auto found = timeStamps_.find(&palette);
    return found == timeStamps_.end() ? 0 : found->second;
}

void PaletteSystem::CheckPalettes() {
    if (config->lockPaletteFlag && config->lockPaletteFlag->IsUp())
        return;
    // With every request withdrawn, even the default's own, the last palette stays shown.
    const PaletteHandle* best = nullptr;
    // The same ranking as IsHigherPrio: of priorities 0, 2 and 2 with stamps 0, 1 and 2, the last
    // wins.
    for (const PaletteHandle& request : requestedPalettes_)
        if (!best || request->priority > (*best)->priority ||
            (request->priority == (*best)->priority && StampOf(*request) > StampOf(**best)))
            best = &request;
    if (best)
        activePalette_.SetValue(*best);
}

void PaletteSystem::OnActivePaletteChange(PaletteHandle previous, const PaletteHandle& current) {
    const Color second = current->colors.shades.size() > 1 ? current->colors.shades[1] : Color::Black();
    Log::Info("<color={:02X}{:02X}{:02X}>Changing palette</color>", Channel(second.r), Channel(second.g),
              Channel(second.b));
    // Picks whose blend time applies. If two palettes of priority 1 have stamps 1 and 2 and the
    // second is withdrawn, the first returns as not higher, so the second's outTransition is used.
    const bool isIn = !previous || IsHigherPrio(*current, *previous);
    transitioner_->TransitionToPalette(current, isIn, instantTransition_ || firstTransition_);
    PaletteChanged.Invoke(previous.get(), current.get());
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PaletteConfigs;
using Common::PaletteSystem;

VELMORA_TYPE(PaletteConfigs, Asset) {
    type.Field("defaultPalette", &PaletteConfigs::defaultPalette);
    type.Field("transitioner", &PaletteConfigs::transitioner);
    type.Field("lockPaletteFlag", &PaletteConfigs::lockPaletteFlag);
}

VELMORA_TYPE(PaletteSystem, MonoBehaviour) {}

} // namespace Velmora
