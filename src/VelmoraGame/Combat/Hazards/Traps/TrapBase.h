#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Commands/Command.h"

namespace Velmora::Game {

/// One piece of machinery of a trap set: what it does when the set fires is a command.
class TrapBase : public MonoBehaviour {
public:
    /// Where its shots start; none shoots from the trap itself.
    Ref<SceneObject> shootPivot;
    Event<> shootEvent;
    Event<> activeEvent;
    Event<> inactiveEvent;

    /// Its action between `activeEvent` and `inactiveEvent`.
    RilletTools::CommandPtr GenerateCommand();
    /// It shot; raised by its shooting steps and by animation events.
    void OnShoot();

protected:
    virtual RilletTools::CommandPtr GenerateActionCommand() = 0;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
