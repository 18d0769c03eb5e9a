/*
 * Answers menus' questions about an authored arena fight by string id, and describes its fields
 * for loading. The reward and the screenshot come straight from the asset, while completion is
 * looked up in the session's ArenaProgress, which finds the fight by this asset's GUID.
 */
#include "VelmoraGame/Arena/ArenaFightAsset.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

Sprite* ArenaFightAsset::Icon() const {
    // A fight without an idol has no icon here; ArenaFight::Icon() shows the separate `icon` field
    // instead.
    return requiredIdol ? requiredIdol->sprite : nullptr;
}

Common::DataValue ArenaFightAsset::GetData(std::string_view id) const {
    // Without a currency the amount stays empty too, even if rewardAmount is set.
    if (id == "reward_amount")
        return rewardCurrency ? Common::DataValue(static_cast<std::int32_t>(rewardAmount)) : Common::DataValue();
    // The override wins even when no currency is set.
    if (id == "reward_currency_icon")
        return iconOverride ? iconOverride : (rewardCurrency ? rewardCurrency->icon : nullptr);
    if (id == "screenshot")
        return screenshot;
    // Needs a live VelmoraGameStateManager. For an asset that was not loaded, the lookup makes and
    // keeps a new, uncompleted fight.
    if (id == "completed")
        return VelmoraGameStateManager::Instance()->Arena().GetFightByAsset(*this)->IsCompletedAny();
    return {};
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ArenaFightAsset;

VELMORA_TYPE(ArenaFightAsset, Asset) {
    type.Field("_guid", &ArenaFightAsset::_guid).UniqueId();
    type.Field("targetScene", &ArenaFightAsset::targetScene);
    type.Field("requiredIdol", &ArenaFightAsset::requiredIdol);
    type.Field("localizationId", &ArenaFightAsset::localizationId);
    type.Field("screenshot", &ArenaFightAsset::screenshot);
    type.Field("icon", &ArenaFightAsset::icon);
    type.Field("rewardAmount", &ArenaFightAsset::rewardAmount);
    type.Field("rewardCurrency", &ArenaFightAsset::rewardCurrency);
    type.Field("iconOverride", &ArenaFightAsset::iconOverride);
    type.Field("displayName", &ArenaFightAsset::displayName);
    type.Field("location", &ArenaFightAsset::location);
    type.Field("isGolden", &ArenaFightAsset::isGolden);
}

} // namespace Velmora
