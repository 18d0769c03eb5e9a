/*
 * Describes the item tuning asset field by field under the names content uses for it. Seven fields
 * are plain values.
 */
#include "VelmoraGame/PlayerItems/InventoryConfigs.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Game::InventoryConfigs;

VELMORA_TYPE(InventoryConfigs, Asset) {
    type.Field("startingHealth", &InventoryConfigs::startingHealth);
    type.Field("healthUpRequirement", &InventoryConfigs::healthUpRequirement);
    type.Field("totalBanners", &InventoryConfigs::totalBanners);
    type.Field("healthShardBannerRequirement", &InventoryConfigs::healthShardBannerRequirement);
    type.Field("loseStreakEnabled", &InventoryConfigs::loseStreakEnabled);
    type.Field("loseStreakRequirement", &InventoryConfigs::loseStreakRequirement);
    type.Field("TrinketsPath", &InventoryConfigs::TrinketsPath);
    // The last two fields are whole structures. The specials setup has its own field description
    // beside SpecialsWardrobe, so a setting added there needs no change here.
    type.Field("teaSetup", &InventoryConfigs::teaSetup);
    type.Field("specialsSetup", &InventoryConfigs::specialsSetup);
}

} // namespace Velmora
