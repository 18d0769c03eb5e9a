/*
 * Turns random rolls into what a run gives the player: dropped items, reward choices, healing and
 * shops. Drops, choices and pool-backed shop slots all draw from ItemPoolAsset, so its duplicate
 * protection holds for each of them. A shop is built in steps: the asset rolls slots, slots become
 * entries, the entries form one pack, the pack goes into a preset, and RoguelikeShopStock sets a
 * shop instance over it. RoguelikeShop then holds that stock for its room.
 */
#include "VelmoraGame/Roguelike/RoguelikeRewards.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/ItemSystem/Economy/UI/ShopUI.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"
#include "VelmoraGame/UI/Shops/ShopScreens.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora::Game {

using Common::InventoryItemBase;

// Counts are checked anew on each call, so a protected pool shrinks as the player gathers items.
// Without protection the list goes out as it was set up.
std::vector<const InventoryItemBase*> ItemPoolAsset::GetOptions() const {
    if (!duplicateProtection)
        return items;
    std::vector<const InventoryItemBase*> available;
    std::string names;
    for (const InventoryItemBase* item : items) {
        // An item held once is already left out; only a count of 0 keeps it on offer. Null records
        // are dropped here too.
        if (!item || VelmoraUtils::GetCount(*item) > 0)
            continue;
        available.push_back(item);
        names += (names.empty() ? "" : "\n") + item->Name();
    }
    Common::HvxDebugging::Log("Duplicate Protection: Available Items are:\n" + names);
    return available;
}

const InventoryItemBase* ItemPoolAsset::GetRandomOrNone() const {
    const std::vector<const InventoryItemBase*> one = GetRandom(1);
    return one.empty() ? nullptr : one.front();
}

const InventoryItemBase* ItemDropAsset::DropItem() const {
    // Only the first pool rolled is used, however many the pack yields.
    const std::vector<const ItemPoolAsset*> pools = GenerateRewards();
    if (pools.empty() || !pools.front())
        return nullptr;
    return pools.front()->GetRandomOrNone();
}

namespace {
// Builds a shared_ptr with no owner: it points at the item but does not count references and will
// not delete it. The item must outlive every copy.
std::shared_ptr<const Common::IDisplayableItem> Unowned(const InventoryItemBase& item) {
    return {std::shared_ptr<void>(), &item};
}
} // namespace

ItemRewardChoiceOption::ItemRewardChoiceOption(const InventoryItemBase& asset)
    : asset_(&asset), localizedItem_(Common::LocalizedDisplayableItem::GenerateFromDefaultTable(Unowned(asset))) {}

Sprite* ItemRewardChoiceOption::Icon() const {
    return asset_->sprite;
}

void ItemRewardChoiceOption::Apply(Common::CallbackContext& context, Callback<> done) {
    (void)context;
    VelmoraUtils::Pickup(*asset_, 1);
    NotificationManager::Instance()->RunPickupNotification(*asset_);
    done();
}

// Conditions are tested before the pool, so a builder whose conditions fail gives an empty list
// even with no pool set. The missing pool throws only once they hold; having no conditions counts
// as holding.
ChoiceOptions ItemRewardChoiceBuilder::BuildOptions(Common::CallbackContext& context) {
    (void)context;
    if (conditions && !AllHold(*conditions))
        return {};
    if (!pool)
        throw MissingObjectError("The reward choice has no item pool");
    ChoiceOptions options;
    for (const InventoryItemBase* item : pool->GetRandom(amount))
        options.push_back(std::make_shared<ItemRewardChoiceOption>(*item));
    return options;
}

// Without a player, body or health nothing is healed, yet the context is still completed and the
// callback still runs, so whatever waits on the reward goes on.
void HealPlayerRewardCallbackTrigger::Fire(Common::CallbackContext& context, Callback<> callback) {
    if (const Ref<PlayerCharacter> player =
            context.target ? context.target->GetComponent<PlayerCharacter>() : Ref<PlayerCharacter>{})
        if (player->Body() && player->Body()->health)
            player->Body()->health->Heal(amount);
    context.MarkCompleted();
    callback();
}

