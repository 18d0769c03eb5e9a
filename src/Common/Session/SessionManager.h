#pragma once

#include "Basics/MonoSingleton.h"

namespace Velmora::Common {

/// Whether a game was started in this session: by the title, or by a gameplay scene started directly. The credits
/// ask it to tell a won run from a plain return.
class SessionManager : public Basics::MonoSingleton<SessionManager> {
public:
    bool HasActiveSession() const { return hasActiveSession_; }
    void StartSession() { hasActiveSession_ = true; }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }

    bool hasActiveSession_ = false;
};

} // namespace Velmora::Common
