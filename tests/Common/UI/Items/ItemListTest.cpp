/*
 * Follows items from their data to the screen: texts are looked up in a string table, a list
 * spawns an entry for each item, and a description panel shows the selected one in pages. TestItem
 * provides the raw data, and Screen spawns a list and a description panel under a common
 * GenericItemPanel, which passes the selection from one to the other. The tests change the items,
 * the selection or the page and read the labels back. Selecting an entry updates the description
 * at once, without a frame in between.
 */
#include "Engine/Input/InputTest.h"

#include "Common/UI/Items/GenericDescriptionPanel.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemPanel.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selection.h"

namespace Velmora {

using namespace Common;

namespace {

// Answers with whatever the test put in its fields. Only the key "rare" has data; for others it
// returns an empty DataValue, which is what makes the table lookup for "amount" necessary.
struct TestItem : IDisplayableItem {
    std::string id, name;
    std::vector<std::string> pages;
    DataValue rare;

    std::string Name() const override { return name; }
    std::vector<std::string> Description() const override { return pages; }
    std::string LocalizationId() const override { return id; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    DataValue GetData(std::string_view key) const override { return key == "rare" ? rare : DataValue(); }
};

// Every item gets the single page "own text", so seeing it means that the table had no
// description. The id is the prefix of the item's table keys.
std::shared_ptr<const IDisplayableItem> Item(std::string id, std::string name = "", DataValue rare = {}) {
    auto item = std::make_shared<TestItem>();
    item->id = std::move(id);
    item->name = std::move(name);
    item->pages = {"own text"};
    item->rare = std::move(rare);
    return item;
}

class ItemListTest : public InputTest {
protected:
    // Jade has a name, a description and an amount, tea has only a description, and stone has
    // nothing, so it falls back to its own texts.
    void SetUp() override {
        AddFile("localization/en/ItemInfo.json", R"({"type": "StringTable", "entries": {
            "jade_displayName": "Jade Key", "jade_description": "Opens the shrine.--Cold to the touch.",
            "jade_amount": "many", "tea_description": "ab\nA warm brew.\nx"}})");
        // The Star is switched by the item's "rare" data, and the Name label takes the item's
        // name.
        AddFile("ui/entry.json", R"({"components": {"Button": {}, "ItemSelectionNotificator": {},
            "GenericItemElement": {"labels": {"name": "Name"}, "toggleByData": [{"id": "rare", "gameObject": "Star"}]}},
            "children": [{"name": "Name", "components": {"Text": {}}}, {"name": "Star"}]})");
        AddFile("ui/filler.json", R"({"components": {"RectTransform": {}}})");
    }

    /// A panel with a list and a description panel that follows it.
    Ref<SceneObject> Screen(const std::string& listFields = "") {
        // listFields is added to the end of the list's fields, so it has to start with a comma.
        // Paragraph splitting is off here; the test that needs it turns it on.
        return Spawn(R"({"name": "Screen", "components": {"GenericItemPanel": {}}, "children": [
            {"name": "List", "components": {"RectTransform": {}, "ManualItemElsGroup": {"template": "ui/entry",
                "dummyTemplate": "ui/filler")" +
                     listFields + R"(}}},
            {"name": "Description", "components": {"GenericDescriptionPanel": {"nameLabel": "Name",
                "descriptionText": "Text", "pagesLabel": "Pages", "pageIndicatorContainer": "Marks",
                "pageInput": "input/VelmoraInput#UI/Submit", "splitParagraphs": false}}, "children": [
                {"name": "Name", "components": {"Text": {}}}, {"name": "Text", "components": {"Text": {}}},
                {"name": "Pages", "components": {"Text": {}}}, {"name": "Marks"}]}]})");
    }
    static Ref<ManualItemElsGroup> List(const Ref<SceneObject>& screen) {
        return screen->Find("List")->GetComponent<ManualItemElsGroup>();
    }
    static std::string TextOf(const Ref<SceneObject>& screen, const char* path) {
        return screen->Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(ItemListTest, ItemsTakeTheirTextsFromTheTableAndFallBackToTheirOwn) {
    // The item's own name is "key", so "Jade Key" can only come from the table.
    const LocalizedDisplayableItem jade = LocalizedDisplayableItem::GenerateFromDefaultTable(Item("jade", "key"));
    EXPECT_EQ(jade.Name(), "Jade Key");
    // The "--" in the table text separates pages and is dropped from them.
    EXPECT_EQ(jade.Description(), (std::vector<std::string>{"Opens the shrine.", "Cold to the touch."}));
    // The item has no "amount" of its own, so the value comes from the entry jade_amount, and the
    // log notes the fallback.
    EXPECT_EQ(jade.GetData("amount"), DataValue("many"));
    EXPECT_EQ(Logged("Trying to get unimplemented data with id 'amount', using fallback"), 1);

    // Given no table name, the item uses the default table.
    const LocalizedDisplayableItem plain = LocalizedDisplayableItem::GenerateFromTable(Item("stone", "Stone"), "");
    EXPECT_EQ(plain.Table(), "ItemInfo");
    EXPECT_EQ(plain.Name(), "Stone");
    EXPECT_EQ(plain.Description(), std::vector<std::string>{"own text"});
    EXPECT_EQ(Logged("Description Entry stone_description missing from table ItemInfo, use default text"), 1);
}

TEST_F(ItemListTest, AListSpawnsEntriesFillersAndASpacer) {
    const Ref<SceneObject> screen = Screen(R"(, "minItems": 5, "spaceAtEnd": 40)");
    List(screen)->SetItems({Item("jade"), Item("stone", "Stone")});
    Step();
    SceneObject& list = *screen->Find("List");
    ASSERT_EQ(List(screen)->Elements().size(), 2u);
    // 2 entries, 3 fillers to reach the minimum of 5, and 1 spacer, which makes 6 children. The
    // spacer is the last, at index 5. Elements holds just the 2 real entries.
    ASSERT_EQ(list.ChildCount(), 2 + 3 + 1);
    EXPECT_EQ(list.Child(5).Name(), "[SPACE]");
    EXPECT_EQ(list.Child(5).GetComponent<RectTransform>()->Size().y, 40);
    EXPECT_EQ(list.Child(0).Find("Name")->GetComponent<Text>()->GetText(), "Jade Key");
    EXPECT_EQ(list.Child(1).Find("Name")->GetComponent<Text>()->GetText(), "Stone");
}

TEST_F(ItemListTest, ToggleEntriesShowForTrueAndForAnyOtherValue) {
    const Ref<SceneObject> screen = Screen();
    // One item for each kind of value: false, true, a string and none. The string counts as true,
    // while a missing value hides the Star as false does.
    List(screen)->SetItems({Item("a", "", false), Item("b", "", true), Item("c", "", "gold"), Item("d")});
    Step();
    std::vector<bool> shown;
    for (const Ref<GenericItemElement>& element : List(screen)->Elements())
        shown.push_back(element->GetObject().Find("Star")->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false}));
}

