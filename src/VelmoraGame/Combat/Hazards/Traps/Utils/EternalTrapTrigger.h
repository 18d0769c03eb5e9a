#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game {

class TrapSet;

/// Keeps its trap set cycling without a button: it fires the set whenever the set is armed.
class EternalTrapTrigger : public MonoBehaviour {
public:
    /// Its own when none is given.
    Ref<TrapSet> trapSet;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnArmedChanged(bool armed);
};

} // namespace Velmora::Game