const InventoryItemBase* RoguelikeShopSlot::ItemPool::GetItem() const {
    return pool ? pool->GetRandomOrNone() : nullptr;
}

std::optional<Common::ShopEntry> RoguelikeShopSlot::BuildEntry(const Common::ShopCurrency* defaultCurrency) const {
    // A missing source and a source without an item end the same way, as no entry. A pool source
    // rolls at this point, so building again may stock another item.
    const InventoryItemBase* item = source ? source->GetItem() : nullptr;
    if (!item)
        return std::nullopt;
    Common::ShopEntry entry;
    // Both currencies are handed on; no choice between them is made here.
    entry.DefaultCurrency = defaultCurrency;
    entry.currencyOverride = currencyOverride;
    entry.item = item;
    entry.stock = 1;
    entry.limited = true;
    entry.startingPrice = price;
    return entry;
}

// The base class is built before packs_, so View reads the pointers while the parameter still owns
// the packs. Moving the vector afterwards hands over ownership without moving the packs
// themselves, so the base's pointers stay valid.
RoguelikeShopPreset::RoguelikeShopPreset(Sprite* icon, const Common::ShopUIElement* element,
                                         std::vector<std::unique_ptr<Common::ManualShopStockPack>> packs)
    : ManualShopPreset(icon, element, View(packs)), packs_(std::move(packs)) {}

std::vector<const Common::IShopStockPack*>
RoguelikeShopPreset::View(const std::vector<std::unique_ptr<Common::ManualShopStockPack>>& packs) {
    std::vector<const Common::IShopStockPack*> view;
    for (const auto& pack : packs)
        view.push_back(pack.get());
    return view;
}

RoguelikeShopStock::RoguelikeShopStock(std::unique_ptr<RoguelikeShopPreset> preset) : preset_(std::move(preset)) {
    const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
    // The instance refers to the preset, which therefore has to be in preset_ first. As preset_ is
    // declared before instance_, it is also destroyed after it.
    instance_ =
        std::make_unique<Common::ShopInstance>(session->Inventories(), *preset_, session->Economy().walletTable());
}

// The entries are copies, so adding to or removing from the returned list leaves the packs as they
// are.
std::vector<Common::ShopEntry> RoguelikeShopStock::Entries() const {
    std::vector<Common::ShopEntry> entries;
    for (const Common::IShopStockPack* pack : preset_->StockPacks())
        entries.insert(entries.end(), pack->Entries().begin(), pack->Entries().end());
    return entries;
}

// Three slots of which one has nothing to sell give one pack with two entries. If no slot can
// sell, the pack is still made, but empty.
std::vector<std::unique_ptr<Common::ManualShopStockPack>> RoguelikeShopAsset::BuildStockPacks() const {
    std::vector<Common::ShopEntry> entries;
    for (const RoguelikeShopSlot& slot : GenerateRewards())
        if (std::optional<Common::ShopEntry> entry = slot.BuildEntry(defaultCurrency))
            entries.push_back(std::move(*entry));
    std::vector<std::unique_ptr<Common::ManualShopStockPack>> packs;
    packs.push_back(std::make_unique<Common::ManualShopStockPack>(std::move(entries)));
    return packs;
}

std::unique_ptr<RoguelikeShopPreset> RoguelikeShopAsset::BuildShopPreset() const {
    return std::make_unique<RoguelikeShopPreset>(icon, UIElementOverride, BuildStockPacks());
}

// Each call rolls the slots again, so two rooms using the same asset get separate stocks.
std::shared_ptr<RoguelikeShopStock> RoguelikeShopAsset::BuildShopInstance() const {
    return std::make_shared<RoguelikeShopStock>(BuildShopPreset());
}

