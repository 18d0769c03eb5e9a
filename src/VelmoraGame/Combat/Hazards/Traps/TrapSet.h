#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace Velmora::Game {

class TrapBase;
class TrapButton;

/// Fires every trap below it at once, when the player steps on one of its buttons, then stays disarmed until its
/// traps are done and `rearmTime` seconds more have passed.
class TrapSet : public MonoBehaviour {
public:
    /// Seconds after the traps are done.
    float rearmTime = 2;
    Event<bool> ArmedChanged;

    bool IsArmed() const { return isArmedVar_; }
    void Fire();
    void Rearm();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnArmedChanged(bool previous, bool armed);

    std::vector<Ref<TrapBase>> traps_;
    std::vector<Ref<TrapButton>> trapButtons_;
    Basics::TrackedVariable<bool> isArmedVar_{true, {this, &TrapSet::OnArmedChanged}};
};

} // namespace Velmora::Game
