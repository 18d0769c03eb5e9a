#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/Rumble/RumblePattern.h"

#include <optional>
#include <vector>

namespace Velmora {
class InputDevice;
}

namespace Velmora::Common {

class BlackboardManager;
class BlackboardValue;
class BoolVariable;
class PauseController;

class RumbleSettings : public Asset {
public:
    const RumblePattern* defaultRumblePattern = nullptr;
    /// The player's rumble option.
    const BoolVariable* rumbleEnabledVar = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// One requested rumble, timed on real time.
struct RumbleInstance {
    int gamepad = 0;
    float endTime = 0;
    const RumblePattern* pattern = nullptr;
    float startTime = 0;
};

/// Plays timed rumble patterns on the current gamepad. Of overlapping rumbles the one that ends last drives the
/// motors. Pausing silences them without stopping the clock; switching the option off forgets every rumble.
class RumbleManager : public Basics::ConfigurableSingleton<RumbleManager, RumbleSettings> {
public:
    Mode InstanceMode() const override { return Mode::GameSession; }

    void BeginRumble();
    void BeginRumble(float duration);
    /// The default pattern when `pattern` is null.
    void BeginRumble(const RumblePattern* pattern, std::optional<float> durationOverride = {});
    /// Resets the motors of every rumble's gamepad; the rumbles stay.
    void StopAllRumbles();
    const std::vector<RumbleInstance>& ActiveRumbles() const { return activeRumbles_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Update() override { RefreshRumbles(); }
    void OnDestroy() override;
    void RefreshRumbles();
    void RefreshRumble();
    void OnPauseStateChanged(bool paused);
    void OnRumbleEnabledChanged(const BlackboardValue& value);
    bool IsPaused() const;
    void ResetHaptics(const RumbleInstance& instance) const;

    std::vector<RumbleInstance> activeRumbles_;
    Ref<PauseController> pauseController_;
    Ref<BlackboardManager> blackboardManager_;
    bool rumbleEnabled_ = true;
};

} // namespace Velmora::Common