// The list only points at the skills; the session's inventory has to keep them while the list is
// shown.
Common::GenericItemsElsGroup::Items RoguelikeUpgradeUIElsSpawner::GetDefaultItems() {
    Items items;
    Common::Inventory& skills =
        VelmoraGameStateManager::Instance()->Inventories().GetInventory(VelmoraInventoryIds::Skills);
    for (const InventoryItemBase* skill : skills.AllItems())
        items.push_back(Common::Unowned(*skill));
    return items;
}

void RoguelikeShop::Setup(std::shared_ptr<RoguelikeShopStock> stock) {
    stock_ = std::move(stock);
    // The inspectable gets a bare address inside the stock, so stock_ has to hold the stock for as
    // long as the stand offers it.
    if (inspectable)
        inspectable->Shop = &stock_->Instance();
    wasSetup_ = true;
    GetObject().SetActive(true);
}

// Setup has to come before this: a stand not set up by now hides itself, and only a later Setup
// shows it again.
void RoguelikeShop::Start() {
    if (!wasSetup_)
        GetObject().SetActive(false);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

// The registered parent is Asset, not the pool template, so the template's own fields are added
// through DescribeFields. The other pool and pack assets below do the same.
VELMORA_TYPE(ItemPoolAsset, Asset) {
    Common::PoolAsset<const Common::InventoryItemBase*>::DescribeFields(type);
    type.Field("duplicateProtection", &ItemPoolAsset::duplicateProtection);
}

VELMORA_TYPE(ItemDropPoolSetAsset, Asset) {
    Common::RngPackPoolSetAsset<const ItemPoolAsset*>::DescribeFields(type);
}

VELMORA_TYPE(ItemDropAsset, Asset) {
    Common::RngPackAsset<const ItemPoolAsset*, ItemDropPoolSetAsset>::DescribeFields(type);
}

VELMORA_TYPE(ItemRewardChoiceBuilder) {
    type.Field("amount", &ItemRewardChoiceBuilder::amount);
    type.Field("pool", &ItemRewardChoiceBuilder::pool);
    type.Field("conditions", &ItemRewardChoiceBuilder::conditions);
}

VELMORA_TYPE(HealPlayerRewardCallbackTrigger, Common::ContextCallbackTrigger) {
    type.Field("amount", &HealPlayerRewardCallbackTrigger::amount);
}

// Each kind of source is a registered type of its own, since a slot's source can point at either
// kind.
VELMORA_TYPE(RoguelikeShopSlot::SingleItem) {
    type.Field("item", &RoguelikeShopSlot::SingleItem::item);
}

VELMORA_TYPE(RoguelikeShopSlot::ItemPool) {
    type.Field("pool", &RoguelikeShopSlot::ItemPool::pool);
}

VELMORA_TYPE(RoguelikeShopSlot) {
    type.Field("source", &RoguelikeShopSlot::source);
    type.Field("currencyOverride", &RoguelikeShopSlot::currencyOverride);
    type.Field("price", &RoguelikeShopSlot::price);
}

VELMORA_TYPE(RoguelikeShopItemPoolsAsset, Asset) {
    Common::RngPackPoolSetAsset<RoguelikeShopSlot>::DescribeFields(type);
}

VELMORA_TYPE(RoguelikeShopAsset, Asset) {
    Common::RngPackAsset<RoguelikeShopSlot, RoguelikeShopItemPoolsAsset>::DescribeFields(type);
    type.Field("UIElementOverride", &RoguelikeShopAsset::UIElementOverride);
    type.Field("icon", &RoguelikeShopAsset::icon);
    type.Field("defaultCurrency", &RoguelikeShopAsset::defaultCurrency);
}

VELMORA_TYPE(RoguelikeUpgradeUIElsSpawner, Common::GenericItemsElsGroup) {}

VELMORA_TYPE(RoguelikeShop, MonoBehaviour) {
    type.Field("inspectable", &RoguelikeShop::inspectable);
}

} // namespace Velmora
