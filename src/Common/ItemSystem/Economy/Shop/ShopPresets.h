#pragma once

#include "Common/ItemSystem/Economy/Shop/ShopEntry.h"
#include "Engine/Content/Asset.h"

namespace Velmora::Common {

class ConditionGraphAsset;

/// An authored list of entries sold for one default currency, offered while its condition (when set) holds.
class ShopStockPack : public Asset, public IShopStockPack {
public:
    const ShopCurrency* defaultCurrency = nullptr;
    std::vector<ShopEntry> entries;
    const ConditionGraphAsset* condition = nullptr;

    std::span<const ShopEntry> Entries() const override { return entries; }
    /// The condition is judged at the moment of asking.
    bool IsEnabled() const override;

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;
};

/// A stock pack built in code; always enabled.
class ManualShopStockPack : public IShopStockPack {
public:
    explicit ManualShopStockPack(std::vector<ShopEntry> entries) : entries_(std::move(entries)) {}

    std::span<const ShopEntry> Entries() const override { return entries_; }
    bool IsEnabled() const override { return true; }

private:
    std::vector<ShopEntry> entries_;
};

/// An authored shop: its icon, an optional row template and its stock packs.
class ShopAsset : public Asset, public IShopPreset {
public:
    Sprite* icon = nullptr;
    const ShopUIElement* uiElOverride = nullptr;
    std::vector<const ShopStockPack*> stockPacks;

    Sprite* Icon() const override { return icon; }
    const ShopUIElement* UIElOverride() const override { return uiElOverride; }
    std::vector<const IShopStockPack*> StockPacks() const override;

private:
    VELMORA_DESCRIBED;
};

/// A shop built in code, such as a generated one; its values are returned as given.
class ManualShopPreset : public IShopPreset {
public:
    ManualShopPreset(Sprite* icon, const ShopUIElement* uiElementOverride, std::vector<const IShopStockPack*> packs)
        : icon_(icon), uiElementOverride_(uiElementOverride), packs_(std::move(packs)) {}

    Sprite* Icon() const override { return icon_; }
    const ShopUIElement* UIElOverride() const override { return uiElementOverride_; }
    std::vector<const IShopStockPack*> StockPacks() const override { return packs_; }

private:
    Sprite* icon_;
    const ShopUIElement* uiElementOverride_;
    std::vector<const IShopStockPack*> packs_;
};

} // namespace Velmora::Common
