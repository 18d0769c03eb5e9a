/*
 * Plays random sessions, one per seed, and checks each by comparing two save files and several
 * readings of the player's stats. The fixture adds a small shop to the content, RunStep makes one
 * random move, and the test then saves, restarts, loads, saves again and compares the two files
 * key by key. Afterwards it loads the scene, takes the equipment off and compares the stats with
 * those read before the first step. The helpers reach the session through its singleton, so they
 * work on either side of the restart. Each seed has to delete its save slot at the end, because
 * the next one creates its own.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Basics/MonoSingleton.h"
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Storage/SaveStorage.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <fstream>
#include <random>
#include <sstream>

// Random runs of what a player does with items and quests: every record survives save, load and save, and taking
// everything off leaves the player as it was without the equipment.

namespace Velmora {

using namespace Game;

namespace {

constexpr int Seeds = 6;
// With nine equally likely cases, two of them pickups, 40 steps give about 9 pickups and between 4
// and 5 of each other move.
constexpr int StepsPerRun = 40;

/// The stats that equipment may change; the maxima belong to the upgrades, which are never taken off.
const char* const EquipmentStats[] = {
    PlayerStatIds::ItemUseTime,
    PlayerStatIds::HealingTimeMultiplier,
    PlayerStatIds::RecoveryModifier,
    PlayerStatIds::KiAttackDamageModifier,
    PlayerStatIds::BasicAttackDamageMultiplier,
    PlayerStatIds::DashCostModifier,
    PlayerStatIds::DashSpeedModifier,
    PlayerStatIds::DashDistanceModifier,
    PlayerStatIds::SprintCostModifier,
    PlayerStatIds::StaminaSpeed,
};

// Drawn by index with equal chance, so a trinket comes up in 3 of 13 pickups. Adding, removing or
// reordering entries changes what every seed does.
const char* const Collectables[] = {
    "items/keys/jade-key",        "items/keys/river-idol",     "items/keys/travellers-parcel",
    "items/herbs/ember-leaf",     "items/herbs/mint-sprig",    "items/upgrades/health-up",
    "items/upgrades/energy-up",   "items/upgrades/stamina-up", "items/coins/pouch",
    "Trinkets/wolf-fang",         "Trinkets/temple-bell",      "Trinkets/heron-feather",
    "items/specials/ember-burst",
};

struct ItemSessionSeededTest : ItemSessionTest {
    // The files are added in the constructor, before a test body can start a session that reads
    // the economy's configuration.
    ItemSessionSeededTest() {
        // A shop that sells what the runs buy, so that purchases reach the economy's record.
        AddFile("economy/shops/seeded-pack.json", R"({"type": "ShopStockPack",
            "defaultCurrency": "economy/currencies/varodi", "entries": [
                {"item": "items/herbs/ember-leaf", "startingPrice": 5, "limited": false},
                {"item": "Trinkets/temple-bell", "startingPrice": 20, "stock": 1}]})");
        // The shop has a single stock pack, which is why the test reads its purchases from index 0
        // of the saved packs.
        AddFile("economy/shops/seeded.json", R"({"type": "ShopAsset", "stockPacks": ["economy/shops/seeded-pack"]})");
        AddFile("economy/economy.json", R"({"type": "EconomyConfigs", "skillShop": "economy/shops/skill-shop",
            "shopsById": {"seeded": "economy/shops/seeded"}, "skillTreesById": {},
            "currencies": ["economy/currencies/varodi", "economy/currencies/skill-points"],
            "skillPointRef": "economy/currencies/skill-points", "varodiCurrencyRef": "economy/currencies/varodi",
            "collectedSkillPointFlag": "blackboard/collected-skill-point"})");
    }

    static VelmoraGameStateManager& Session() { return *VelmoraGameStateManager::Instance(); }
    // Needs a loaded scene with a player in it, since the component is dereferenced without a
    // check.
    static PlayerController& Player() { return Common::GetSceneComponent<PlayerCharacter>()->Impl(); }

    // Values come in the order of EquipmentStats, so two readings compare element by element. The
    // test compares them exactly, without a tolerance: taking an item off must give back the very
    // same float.
    static std::vector<float> EquipmentStatValues() {
        std::vector<float> values;
        for (const char* id : EquipmentStats)
            values.push_back(Player().Body().stats->GetStat(id).Value());
        return values;
    }

    // Reads the file of slot 0 as raw bytes. A file that cannot be opened gives an empty string.
    static std::string SlotFile() {
        std::ifstream file(SaveStorage::PathOf("save_data_00"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    template <class T>
    static const T* Pick(std::mt19937& random, const std::vector<const T*>& from) {
        // Without this check size() - 1 would wrap around to the largest size_t. An empty list
        // also draws no number, so the steps that follow see the generator one draw earlier.
        if (from.empty())
            return nullptr;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }

    // Makes one move. Moves with preconditions test them first, so a draw that does not fit the
    // present state, such as unequipping with nothing worn, passes without effect instead of
    // failing the run.
    void RunStep(std::mt19937& random) {
        VelmoraGameStateManager& session = Session();
        TrinketWardrobe& trinkets = session.Trinkets();
        switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0:
        case 1: {
            const char* path =
                Collectables[std::uniform_int_distribution<std::size_t>(0, std::size(Collectables) - 1)(random)];
            VelmoraUtils::Pickup(*Content::Load<Common::InventoryItemBase>(path),
                                 std::uniform_int_distribution<int>(1, 2)(random));
            break;
        }
        case 2: {
            // The candidates are filtered before the draw, so Equip is only called for a trinket
            // that CanEquip has just accepted.
            std::vector<const TrinketItem*> wearable;
            for (const TrinketItem* trinket : trinkets.AllItems())
                if (trinkets.CanEquip(*trinket))
                    wearable.push_back(trinket);
            if (const TrinketItem* trinket = Pick(random, wearable))
                trinkets.Equip(*trinket);
            break;
        }
        case 3:
            if (const TrinketItem* trinket = Pick(random, trinkets.Equipped()))
                trinkets.Unequip(*trinket);
            break;
        case 4: {
            SpecialsWardrobe& specials = session.Specials();
            const auto& special = *Content::Load<SpecialAttackItem>("items/specials/ember-burst");
            // Works as a toggle: a worn special comes off, otherwise it goes on if there is room.
            // The inventory is asked as well, so a special that was never picked up is not
            // equipped.
            if (specials.IsEquipped(special))
                specials.UnequipSpecial(special);
            else if (specials.CanEquip(special) && session.Inventories().GetInventoryFor(special).HasItem(special))
                specials.EquipSpecial(special);
            break;
        }
        case 5: {
            Common::ShopInstance& shop = session.Economy().GetShop("seeded");
            // The options are refreshed before one is drawn from them. The entry must then be in
            // stock, unlocked and affordable: a price of 20 with 15 in the wallet ends the step
            // without a purchase.
            shop.RefreshPurchaseOptions();
            const Common::ShopEntry* entry = Pick(random, shop.PurchaseOptions());
            if (entry && !shop.IsSoldOut(*entry) && !shop.IsPurchaseLocked(*entry) &&
                shop.GetWalletFor(*entry).CanSpend(shop.CalculatePrice(*entry)))
                shop.PerformPurchase(*entry, 1);
            break;
        }
        case 6:
            // A checkpoint commits pending unlocks.
            session.Upgrades().ActionsUnlockStatus().UnlockAction(
                *Content::Load<PlayerActionSetGraph>("player/actions/specials/ember-burst"));
            // The event is raised directly, without a checkpoint in the scene, and after
            // UnlockAction so that the unlock is already pending when it arrives.
            Common::MonoSceneManager::Instance()->CheckpointTouched.Invoke({});
            break;
        case 7:
            // Loading the scene in the middle of a run makes worn equipment act on a newly loaded
            // player. An effect lost or applied twice here would show in the later stat
            // comparisons.
            LoadPlayerScene();
            Step();
            break;
        case 8: {
            const auto& quest = *Content::Load<Common::QuestAsset>(
                std::uniform_int_distribution<int>(0, 1)(random) ? "quests/first-light" : "quests/maren-herbs");
            Common::QuestRunner& quests = session.Quests();
            // An inactive quest is triggered and an active one moves on by a step, so repeated
            // draws of the same quest walk it forward.
            if (quests.IsQuestActive(quest))
                quests.DebugAdvanceActiveQuestStep(quest);
            else
                quests.OnQuestTriggered(quest);
            break;
        }
        }
    }

    static void TakeEverythingOff() {
        VelmoraGameStateManager& session = Session();
        // Copied, because Unequip changes the wardrobe's own list and would invalidate a loop
        // running over it. The specials below are copied for the same reason.
        const std::vector<const TrinketItem*> worn = session.Trinkets().Equipped();
        for (const TrinketItem* trinket : worn)
            session.Trinkets().Unequip(*trinket);
        const std::vector<const SpecialAttackItem*> specials = session.Specials().EquipedSpecials();
        for (const SpecialAttackItem* special : specials)
            session.Specials().UnequipSpecial(*special);
    }
};

TEST_F(ItemSessionSeededTest, SaveLoadAndSaveAgainKeepEveryRecordAndUnequippingRestoresThePlayer) {
    int seedsThatWore = 0;
    int seedsThatBought = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The same seed replays the same steps with a given standard library. The standard fixes
        // the engine's numbers but not how the distributions map them, so another library may play
        // a different run.
        std::mt19937 random(seed);
        StartSession();
        // Lets shop steps buy from the start, before any coins have been picked up.
        Session().Economy().VarodiWallet().Gain(100);
        LoadPlayerScene();
        Step();
        // Read before the first step, with nothing equipped yet. It serves both to detect that
        // something was worn and as the state to return to at the end.
        const std::vector<float> bare = EquipmentStatValues();

        for (int step = 0; step < StepsPerRun; ++step)
            RunStep(random);
        const std::vector<float> equipped = EquipmentStatValues();
        // Adds 1 when the run ends with changed stats. A seed that wore something but took it off
        // again adds 0.
        seedsThatWore += equipped != bare;
        const Common::ShopInstance::SaveData shop = Session().Economy().GetShop("seeded").GetSaveData();
        // Counts entries rather than seeds: a run that bought both the herb and the bell adds 2.
        // An entry may have no status, hence the null check.
        for (const auto& status : shop.stockPacksData.at(0).entryStatuses)
            seedsThatBought += status && status->purchased > 0;
        // Saves are made at checkpoints.
        Common::MonoSceneManager::Instance()->SetSavedScene("grove", "grove-lantern");
        Session().PerformPersistenceSave();
        // Taken from the file and not from memory, so that writing the save is tested too.
        const Json first = Json::Parse(SlotFile());

        Restart();
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        // Mode and slot are chosen again after the restart and before PerformLoad, which has to
        // find the slot that was just written.
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        VelmoraGameStateManager::Instance()->PerformLoad();
        Step();
        // No scene has been loaded since the restart, so this writes the records as the load left
        // them, before a player can touch them.
        Session().PerformPersistenceSave();
        const Json second = Json::Parse(SlotFile());
        for (const auto& [key, record] : first.AsObject()) {
            // Starting gourds outlast a saved list shorter than they are, as the tea wardrobe's load is meant to.
            if (key == TeaWardrobe::SaveData::RecordKey &&
                static_cast<int>(record.At("slots").AsArray().size()) <
                    Content::Load<GameStateConfigs>("SingletonConfigs/GameStateConfigs")->tea.startingSlots)
                continue;
            EXPECT_EQ(second.At(key).Dump(), record.Dump()) << key;
        }
        // The loop visits only the keys of the first save. With keys a and b first and a, b and c
        // second it would pass, and only this 3 against 2 shows the extra record.
        EXPECT_EQ(second.AsObject().size(), first.AsObject().size());

        LoadPlayerScene();
        Step();
        EXPECT_EQ(EquipmentStatValues(), equipped) << "the load wears what was worn, once";
        TakeEverythingOff();
        EXPECT_EQ(EquipmentStatValues(), bare);
        // Catches an effect left running that changes none of the listed stats.
        EXPECT_TRUE(Session().Effects().ActiveEffects().empty());
        EXPECT_EQ(Session().Trinkets().UsedSlots(), 0);
        EXPECT_EQ(Session().Specials().SelectedSpecial(), nullptr);
        const auto* selected = Content::Load<PlayerActionNodeVariable>("player/actions/equipped-special");
        EXPECT_EQ(selected->Value(), nullptr) << "nothing selected, as when the session began";

        // The next seed starts from an empty slot.
        Basics::MonoSingletonBase::ResetsSession();
        // With the save gone, hasSave is false for slot 0 and the next StartSession creates a new
        // one instead of continuing this run.
        persistence->DeleteSave(0, VelmoraGameMode::Regular);
    }
    // If no run ended with equipment on, the comparisons above would pass without having shown
    // anything.
    EXPECT_GT(seedsThatWore, 0) << "the runs must reach a worn trinket to test anything";
    EXPECT_GT(seedsThatBought, 0);
}

} // namespace
} // namespace Velmora
