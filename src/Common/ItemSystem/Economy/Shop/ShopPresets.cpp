/*
 * Answers what an authored shop needs at run time: whether a stock pack is on offer, which
 * currency its entries default to, and the pack list as interface pointers.
 */
#include "Common/ItemSystem/Economy/Shop/ShopPresets.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/UI/ShopUI.h"
#include "Common/NodeGraphs/ConditionGraph.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

bool ShopStockPack::IsEnabled() const {
    return !condition || condition->Evaluate();
}

void ShopStockPack::OnLoaded() {
    // The loop variable is const, so DefaultCurrency has to stay assignable on a const entry.
    for (const ShopEntry& entry : entries)
        entry.DefaultCurrency = defaultCurrency;
}

std::vector<const IShopStockPack*> ShopAsset::StockPacks() const {
    // A new vector per call, in authored order; the packs themselves stay shared.
    return {stockPacks.begin(), stockPacks.end()};
}

} // namespace Velmora::Common

namespace Velmora {

using Common::ShopAsset;
using Common::ShopStockPack;

VELMORA_TYPE(ShopStockPack, Asset) {
    type.Field("defaultCurrency", &ShopStockPack::defaultCurrency);
    type.Field("entries", &ShopStockPack::entries);
    type.Field("condition", &ShopStockPack::condition);
}

VELMORA_TYPE(ShopAsset, Asset) {
    type.Field("icon", &ShopAsset::icon);
    type.Field("uiElOverride", &ShopAsset::uiElOverride);
    type.Field("stockPacks", &ShopAsset::stockPacks);
}

} // namespace Velmora
