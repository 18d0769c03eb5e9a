#pragma once

#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Economy/SkillTree/SkillTreeInstance.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"

#include <memory>

namespace Velmora::Common {
class CurrencyRefs;
class FlagVariable;
class ShopAsset;
class ShopCurrency;
class Wallet;
class WalletTable;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Which currencies, shops and skill trees a play session has.
class EconomyConfigs : public Asset {
public:
    const Common::ShopAsset* skillShop = nullptr;
    Common::GenericDictionary<std::string, const Common::ShopAsset*> shopsById;
    Common::GenericDictionary<std::string, const Common::SkillTreeAsset*> skillTreesById;
    std::vector<const Common::ShopCurrency*> currencies;
    const Common::ShopCurrency* skillPointRef = nullptr;
    const Common::ShopCurrency* varodiCurrencyRef = nullptr;
    /// Raised the first time the skill-point balance is not zero.
    const Common::FlagVariable* collectedSkillPointFlag = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// The session's money and sellers: a wallet per currency, the story shops and skill trees by id and by asset, and
/// the skill shop, whose purchases are never saved.
///
///     VelmoraEconomy::Instance().VarodiWallet().Gain(50);
///     VelmoraEconomy::Instance().GetShop("tea-house").RefreshPurchaseOptions();
class VelmoraEconomy : public Object {
public:
    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.Shops.VelmoraEconomy+SaveData";

        OrderedMap<std::string, Common::ShopInstance::SaveData> shopData;
        OrderedMap<std::string, Common::SkillTreeInstance::SaveData> skillTreeData;
        OrderedMap<std::string, int> currencyAmounts;
    };

    /// Throws ArgumentError for a shop or tree asset under two ids, MissingObjectError without a collected flag.
    VelmoraEconomy(const EconomyConfigs& config, Common::InventorySet& inventorySet);
    ~VelmoraEconomy();
    VelmoraEconomy(const VelmoraEconomy&) = delete;

    /// The economy of the session's game-state manager. Throws InvalidOperationError when there is no session.
    static VelmoraEconomy& Instance();

    Common::ShopInstance& SkillShop() const { return *skillShop_; }
    Common::WalletTable& walletTable() const { return *walletTable_; }
    const EconomyConfigs& Config() const { return *config_; }

    // The lookups throw MissingKeyError for an unknown key.
    Common::Wallet& VarodiWallet() const;
    Common::Wallet& SkillPointWallet() const;
    Common::ShopInstance& GetShop(const Common::ShopAsset& shopAsset) const;
    Common::ShopInstance& GetShop(std::string_view id) const;
    Common::SkillTreeInstance& GetSkillTree(const Common::SkillTreeAsset& tree) const;
    Common::SkillTreeInstance& GetSkillTree(std::string_view id) const;
    const OrderedMap<std::string, std::unique_ptr<Common::ShopInstance>>& Shops() const { return shopByIdTable_; }

    /// Every balance to 0; shops and trees keep their statuses.
    void Reset();

    SaveData GetSaveData() const;
    /// Throws MissingKeyError for a shop, tree or currency that the session does not have; what came before it
    /// stays applied.
    void LoadSaveData(const SaveData& saveData, const Common::CurrencyRefs& currencyRefs);

    /// Raises the collected flag once the skill-point balance is not zero, then stops listening.
    void PerformFirstSkillPointCheck();

private:
    void Initialize();

    const EconomyConfigs* config_;
    Common::InventorySet* inventorySet_;
    std::unique_ptr<Common::WalletTable> walletTable_;
    std::unique_ptr<Common::ShopInstance> skillShop_;
    OrderedMap<std::string, std::unique_ptr<Common::ShopInstance>> shopByIdTable_;
    OrderedMap<std::string, std::unique_ptr<Common::SkillTreeInstance>> skillTreeByIdTable_;
    OrderedMap<const Common::ShopAsset*, Common::ShopInstance*> shopByAssetTable_;
    OrderedMap<const Common::SkillTreeAsset*, Common::SkillTreeInstance*> skillTreeByAssetTable_;
};

} // namespace Velmora::Game
