/*
 * Checks that shop and skill tree panels show their entries correctly, sell them on a click and
 * pass selection and purchases on. Test panels take their shop or tree from a static `given`,
 * which must be filled before the panel is spawned. The fixture builds coins, items, an inventory,
 * a wallet and a shop whose three entries cover the locked, too expensive and sold out cases. A
 * test sets the balance and inventory, spawns a panel, steps so that its rows exist, then acts on
 * the rows and reads labels, colours and recorded events. The tree tests extend the same fixture
 * with one open tree and one locked tree.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/UI/ShopUI.h"
#include "Common/ItemSystem/Economy/UI/SkillTreeUI.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/UI/Tabs/TabPanel.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"

namespace Velmora {

/// A shop panel over a shop that the test hands it, answering purchases at once.
class SellerTestShopPanel final : public Common::ShopUIBase {
public:
    // Static because the panel is created from scene text, which leaves no way to pass it a C++
    // object. It does not own the shop, so the shop must outlive the panel's use of it.
    static inline Common::IShopInstance* given = nullptr;
    // Can be flipped while the panel is live; a later click goes by the new value.
    bool readOnly = false;
    bool isReadonly() const override { return readOnly; }

private:
    Common::IShopInstance& GetShopInstance() override { return *given; }
};

VELMORA_TYPE(SellerTestShopPanel, MonoBehaviour) {
    Common::ShopUIBase::DescribeFields(type);
}

/// A tree panel over the tree instances that the test hands it, by asset.
class SellerTestTreePanel final : public Common::SkillTreeUIBase {
public:
    static inline std::vector<Common::SkillTreeInstance*> given;
    // Set from the scene text; it selects which of the given instances this panel shows.
    const Common::SkillTreeAsset* tree = nullptr;

private:
    Common::SkillTreeInstance& GetShopInstance() override {
        // Instances are matched by the address of their asset, so the field must refer to the very
        // asset object the instance was built from. When none matches, the error stops the test
        // instead of showing a wrong tree.
        for (Common::SkillTreeInstance* instance : given)
            if (&instance->Asset() == tree)
                return *instance;
        throw MissingKeyError("No tree given");
    }
};

VELMORA_TYPE(SellerTestTreePanel, MonoBehaviour) {
    Common::SkillTreeUIBase::DescribeFields(type);
    type.Field("tree", &SellerTestTreePanel::tree);
}

namespace {

using Common::ShopUIElement;
using Common::SkillTreeUIElement;

struct SellerUITest : GameTest {
    // Members are built in the order they are declared: `wallets` needs `coins`, so it must stay
    // below it. `shop` comes last and is therefore destroyed before the inventories and wallets it
    // was built with.
    Common::ShopCurrency* coins = AddAsset<Common::ShopCurrency>("seller-test/coins", R"({"type": "ShopCurrency"})");
    Game::KeyItem* charm = AddItem("charm");
    Common::InventorySet inventories{{.inventoryIds = {"keys"}}};
    Common::WalletTable wallets{{coins}};
    std::unique_ptr<Common::ShopInstance> shop;

    SellerUITest() {
        // The items are added before the pack that names them, so its paths have something to
        // refer to when the shop is built.
        for (const char* name : {"rope", "lamp", "bread", "root", "leaf", "distant"})
            AddItem(name);
        // Rope locked while the charm is held, a lamp for 50, bread sold out from the start.
        AddFile("seller-test/pack.json", R"({"type": "ShopStockPack", "defaultCurrency": "seller-test/coins",
            "entries": [{"item": "seller-test/rope", "startingPrice": 5, "itemRequirements": "seller-test/charm"},
                        {"item": "seller-test/lamp", "startingPrice": 50},
                        {"item": "seller-test/bread", "startingPrice": 1, "stock": 0}]})");
        // Builds the instance straight from the asset, without a scene, so tests can change the
        // inventories and wallets around it.
        shop = std::make_unique<Common::ShopInstance>(
            inventories,
            *AddAsset<Common::ShopAsset>("seller-test/shop",
                                         R"({"type": "ShopAsset", "stockPacks": ["seller-test/pack"]})"),
            wallets);
        // Set for each test, since the static would otherwise keep pointing at an earlier test's
        // shop.
        SellerTestShopPanel::given = shop.get();
    }
    Game::KeyItem* AddItem(const std::string& name) {
        // The display name equals the short name, which lets tests identify a row by DisplayName,
        // as in "rope".
        return AddAsset<Game::KeyItem>("seller-test/" + name,
                                       R"({"type": "KeyItem", "displayName": ")" + name + R"("})");
    }
    // Looks the wallet up by currency on each call, so tests change and read the same balance the
    // shop uses.
    Common::Wallet& Wallet() { return wallets.GetWalletFor(*coins); }

    /// The panel, with `extra` children beside its rows.
    Ref<SellerTestShopPanel> ShopPanel(const std::string& extra = "") {
        // `extra` is pasted directly behind the Rows object, so it must begin with a comma when it
        // is not empty. The placeholder child stands in for design-time content that the panel has
        // to clear.
        const Ref<SellerTestShopPanel> panel = Spawn<SellerTestShopPanel>(R"({"name": "Shop",
            "components": {"RectTransform": {}, "SellerTestShopPanel": {"uiElsParent": "Rows",
                           "_defaultUIElementTemplate": "ui/shop/row"}},
            "children": [{"name": "Rows", "components": {"RectTransform": {}},
                          "children": [{"name": "Placeholder"}]})" + extra +
                                                                          "]}");
        // The rows are there only after a step, so callers can read UIEls as soon as this returns.
        Step();
        return panel;
    }
    static bool Shown(const Ref<SceneObject>& object) { return object->ActiveSelf(); }
};

TEST_F(SellerUITest, RowsShowLockedSoldOutAndUnaffordableEntriesAsTheyStand) {
    // Holding the charm is what locks the rope. The 20 coins cover neither the lamp at 50 nor
    // matter to the bread, whose stock is 0.
    inventories.GetInventory("keys").Add(*charm, 1);
    Wallet().Gain(20);
    const Ref<SellerTestShopPanel> panel = ShopPanel();
    ASSERT_EQ(panel->UIEls().size(), 3u);
    // Three children for three entries: had the placeholder stayed, there would be four.
    EXPECT_EQ(panel->uiElsParent->Children().size(), 3u) << "the placeholder is gone";
    const ShopUIElement& rope = *panel->UIEls()[0];
    const ShopUIElement& lamp = *panel->UIEls()[1];
    const ShopUIElement& bread = *panel->UIEls()[2];

    struct Case {
        const ShopUIElement* row;
        bool locked, soldOut, name, price;
    };
    // A locked row hides both name and price, a sold out row keeps its name but hides the price,
    // and a row that is merely too expensive shows both.
    for (const Case& c : {Case{&rope, true, false, false, false}, Case{&lamp, false, false, true, true},
                          Case{&bread, false, true, true, false}}) {
        SCOPED_TRACE(c.row->GetEntry().DisplayName());
        EXPECT_EQ(Shown(c.row->lockedLabel), c.locked);
        EXPECT_EQ(Shown(c.row->soldOutLabel), c.soldOut);
        EXPECT_EQ(c.row->nameLabel->GetObject().ActiveSelf(), c.name);
        EXPECT_EQ(c.row->priceLabel->GetObject().ActiveSelf(), c.price);
    }
    EXPECT_EQ(lamp.nameLabel->color, lamp.noFundsColor);
    EXPECT_EQ(lamp.priceLabel->amountLabel->GetText(), "50");
    EXPECT_EQ(lamp.priceLabel->amountLabel->color, lamp.priceLabel->cantPurchaseColor);
    // Bread costs 1 and the wallet holds 20, so its colour comes from being sold out and not from
    // a lack of funds.
    EXPECT_EQ(bread.nameLabel->color, bread.unavailableColor);

    // 20 + 30 = 50, exactly the lamp's price: a balance equal to the price is enough.
    Wallet().Gain(30);
    EXPECT_EQ(lamp.nameLabel->color, lamp.regularColor) << "a balance change refreshes the row by itself";
    EXPECT_NE(lamp.priceLabel->amountLabel->color, lamp.priceLabel->cantPurchaseColor);
}

TEST_F(SellerUITest, AClickBuysWhatIsOpenAndAffordableAndRefusesTheRest) {
    // Without the charm the rope is open, and 10 coins cover its price of 5 but not the lamp's 50.
    Wallet().Gain(10);
    const Ref<SellerTestShopPanel> panel = ShopPanel();
    std::vector<std::string> events;
    for (const Ref<ShopUIElement>& row : panel->UIEls()) {
        const std::string name = row->GetEntry().DisplayName();
        // `name` is captured by copy because it ends with each turn of the loop, while `events`
        // outlives the subscriptions' use here and is captured by reference.
        row->purchaseFailedEvent.Subscribe(owner, [&events, name] { events.push_back(name + " refused"); });
        row->purchasedEvent.Subscribe(owner, [&events, name] { events.push_back(name + " bought"); });
    }
    panel->madePurchase.Subscribe(
        owner, [&](Ref<ShopUIElement> row) { events.push_back("panel heard " + row->GetEntry().DisplayName()); });
    for (const Ref<ShopUIElement>& row : panel->UIEls())
        row->OnClicked();
    EXPECT_EQ(events, (std::vector<std::string>{"panel heard rope", "rope bought", "lamp refused", "bread refused"}))
        << "the panel hears of a purchase before the row's own event";
    // Only the rope was paid for: 10 - 5 = 5. The two refusals cost nothing.
    EXPECT_EQ(Wallet().Balance(), 5);

    // The 5 coins left still match the rope's starting price, so the refusal tests the read-only
    // state and not the funds.
    panel->readOnly = true;
    events.clear();
    panel->UIEls()[0]->OnClicked();
    EXPECT_EQ(events, std::vector<std::string>{"rope refused"});
}

TEST_F(SellerUITest, SelectingARowRecoloursItsNameAndFocusesTheDescription) {
    // The leading comma joins this object to the list of children. "Title:Text" names a child
    // object and the component wanted on it.
    const Ref<SellerTestShopPanel> panel = ShopPanel(R"(, {"name": "About", "components": {"ShopUIDescriptionPanel": {
        "title": "Title:Text", "description": "Text:Text"}}, "children": [
        {"name": "Title", "components": {"Text": {}}}, {"name": "Text", "components": {"Text": {}}}]})");
    const auto about = panel->GetComponentInChildren<Common::ShopUIDescriptionPanel>();
    ShopUIElement& lamp = *panel->UIEls()[1];
    // The wallet is empty here, so the lamp starts in the colour for missing funds; the selected
    // colour has to override that and give way to it again.
    EXPECT_EQ(lamp.nameLabel->color, lamp.noFundsColor);
    lamp.OnSelect();
    EXPECT_EQ(lamp.nameLabel->color, lamp.selectedColor);
    // The row passes its selection on to the panel, and the description panel follows the focused
    // item without a call from the test.
    EXPECT_EQ(panel->FocusedItem().Get(), &lamp);
    EXPECT_EQ(about->title->GetText(), "lamp");
    lamp.OnDeselect();
    EXPECT_EQ(lamp.nameLabel->color, lamp.noFundsColor);
}

TEST_F(SellerUITest, APresetsRowTemplateWinsAndAReEnabledPanelKeepsItsOffer) {
    // The template has a distinct object name, so the row's name tells which template it was made
    // from.
    AddFile("seller-test/plain-row.json", R"({"name": "Plain Row", "components": {"ShopUIElement": {}}})");
    AddFile("seller-test/gate.json", R"({"type": "FlagVariable", "_id": "seller-test-gate", "scope": "Game"})");
    // The flag feeds a condition graph and the graph guards the second stock pack, so its lamp for
    // 2 is offered only once the flag is true.
    AddFile("seller-test/gated.json", R"({"type": "ConditionGraphAsset", "nodes": {
        "start": {"type": "ConditionGraphStartNode", "condition": "gate"},
        "gate": {"type": "FlagVariableNode", "variable": "seller-test/gate"}}})");
    AddFile("seller-test/late.json", R"({"type": "ShopStockPack", "defaultCurrency": "seller-test/coins",
        "condition": "seller-test/gated", "entries": [{"item": "seller-test/lamp", "startingPrice": 2}]})");
    const auto& preset = *AddAsset<Common::ShopAsset>("seller-test/plain", R"({"type": "ShopAsset",
        "uiElOverride": "seller-test/plain-row", "stockPacks": ["seller-test/pack", "seller-test/late"]})");
    Common::ShopInstance plain(inventories, preset, wallets);
    // Replaces the fixture's shop and has to come before ShopPanel, which spawns the panel that
    // reads it.
    SellerTestShopPanel::given = &plain;
    const Ref<SellerTestShopPanel> panel = ShopPanel();
    // Both packs are listed, but the gated one is closed at this point, leaving the three entries
    // of the first.
    ASSERT_EQ(panel->UIEls().size(), 3u);
    EXPECT_EQ(panel->UIEls()[0]->GetObject().Name(), "Plain Row");

    const Ref<ShopUIElement> rope = panel->UIEls()[0];
    EXPECT_TRUE(rope->Available());
    // The flag and the inventory change while the panel is off, so enabling it again is what has
    // to bring the rows up to date.
    panel->SetEnabled(false);
    Content::Load<Common::FlagVariable>("seller-test/gate")->ForceValueTo(true);
    inventories.GetInventory("keys").Add(*charm, 1);
    panel->SetEnabled(true);
    EXPECT_EQ(panel->UIEls().size(), 3u) << "the offer is fixed when the panel starts";
    // The charm gained in between now locks the rope, just as it does for a panel that starts with
    // it held.
    EXPECT_FALSE(rope->Available()) << "but its rows are judged again";
}

// Two trees: "near" open, its "root" unlocking "leaf"; "far" locked behind an absent item and its condition.
struct SkillTreeUITest : SellerUITest {
    // Held by pointer so that each instance keeps its address while the vector grows; the panels
    // are given those raw addresses.
    std::vector<std::unique_ptr<Common::SkillTreeInstance>> trees;

    // The base fixture's constructor has already run, so the items, the charm and the currency
    // named here exist.
    SkillTreeUITest() {
        AddFile("seller-test/near.json", R"({"type": "SkillTreeAsset", "nodes": {
            "base": {"type": "SkillTreeBaseNode", "defaultCurrency": "seller-test/coins"},
            "root": {"type": "SkillTreeEntryNode", "item": "seller-test/root", "unlocks": ["leaf"]},
            "leaf": {"type": "SkillTreeEntryNode", "item": "seller-test/leaf"}}})");
        AddFile("seller-test/open.json", R"({"type": "FlagVariable", "_id": "seller-test-open", "scope": "Game"})");
        AddFile("seller-test/far.json", R"({"type": "SkillTreeAsset", "nodes": {
            "base": {"type": "SkillTreeBaseNode", "defaultCurrency": "seller-test/coins", "unlockCondition": "no"},
            "no": {"type": "FlagVariableNode", "variable": "seller-test/open"},
            "distant": {"type": "SkillTreeEntryNode", "item": "seller-test/distant", "requiredItem": "seller-test/charm"}}})");
        // The files are added first and loaded by name here, in the order near, far, which the
        // indices below rely on.
        for (const char* name : {"seller-test/near", "seller-test/far"})
            trees.push_back(std::make_unique<Common::SkillTreeInstance>(
                inventories, *Content::Load<Common::SkillTreeAsset>(name), wallets));
        SellerTestTreePanel::given = {trees[0].get(), trees[1].get()};
    }

    static std::string Element(const std::string& tree, const std::string& node, bool hiddenLabel) {
        // The target is the tree's path, a # and the node's name, for instance
        // "seller-test/near#root". Both label children are always made, but the hidden one is
        // wired up only on request.
        return R"({"name": ")" + node + R"(", "components": {"SkillTreeUIElement": {"defaultTarget": "seller-test/)" +
               tree + "#" + node + R"(", "lockedLabel": "Locked")" +
               (hiddenLabel ? R"(, "hiddenLabel": "Hidden")" : "") +
               R"(}}, "children": [{"name": "Locked"}, {"name": "Hidden"}]})";
    }
    static std::string Tree(const std::string& name, const std::string& elements) {
        // `name` serves as both the object's name and the last part of the asset path, so it must
        // be a tree added by the fixture.
        return R"({"name": ")" + name +
               R"(", "components": {"RectTransform": {}, "SellerTestTreePanel": {"tree": "seller-test/)" + name +
               R"("}}, "children": [)" + elements + "]}";
    }
};

TEST_F(SkillTreeUITest, AHiddenEntryShowsItsHiddenLabelAndOnlyTheLastPurchaseClearsTheTree) {
    Wallet().Gain(5);
    const Ref<SceneObject> root =
        Spawn(R"({"name": "Trees", "children": [)" +
              Tree("near", Element("near", "root", false) + "," + Element("near", "leaf", false)) + "," +
              Tree("far", Element("far", "distant", true)) + "]}");
    Step();
    // Index 0 is the near tree and index 1 the far one, following their order in the scene text.
    const auto near = root->GetComponentsInChildren<SellerTestTreePanel>()[0];
    const auto far = root->GetComponentsInChildren<SellerTestTreePanel>()[1];
    SkillTreeUIElement& farEl = *far->UIEls()[0];
    // The far tree's flag is never set in this test and the charm is not held, so its entry is
    // hidden as well as locked.
    EXPECT_TRUE(farEl.hiddenLabel->ActiveSelf());
    EXPECT_FALSE(farEl.lockedLabel->ActiveSelf()) << "the hidden label stands in for the locked one";

    SkillTreeUIElement& rootEl = *near->UIEls()[0];
    SkillTreeUIElement& leafEl = *near->UIEls()[1];
    EXPECT_TRUE(leafEl.lockedLabel->ActiveSelf());
    // The leaf opens through the root's "unlocks" list, so it is unavailable until the root has
    // been bought.
    EXPECT_FALSE(leafEl.Available());
    std::vector<std::string> events;
    // Both elements write to one list, so the list shows which of the two events each purchase
    // raised and in what order.
    for (SkillTreeUIElement* el : {&rootEl, &leafEl}) {
        el->purchaseRegular.Subscribe(owner, [&events] { events.push_back("regular"); });
        el->purchaseClear.Subscribe(owner, [&events] { events.push_back("clear"); });
    }
    rootEl.OnClicked();
    EXPECT_TRUE(leafEl.Available()) << "the owner refreshes every element after a purchase";
    // Near has two entries and the root is already bought, so this purchase completes the tree and
    // raises the clear event in place of the regular one.
    leafEl.OnClicked();
    EXPECT_EQ(events, (std::vector<std::string>{"regular", "clear"}));
}

TEST_F(SkillTreeUITest, UnderTabsOnlyTheShowingTreeSpeaksAndALockedTreeGetsNoTab) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Multi", "components": {"RectTransform": {},
        "MultiSkillTreePanel": {"uis": ["near:SellerTestTreePanel", "far:SellerTestTreePanel"]},
        "TabPanel": {"tabElTemplate": "ui/kit/tab-header", "tabElsRoot": "Tabs"}},
        "children": [{"name": "Tabs", "components": {"RectTransform": {}}},
                     )" + Tree("near", Element("near", "root", false)) +
                                        "," + Tree("far", Element("far", "distant", true)) + "]}");
    Step(2);
    const auto multi = root->GetComponent<Common::MultiSkillTreePanel>();
    // Inactive objects are included so that both panels are found, whichever of them is switched
    // off under the tabs.
    const auto panels = root->GetComponentsInChildren<SellerTestTreePanel>(Inactive::Include);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(multi->tabPanel->Tabs().size(), 1u) << "the far tree's condition is false";
    std::vector<std::string> heard;
    multi->focusedItemChanged.Subscribe(owner,
                                        [&](Ref<SkillTreeUIElement> el) { heard.push_back(el->GetEntry().Name()); });
    // Switched off explicitly, so the check below does not depend on how the tab panel treats a
    // tree without a tab.
    panels[1]->GetObject().SetActive(false);
    panels[0]->UIEls()[0]->OnSelect();
    // Calls the hidden panel directly, as if one of its elements had gained focus; only "root"
    // from the showing panel may arrive.
    panels[1]->OnFocused(*panels[1]->UIEls()[0]);
    EXPECT_EQ(heard, std::vector<std::string>{"root"}) << "the hidden tab's panel is not heard";
    // Addresses are compared, so this must be the showing panel's own tree instance and not merely
    // an equal one.
    EXPECT_EQ(&multi->Shop(), &panels[0]->Shop());
}

} // namespace
} // namespace Velmora
