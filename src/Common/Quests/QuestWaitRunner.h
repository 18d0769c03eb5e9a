#pragma once

#include "Basics/MonoSingleton.h"

namespace Velmora::Common {

/// Runs the waits of quest behaviours. It lives for the play session, so a quest timer goes on across scene
/// changes, which the scene-bound shared wait runner would not.
class QuestWaitRunner : public Basics::MonoSingleton<QuestWaitRunner> {
private:
    VELMORA_DESCRIBED;
    Mode InstanceMode() const override { return Mode::GameSession; }
};

} // namespace Velmora::Common