TEST_F(ItemListTest, ARespawnKeepsTheSelectedPlaceWithinTheNewList) {
    const Ref<SceneObject> screen = Screen();
    List(screen)->SetItems({Item("a"), Item("b"), Item("c"), Item("d"), Item("e")});
    Step();
    UI::Select(Ref<SceneObject>(&List(screen)->Elements()[2]->GetObject()));
    // The selection was at index 2 and the new list ends at index 1, so the last entry is
    // selected. This happens within SetItems, as the old entry is being replaced.
    List(screen)->SetItems({Item("f"), Item("g")});
    EXPECT_EQ(UI::Selected(), &List(screen)->Elements()[1]->GetObject());

    // With nothing selected beforehand, a respawn must not grab the selection.
    UI::ClearSelection();
    List(screen)->SetItems({Item("h")});
    EXPECT_EQ(UI::Selected(), nullptr);
}

TEST_F(ItemListTest, TheDescriptionFollowsTheSelectionAndTurnsItsPages) {
    const Ref<SceneObject> screen = Screen();
    List(screen)->SetItems({Item("jade"), Item("stone", "Stone")});
    // The panel turns its pages with this action, and the key press below has no effect unless it
    // is enabled.
    Game().GetAction("UI/Submit").Enable();
    Step(3);
    EXPECT_EQ(TextOf(screen, "Description/Name"), "");
    // The counter shows the page index plus one, so it reads "1/0" while there are no pages.
    EXPECT_EQ(TextOf(screen, "Description/Pages"), "1/0");

    Tap("enter");
    EXPECT_EQ(TextOf(screen, "Description/Text"), "") << "no pages to turn to";

    UI::Select(Ref<SceneObject>(&List(screen)->Elements()[0]->GetObject()));
    EXPECT_EQ(TextOf(screen, "Description/Name"), "Jade Key");
    EXPECT_EQ(TextOf(screen, "Description/Pages"), "1/2");
    EXPECT_TRUE(screen->Find("Description/Marks")->ActiveSelf());
    EXPECT_EQ(screen->GetComponent<GenericItemPanel>()->Selection(), List(screen)->Elements()[0].Get());

    const Ref<GenericDescriptionPanel> panel = screen->Find("Description")->GetComponent<GenericDescriptionPanel>();
    // Pages count from 0, so this is the second and last page of the jade item. The key press then
    // wraps round to page 0.
    panel->ShowPage(1);
    Tap("enter");
    EXPECT_EQ(TextOf(screen, "Description/Text"), "Opens the shrine.") << "past the last page comes the first";

    UI::Select(Ref<SceneObject>(&List(screen)->Elements()[1]->GetObject()));
    EXPECT_EQ(TextOf(screen, "Description/Text"), "own text");
    // A single page needs no indicator, so the marks are hidden again.
    EXPECT_FALSE(screen->Find("Description/Marks")->ActiveSelf());
}

TEST_F(ItemListTest, SplitParagraphsDropsPiecesOfTwoCharactersOrFewer) {
    const Ref<SceneObject> screen = Screen();
    const Ref<GenericDescriptionPanel> panel = screen->Find("Description")->GetComponent<GenericDescriptionPanel>();
    // Set before the first frame and before the item is shown, as the pages are made when Show is
    // called.
    panel->splitParagraphs = true;
    Step();
    panel->Show(
        std::make_shared<LocalizedDisplayableItem>(LocalizedDisplayableItem::GenerateFromDefaultTable(Item("tea"))));
    // The table text has three lines: "ab" with 2 characters, "A warm brew." with 12 and "x" with
    // 1. Only the middle one is longer than 2 and becomes a page.
    EXPECT_EQ(panel->Pages(), std::vector<std::string>{"A warm brew."});
}

} // namespace
} // namespace Velmora
