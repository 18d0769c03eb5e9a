#pragma once

#include "Common/ItemSystem/Economy/Shop/ShopEntry.h"
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Economy/Shop/ShopPresets.h"
#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/RandomDrops/RngPackAsset.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Common/Utils/PoolAsset.h"
#include "Engine/Core/Component.h"
#include "VelmoraGame/Encounters/ChoiceSelection.h"
#include "VelmoraGame/Roguelike/ConditionChecks.h"

#include <memory>
#include <vector>

namespace Velmora::Common {
class InventoryItemBase;
class ShopCurrency;
class ShopUIElement;
} // namespace Velmora::Common

namespace Velmora::Game {

class ShopByInstanceInspectable;

/// Items that a run hands out at random. With duplicate protection it offers only items the player holds none of,
/// so it runs dry once every item is held.
class ItemPoolAsset : public Common::PoolAsset<const Common::InventoryItemBase*> {
public:
    bool duplicateProtection = false;

    std::vector<const Common::InventoryItemBase*> GetOptions() const override;
    /// One random item; null when the pool has nothing left to offer. A run treats that as no item: no loot, and no
    /// shop entry.
    const Common::InventoryItemBase* GetRandomOrNone() const;
};

class ItemDropPoolSetAsset final : public Common::RngPackPoolSetAsset<const ItemPoolAsset*> {
private:
    VELMORA_DESCRIBED;
};

/// Picks a pool by weight, then one item of it.
class ItemDropAsset final : public Common::RngPackAsset<const ItemPoolAsset*, ItemDropPoolSetAsset> {
public:
    /// Null when the pack yields no pool or the pool has nothing left.
    const Common::InventoryItemBase* DropItem() const;

private:
    VELMORA_DESCRIBED;
};

/// One item offered in a reward choice: taking it picks the item up and shows it.
class ItemRewardChoiceOption final : public IChoiceOption {
public:
    explicit ItemRewardChoiceOption(const Common::InventoryItemBase& asset);

    const Common::InventoryItemBase& Asset() const { return *asset_; }

    std::string Name() const override { return localizedItem_.Name(); }
    std::vector<std::string> Description() const override { return localizedItem_.Description(); }
    std::string LocalizationId() const override { return localizedItem_.LocalizationId(); }
    Sprite* Icon() const override;
    bool IsSelectable() const override { return true; }
    Common::DataValue GetData(std::string_view id) const override { return localizedItem_.GetData(id); }
    /// Calls back at once, without waiting for the pickup display.
    void Apply(Common::CallbackContext& context, Callback<> done) override;

private:
    const Common::InventoryItemBase* asset_;
    Common::LocalizedDisplayableItem localizedItem_;
};

/// Offers `amount` different items of a pool while its conditions hold.
class ItemRewardChoiceBuilder final : public Object, public IChoiceBuilder {
public:
    int amount = 1;
    const ItemPoolAsset* pool = nullptr;
    std::optional<ConditionChecks> conditions = ConditionChecks{};

    ChoiceOptions BuildOptions(Common::CallbackContext& context) override;
};

/// Heals the player who takes it by `amount`, up to their maximum.
class HealPlayerRewardCallbackTrigger : public Common::ContextCallbackTrigger {
public:
    int amount = 3;

    void Fire(Common::CallbackContext& context, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;
};

/// One slot of a generated shop: what it sells, in which currency and for how much.
struct RoguelikeShopSlot {
    class ItemSource : public Object {
    public:
        /// Null when there is nothing to sell.
        virtual const Common::InventoryItemBase* GetItem() const = 0;
    };
    class SingleItem final : public ItemSource {
    public:
        const Common::InventoryItemBase* item = nullptr;
        const Common::InventoryItemBase* GetItem() const override { return item; }
    };
    class ItemPool final : public ItemSource {
    public:
        const ItemPoolAsset* pool = nullptr;
        const Common::InventoryItemBase* GetItem() const override;
    };

    std::shared_ptr<ItemSource> source;
    const Common::ShopCurrency* currencyOverride = nullptr;
    int price = 15;

    /// One purchase of the source's item; none when the source has nothing to sell.
    std::optional<Common::ShopEntry> BuildEntry(const Common::ShopCurrency* defaultCurrency) const;
};

class RoguelikeShopItemPoolsAsset final : public Common::RngPackPoolSetAsset<RoguelikeShopSlot> {
private:
    VELMORA_DESCRIBED;
};

/// A shop preset built in code that keeps the stock packs it offers.
class RoguelikeShopPreset final : public Common::ManualShopPreset {
public:
    RoguelikeShopPreset(Sprite* icon, const Common::ShopUIElement* element,
                        std::vector<std::unique_ptr<Common::ManualShopStockPack>> packs);

private:
    static std::vector<const Common::IShopStockPack*>
    View(const std::vector<std::unique_ptr<Common::ManualShopStockPack>>& packs);

    std::vector<std::unique_ptr<Common::ManualShopStockPack>> packs_;
};

/// A shop made for one room: the preset and the shop instance over it, kept together.
class RoguelikeShopStock {
public:
    explicit RoguelikeShopStock(std::unique_ptr<RoguelikeShopPreset> preset);

    Common::ShopInstance& Instance() const { return *instance_; }
    const RoguelikeShopPreset& Preset() const { return *preset_; }
    /// Every entry of every pack, in order.
    std::vector<Common::ShopEntry> Entries() const;

private:
    std::unique_ptr<RoguelikeShopPreset> preset_;
    std::unique_ptr<Common::ShopInstance> instance_;
};

/// A weighted pack of shop slots: each roll stocks a new shop.
class RoguelikeShopAsset final : public Common::RngPackAsset<RoguelikeShopSlot, RoguelikeShopItemPoolsAsset> {
public:
    const Common::ShopUIElement* UIElementOverride = nullptr;
    Sprite* icon = nullptr;
    const Common::ShopCurrency* defaultCurrency = nullptr;

    /// Over the session's inventories and wallets.
    std::shared_ptr<RoguelikeShopStock> BuildShopInstance() const;
    std::unique_ptr<RoguelikeShopPreset> BuildShopPreset() const;
    /// One pack with an entry per slot record rolled, in slot order; slots with nothing to sell are left out.
    std::vector<std::unique_ptr<Common::ManualShopStockPack>> BuildStockPacks() const;

private:
    VELMORA_DESCRIBED;
};

/// The shop stand of a room; shown only when a shop modifier set it up while the scene root started.
class RoguelikeShop : public MonoBehaviour {
public:
    Ref<ShopByInstanceInspectable> inspectable;

    void Setup(std::shared_ptr<RoguelikeShopStock> stock);

private:
    VELMORA_DESCRIBED;
    void Start() override;

    std::shared_ptr<RoguelikeShopStock> stock_;
    bool wasSetup_ = false;
};

/// The skills gathered so far, known or held, in the order the run got them; the run's loadout popup lists them.
class RoguelikeUpgradeUIElsSpawner final : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
