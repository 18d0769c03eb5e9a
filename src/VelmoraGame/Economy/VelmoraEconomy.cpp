/*
 * Builds a session's wallets, shops and skill trees from the config, finds them by id or by asset,
 * and moves their state to and from save records. The wallet table is made first because each
 * seller is built on it and on the one inventory set, so they all share the same balances. The
 * by-id tables own the instances, and the by-asset tables only point into them. Saving walks the
 * by-id tables, which is why the separately held skill shop stays out of the record.
 */
#include "VelmoraGame/Economy/VelmoraEconomy.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {
namespace {

// Files an instance under its asset pointer; the id serves only the error text. If ids "a" and "b"
// name the same asset, the second one reached throws, because overwriting would leave the first
// instance out of reach by asset.
template <class Key, class Value>
void AddUnique(OrderedMap<const Key*, Value*>& table, const Key* key, Value& value, std::string_view id) {
    if (table.Contains(key))
        throw DuplicateKeyError("The economy lists the asset of \"{}\" under two ids", id);
    table[key] = &value;
}

} // namespace

VelmoraEconomy::VelmoraEconomy(const EconomyConfigs& config, Common::InventorySet& inventorySet)
    : config_(&config), inventorySet_(&inventorySet) {
    Initialize();
}

VelmoraEconomy::~VelmoraEconomy() = default;

VelmoraEconomy& VelmoraEconomy::Instance() {
    return VelmoraGameStateManager::Instance()->Economy();
}

void VelmoraEconomy::Initialize() {
    walletTable_ = std::make_unique<Common::WalletTable>(config_->currencies);
    skillShop_ = std::make_unique<Common::ShopInstance>(*inventorySet_, *config_->skillShop, *walletTable_);
    if (!config_->collectedSkillPointFlag)
        throw MissingObjectError("The economy setup has no collectedSkillPointFlag");
    // A flag that is already up has nothing left to wait for, so no listener is added in that
    // case.
    if (!config_->collectedSkillPointFlag->IsUp())
        SkillPointWallet().BalanceChanged.Subscribe(this, &VelmoraEconomy::PerformFirstSkillPointCheck);
    for (const auto& [id, tree] : config_->skillTreesById)
        skillTreeByIdTable_[id] = std::make_unique<Common::SkillTreeInstance>(*inventorySet_, *tree, *walletTable_);
    // The table takes plain pointers to heap instances, which stay valid for as long as their
    // entries in the by-id table do.
    for (const auto& [id, instance] : skillTreeByIdTable_)
        AddUnique(skillTreeByAssetTable_, config_->skillTreesById[id], *instance, id);
    for (const auto& [id, shop] : config_->shopsById)
        shopByIdTable_[id] = std::make_unique<Common::ShopInstance>(*inventorySet_, *shop, *walletTable_);
    for (const auto& [id, instance] : shopByIdTable_)
        AddUnique(shopByAssetTable_, config_->shopsById[id], *instance, id);
}

Common::Wallet& VelmoraEconomy::VarodiWallet() const {
    return walletTable_->GetWalletFor(*config_->varodiCurrencyRef);
}

// Initialize already calls this, so it may rely only on the config and the wallet table.
Common::Wallet& VelmoraEconomy::SkillPointWallet() const {
    return walletTable_->GetWalletFor(*config_->skillPointRef);
}

Common::ShopInstance& VelmoraEconomy::GetShop(const Common::ShopAsset& shopAsset) const {
    return *shopByAssetTable_.At(&shopAsset);
}

Common::ShopInstance& VelmoraEconomy::GetShop(std::string_view id) const {
    return *shopByIdTable_.At(std::string(id));
}

Common::SkillTreeInstance& VelmoraEconomy::GetSkillTree(const Common::SkillTreeAsset& tree) const {
    return *skillTreeByAssetTable_.At(&tree);
}

Common::SkillTreeInstance& VelmoraEconomy::GetSkillTree(std::string_view id) const {
    return *skillTreeByIdTable_.At(std::string(id));
}

void VelmoraEconomy::Reset() {
    walletTable_->Reset();
}

VelmoraEconomy::SaveData VelmoraEconomy::GetSaveData() const {
    SaveData data;
    for (const auto& [id, shop] : shopByIdTable_)
        data.shopData[id] = shop->GetSaveData();
    for (const auto& [id, tree] : skillTreeByIdTable_)
        data.skillTreeData[id] = tree->GetSaveData();
    for (const auto& [currency, wallet] : walletTable_->AllWallets())
        data.currencyAmounts[currency->Id()] = wallet->Balance();
    return data;
}

// Nothing is reset first: a shop, tree or currency that the record does not mention keeps its
// present state. Lookups go by id, so renaming an id in the config makes records written under the
// old one throw here.
void VelmoraEconomy::LoadSaveData(const SaveData& saveData, const Common::CurrencyRefs& currencyRefs) {
    for (const auto& [id, record] : saveData.shopData)
        shopByIdTable_.At(id)->LoadSaveData(record);
    for (const auto& [id, record] : saveData.skillTreeData)
        skillTreeByIdTable_.At(id)->LoadSaveData(record);
    for (const auto& [currencyId, amount] : saveData.currencyAmounts)
        walletTable_->GetWalletFor(*currencyRefs[currencyId]).ResetBalanceTo(amount);
}

// A change that leaves the balance at 0 returns early and keeps listening. Going from 0 to 1
// raises the flag and unsubscribes, so a later drop to 0 and rise to 1 does not raise it again.
void VelmoraEconomy::PerformFirstSkillPointCheck() {
    if (SkillPointWallet().Balance() == 0)
        return;
    config_->collectedSkillPointFlag->Raise();
    SkillPointWallet().BalanceChanged.Unsubscribe(this, &VelmoraEconomy::PerformFirstSkillPointCheck);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::EconomyConfigs;
using Game::VelmoraEconomy;

VELMORA_TYPE(EconomyConfigs, Asset) {
    type.Field("skillShop", &EconomyConfigs::skillShop);
    type.Field("shopsById", &EconomyConfigs::shopsById);
    type.Field("skillTreesById", &EconomyConfigs::skillTreesById);
    type.Field("currencies", &EconomyConfigs::currencies);
    type.Field("skillPointRef", &EconomyConfigs::skillPointRef);
    type.Field("varodiCurrencyRef", &EconomyConfigs::varodiCurrencyRef);
    type.Field("collectedSkillPointFlag", &EconomyConfigs::collectedSkillPointFlag);
}

VELMORA_TYPE(VelmoraEconomy::SaveData) {
    type.Field("shopData", &VelmoraEconomy::SaveData::shopData);
    type.Field("skillTreeData", &VelmoraEconomy::SaveData::skillTreeData);
    type.Field("currencyAmounts", &VelmoraEconomy::SaveData::currencyAmounts);
}

} // namespace Velmora
