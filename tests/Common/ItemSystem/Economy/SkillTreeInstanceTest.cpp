/*
 * Checks which skill tree entries can be bought, what a purchase does, and how a tree is saved,
 * loaded and cleared. The fixture registers the items, flags and currency that TreeJson names.
 * Tree loads the asset, a SkillTreeInstance is built over it, and Node fetches entry nodes of that
 * same asset to ask about or buy, so Tree has to run before Node.
 */
#include "Support/GameTest.h"

#include <gmock/gmock.h>

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/SkillTree/SkillTreeInstance.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"

namespace Velmora {

using Common::SkillTreeEntryNode;
using Common::SkillTreeInstance;

namespace {

// Three skills: "root" is open, "leaf" needs "root" and "side", "side" needs the scroll held.
constexpr const char* TreeJson = R"({"type": "SkillTreeAsset", "nodes": {
    "base": {"type": "SkillTreeBaseNode", "defaultCurrency": "tree-test/points", "completionFlag": "tree-test/done",
             "unlockCondition": "gate"},
    "gate": {"type": "FlagVariableNode", "variable": "tree-test/open"},
    "root": {"type": "SkillTreeEntryNode", "item": "tree-test/root", "price": 2, "unlocks": ["leaf"]},
    "side": {"type": "SkillTreeEntryNode", "item": "tree-test/side", "requiredItem": "tree-test/scroll",
             "unlocks": ["leaf"]},
    "leaf": {"type": "SkillTreeEntryNode", "item": "tree-test/leaf", "price": 3}}})";

struct SkillTreeInstanceTest : GameTest {
    Common::ShopCurrency* points = AddAsset<Common::ShopCurrency>("tree-test/points", R"({"type": "ShopCurrency"})");
    Common::FlagVariable* done = AddAsset<Common::FlagVariable>(
        "tree-test/done", R"({"type": "FlagVariable", "_id": "tree-test-done", "scope": "Game"})");
    Common::FlagVariable* open = AddAsset<Common::FlagVariable>(
        "tree-test/open", R"({"type": "FlagVariable", "_id": "tree-test-open", "scope": "Game"})");
    Game::KeyItem* scroll = AddItem("scroll");
    Common::InventorySet inventories{{.inventoryIds = {"keys"}}};
    Common::WalletTable wallets{{points}};

    // Members are initialised before this body runs; the skill items have to be registered before
    // Tree loads the nodes that name them.
    SkillTreeInstanceTest() {
        for (const char* name : {"root", "side", "leaf"})
            AddItem(name);
    }
    Game::KeyItem* AddItem(const std::string& name) {
        return AddAsset<Game::KeyItem>("tree-test/" + name, R"({"type": "KeyItem", "displayName": ")" + name + R"("})");
    }
    const Common::SkillTreeAsset& Tree(const char* json = TreeJson) {
        return *AddAsset<Common::SkillTreeAsset>("tree-test/tree", json);
    }
    // The name has to be that of an entry node: for base or gate the cast gives null, and the
    // result is dereferenced.
    SkillTreeEntryNode& Node(const char* name) {
        return *dynamic_cast<SkillTreeEntryNode*>(
            Content::Load<Common::SkillTreeAsset>("tree-test/tree")->FindNode(name));
    }
};

TEST_F(SkillTreeInstanceTest, EntriesOpenByHeldItemsAndPrerequisitesInAnyOrder) {
    SkillTreeInstance tree(inventories, Tree(), wallets);
    EXPECT_EQ(tree.TotalEntries(), 3);
    // The wallet is empty and the gate flag is down, yet root can be bought: CanBePurchased looks
    // at neither the price of 2 nor the tree's unlock condition.
    EXPECT_TRUE(tree.CanBePurchased(Node("root"))) << "no prerequisite, no required item";
    EXPECT_TRUE(tree.IsPurchaseHidden(Node("side"))) << "the scroll was never collected";
    EXPECT_TRUE(tree.IsPurchaseLocked(Node("side")));
    inventories.GetInventory("keys").Add(*scroll, 1);
    EXPECT_FALSE(tree.IsPurchaseHidden(Node("side")));
    EXPECT_TRUE(tree.CanBePurchased(Node("side")));

    EXPECT_TRUE(tree.IsPurchaseLocked(Node("leaf")));
    // Both root and side list leaf in their unlocks, so leaf stays locked until the two are
    // bought, here in the reverse of their order in the asset.
    tree.PerformPurchase(Node("side"), 1);
    EXPECT_TRUE(tree.IsPurchaseLocked(Node("leaf"))) << "one of two prerequisites";
    EXPECT_TRUE(tree.IsSoldOut(Node("side")));
    tree.PerformPurchase(Node("root"), 1);
    EXPECT_TRUE(tree.CanBePurchased(Node("leaf")));
}

