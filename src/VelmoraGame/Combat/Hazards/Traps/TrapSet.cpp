/*
 * Collects the traps and buttons below it and runs the traps together as one command. Fire clears
 * the armed flag, and Rearm sets it again once the command has ended. Both changes reach listeners
 * through `ArmedChanged`.
 */
#include "VelmoraGame/Combat/Hazards/Traps/TrapSet.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapButton.h"

namespace Velmora::Game {

using RilletTools::Command;
using RilletTools::CommandPtr;

void TrapSet::Awake() {
    isArmedVar_.SetValueWithoutCallback(true);
    traps_ = GetObject().GetComponentsInChildren<TrapBase>(Inactive::Include);
    trapButtons_ = GetObject().GetComponentsInChildren<TrapButton>(Inactive::Include);
    for (const Ref<TrapButton>& button : trapButtons_)
        button->Init(*this);
}

void TrapSet::Fire() {
    std::vector<CommandPtr> actions;
    for (const Ref<TrapBase>& trap : traps_)
        if (trap)
            actions.push_back(trap->GenerateCommand());
    // Cleared before the command starts, so that even a command that ends at once rearms after
    // this and not before it.
    isArmedVar_ = false;
    // If the longest trap takes 1.5 seconds and rearmTime is 2, Rearm comes after 3.5.
    Command::Sequence({Command::Parallel(std::move(actions)), Command::WaitFor(rearmTime)})
        ->Run({this, [this](Command&) { Rearm(); }});
}

void TrapSet::Rearm() {
    isArmedVar_ = true;
}

void TrapSet::OnArmedChanged(bool /*previous*/, bool armed) {
    ArmedChanged.Invoke(armed);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrapSet;

VELMORA_TYPE(TrapSet, MonoBehaviour) {
    type.Field("rearmTime", &TrapSet::rearmTime);
    type.Field("ArmedChanged", &TrapSet::ArmedChanged);
    type.Method("Fire", &TrapSet::Fire);
    type.Method("Rearm", &TrapSet::Rearm);
}

} // namespace Velmora
