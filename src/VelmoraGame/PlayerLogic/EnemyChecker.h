#pragma once

#include "Common/Interactables/ObjectCheck.h"

namespace Velmora::Game {

class Enemy;

/// The enemies inside the trigger area that the player's body carries; aim assist reads them.
class EnemyChecker final : public Common::ObjectCheck<Enemy> {
protected:
    void OnAwake() override {}
    void OnTriggered(const Ref<Enemy>& /*enemy*/) override {}

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