TEST_F(SkillTreeInstanceTest, APurchaseIsOneUnitAtOnePriceAndTheLastRaisesTheCompletionFlag) {
    SkillTreeInstance tree(inventories, Tree(), wallets);
    wallets.GetWalletFor(*points).Gain(10);
    EXPECT_FALSE(done->IsUp());
    // Five units are asked for, but one item is added and the price of 2 is taken once, so 10
    // becomes 8.
    tree.PerformPurchase(Node("root"), 5);
    EXPECT_EQ(inventories.GetInventory("keys").GetItemCount(*Node("root").item), 1);
    EXPECT_EQ(wallets.GetWalletFor(*points).Balance(), 8);
    tree.PerformPurchase(Node("side"), 1);
    EXPECT_FALSE(done->IsUp());
    tree.PerformPurchase(Node("leaf"), 1);
    EXPECT_TRUE(tree.Cleared());
    EXPECT_TRUE(done->IsUp()) << "in the same call";
}

TEST_F(SkillTreeInstanceTest, TheRecordIsPositionalAndALoadRecountsWhatRemains) {
    SkillTreeInstance tree(inventories, Tree(), wallets);
    for (const char* name : {"root", "side", "leaf"})
        tree.PerformPurchase(Node(name), 1);
    ASSERT_TRUE(done->IsUp());
    EXPECT_EQ(WriteValue(tree.GetSaveData()),
              Json::Parse(R"({"entryStatuses": [{"purchased": true}, {"purchased": true}, {"purchased": true}]})"));

    // Places follow the node order root, side, leaf. The record sets root to bought and side to
    // not bought; leaf has no place in it and keeps its earlier purchase, so 1 entry remains.
    tree.LoadSaveData({.entryStatuses = {{true}, {false}}});
    EXPECT_EQ(tree.RemainingEntries(), 1) << "a shorter record leaves the last entry bought";
    EXPECT_FALSE(done->IsUp()) << "the flag follows the load";
    EXPECT_FALSE(tree.IsSoldOut(Node("side")));
    // Four statuses for three entries cannot be matched by position, so the load is refused.
    EXPECT_THROW(tree.LoadSaveData({.entryStatuses = {{}, {}, {}, {}}}), OutOfRangeError);
}

TEST_F(SkillTreeInstanceTest, TheUnlockConditionOpensTheTreeAndATreeWithoutOneIsOpen) {
    SkillTreeInstance tree(inventories, Tree(), wallets);
    EXPECT_FALSE(tree.CheckUnlocked());
    open->ForceValueTo(true);
    EXPECT_TRUE(tree.CheckUnlocked());

    const Common::SkillTreeAsset& empty =
        *AddAsset<Common::SkillTreeAsset>("tree-test/empty", R"({"type": "SkillTreeAsset", "nodes": {
            "base": {"type": "SkillTreeBaseNode", "completionFlag": "tree-test/done"}}})");
    // Put down first, so that finding the flag up afterwards shows that a tree with no entries
    // raises it without a purchase.
    done->ForceValueTo(false);
    const SkillTreeInstance bare(inventories, empty, wallets);
    EXPECT_TRUE(bare.CheckUnlocked());
    EXPECT_TRUE(bare.Cleared()) << "nothing to buy";
    EXPECT_TRUE(done->IsUp());
}

TEST_F(SkillTreeInstanceTest, AnEntryOutsideEveryTreeNamesItsItemInTheError) {
    Tree();
    // The asset is loaded but no SkillTreeInstance is built over it, so the node has no wallet to
    // return. The error is caught by hand because its text is checked as well as its type.
    try {
        (void)Node("root").GetWallet();
        FAIL() << "no tree registered the node";
    } catch (const MissingKeyError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("#root (Skill Tree Node - root)"));
    }
}

} // namespace
} // namespace Velmora
