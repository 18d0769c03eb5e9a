#pragma once

#include "Engine/Content/Asset.h"

#include <string>

namespace Velmora::Game {

/// How an enemy paces its planned attacks, and which turn-taking queue it joins.
class EnemyActionStyle : public Asset {
public:
    /// Seconds between planned attacks.
    float interval = 0;
    /// Seconds, times the stance's random draw from 0 to 1, added to `interval`.
    float intervalRandomBonus = 0;
    /// The combat manager's queue to wait for turns in; empty: the enemy does not wait.
    std::string actionQueue;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
