#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/Count.h"
#include "Common/Timers/Stopwatch.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"

#include <optional>

namespace Velmora::Common {

class BoolVariable;

/// A slow motion or hit-stop of authored strength: `scale` for the first `falloffStart` part of `duration` seconds of
/// real time, then back to 1 in a straight line by its end.
struct ModifierPreset {
    float scale = 0.5f;
    float duration = 0.25f;
    float falloffStart = 0.8f;
};

class TimeManipulationConfigs : public Asset {
public:
    /// Mirrors whether time is frozen.
    BoolVariable* IsFrozenVar = nullptr;
    GenericDictionary<std::string, ModifierPreset> presets;
};

/// The only writer of the engine's time scale. Time stands still while any freeze is counted (pauses, notices);
/// otherwise the scale is the product of the modifiers, each `scale` at full strength and fading back to 1 at the end
/// of its real-time duration:
///
///     const int slow = TimeManipulationController::Instance()->AddModifier(0.3f);   // held until removed
///     TimeManipulationController::Instance()->AddModifierByPreset("encounter-ending", {this, &Arena::OnSlowOver});
///
/// Real time spent frozen does not count against a modifier's duration.
class TimeManipulationController
    : public Basics::ConfigurableSingleton<TimeManipulationController, TimeManipulationConfigs> {
public:
    Event<bool> FreezeStateChanged;

    /// Without a duration the modifier holds until RemoveModifier. Returns its id.
    int AddModifier(float scale, std::optional<float> duration, float falloffStart, Callback<> callback = {});
    int AddModifier(const ModifierPreset& preset, Callback<> callback = {});
    /// Throws MissingKeyError for a preset id that the configuration lacks.
    int AddModifierByPreset(std::string_view id, Callback<> callback = {});
    int AddModifier(float scale) { return AddModifier(scale, std::nullopt, 1); }
    /// Runs its callback as expiry would; an unknown id does nothing.
    void RemoveModifier(int id);

    /// Counted and never clamped: pair every AddFreeze with a RemoveFreeze.
    void AddFreeze();
    void RemoveFreeze();
    bool IsFrozen() const { return freezeRequest.IsUp(); }
    /// The last value written to the engine.
    float TimeScale() const { return timeScale; }
    int ModifierCount() const { return static_cast<int>(modifiers.size()); }

private:
    VELMORA_DESCRIBED;

    struct Modifier {
        int id = 0;
        Stopwatch timer;
        float scale = 1;
        Callback<> callback;
        std::optional<float> falloffTime;

        bool HasExpired() const { return timer.IsRunning() && timer.CountdownOver(); }
        float CurrentFalloff() const;
    };

    Mode InstanceMode() const override { return Mode::GameSession; }
    void Update() override;
    void OnDestroy() override;

    void RefreshScale();
    void OnFrozen();
    void OnUnfrozen();
    void SetFrozenVariable(bool frozen) const;

    std::vector<Modifier> modifiers;
    Basics::Count freezeRequest;
    float timeScale = 1;
    int nextId = 0;
};

} // namespace Velmora::Common
