#pragma once

#include "Engine/Content/Asset.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"

namespace Velmora::Game {

/// Item tuning kept for authoring reference. The session reads its live settings from the game-state configuration,
/// never from here.
class InventoryConfigs : public Asset {
public:
    std::int32_t startingHealth = 3;
    std::int32_t healthUpRequirement = 2;
    std::int32_t totalBanners = 10;
    std::int32_t healthShardBannerRequirement = 5;
    bool loseStreakEnabled = true;
    std::int32_t loseStreakRequirement = 4;
    std::string TrinketsPath = "Trinkets/";
    TeaWardrobe::Setup teaSetup;
    SpecialsWardrobe::Setup specialsSetup;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
