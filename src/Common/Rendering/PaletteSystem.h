#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/TrackedVariable.h"
#include "Common/Rendering/PaletteAsset.h"
#include "Common/Rendering/PaletteTransitioner.h"
#include "Engine/Core/Event.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora::Common {

class BlackboardManager;
class FlagVariable;

/// The tuning of the palette system: "SingletonConfigs/PaletteConfigs".
class PaletteConfigs : public Asset {
public:
    PaletteAsset* defaultPalette = nullptr;
    PaletteTransitioner::Setup transitioner;
    /// While up, the shown palette stays; raised around scene changes.
    FlagVariable* lockPaletteFlag = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// Decides which palette the world is drawn in. Scene components request palettes; the highest priority wins, and
/// among equals the latest request. The default palette is always requested and ranks below any request of its
/// priority. Until the first request of a session every change shows at once; after that, changes blend.
///
///     PaletteSystem::Instance()->AddPaletteRequest(PaletteSystem::Held(cave), false);
class PaletteSystem : public Basics::ConfigurableSingleton<PaletteSystem, PaletteConfigs> {
public:
    /// An asset's palette, held without being owned.
    static PaletteHandle Held(const PaletteAsset& asset);

    /// Raised with (previous, new) after every change of the active palette, once its blend has started.
    Event<const PalettePreset*, const PalettePreset*> PaletteChanged;

    /// Another request of `palette`; a change it causes shows at once when `instant`.
    void AddPaletteRequest(PaletteHandle palette, bool instant);
    /// Withdraws one request of `palette`; nothing when it has none.
    void RemovePaletteRequest(const PalettePreset* palette, bool instant);
    const PalettePreset* ActivePalette() const { return activePalette_.Value().get(); }
    const FlagVariable* LockFlag() const { return config->lockPaletteFlag; }
    /// Raises or lowers the lock flag, around a scene change.
    static void SetLock(bool raise);
    /// Higher priority, or on equal priority the later request.
    bool IsHigherPrio(const PalettePreset& p1, const PalettePreset& p2) const;

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    int StampOf(const PalettePreset& palette) const;
    void CheckPalettes();
    void OnActivePaletteChange(PaletteHandle previous, const PaletteHandle& current);

    std::unique_ptr<PaletteTransitioner> transitioner_;
    std::unordered_map<const PalettePreset*, std::int32_t> timeStamps_;
    bool firstTransition_ = false;
    std::vector<PaletteHandle> requestedPalettes_;
    Basics::TrackedVariable<PaletteHandle> activePalette_;
    bool instantTransition_ = false;
    std::int32_t currentTimeStamp_ = 1;
    Ref<BlackboardManager> blackboardManager_;
    Subscription lockListener_;
};

} // namespace Velmora::Common
