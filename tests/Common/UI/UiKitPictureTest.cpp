/*
 * Assembles a whole loadout screen from JSON, fills it through the widgets' own calls and draws it
 * twice. SetUp supplies localized texts for one item, and the test selects that item's list entry
 * so that the selection fills the description. The checks then cover both the pixels, by comparing
 * the two drawings, and the state behind them: name, page count and the highlights of entry and
 * tab. The items must be set and stepped before the selection, which needs an existing list
 * element.
 */
#include "Engine/Rendering/DrawingTest.h"

#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/UI/Tabs/TabElement.h"
#include "Common/UI/Tabs/TabPanel.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selection.h"

#include <cstdlib>

namespace Velmora {

using namespace Common;

namespace {

// A minimal item with plain fields behind the interface. Each string in `pages` is one page of the
// description, and a null icon and an empty GetData stand for an item with nothing more to show.
struct Relic : IDisplayableItem {
    std::string id, name;
    std::vector<std::string> pages;
    std::string Name() const override { return name; }
    std::vector<std::string> Description() const override { return pages; }
    std::string LocalizationId() const override { return id; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    DataValue GetData(std::string_view) const override { return {}; }
};

/// A loadout screen of the kit's own pieces, drawn for real: tabs, a health bar, a list with its description and page
/// marks. Keeps the picture when VELMORA_PICTURES names a folder.
class UiKitPictureTest : public DrawingTest {
protected:
    void SetUp() override {
        // The keys are the item's LocalizationId with a suffix, so "ember" finds both entries. The
        // "--" in the description separates two pages, which is where the expected "1/2" comes
        // from. This table has no entries for the ids "bell" and "seed".
        AddFile("localization/en/ItemInfo.json", R"({"type": "StringTable", "entries": {
            "ember_displayName": "Ember Charm", "ember_description":
            "A coal that never cools. Strikes burn a little longer.--Found in the kiln below the old mill."}})");
    }

    // Fills a mutable Relic and hands it out as a shared pointer to const, so the list can keep
    // the item but not change it. The single page given here differs from the table's text, which
    // shows which source was used.
    static std::shared_ptr<const IDisplayableItem> RelicOf(std::string id, std::string name) {
        auto relic = std::make_shared<Relic>();
        relic->id = std::move(id);
        relic->name = std::move(name);
        relic->pages = {"Plain and worn."};
        return relic;
    }
};

TEST_F(UiKitPictureTest, ALoadoutScreenShowsTabsBarsAListAndItsDescription) {
    // The panel stretches over the canvas with a margin of 20 on each side, from a sizeDelta of
    // -40. The list is anchored to the left 45 percent and the description to the right half, so
    // they stay apart at any width. References such as "Tabs" or "Name" are names of child
    // objects, so renaming a child means changing the field that points to it. Marks is named
    // twice because it is both the container and the holder of the PageIndicator.
    const Ref<SceneObject> screen = Spawn(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"GenericItemPanel": {},
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
            "UiImage": {"sprite": "sprites/stone-frame", "type": "Sliced"},
            "TabPanel": {"tabElTemplate": "ui/kit/tab-header", "tabElsRoot": "Tabs", "tabElsSkip": 0}}, "children": [
            {"name": "Tabs", "components": {
                "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-16, 16],
                                  "anchoredPosition": [0, -8]},
                "HorizontalLayoutGroup": {"spacing": 4, "childControlWidth": true, "childControlHeight": true,
                                          "childForceExpandWidth": false}}},
            {"name": "Health", "components": {
                "RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [60, 8],
                                  "anchoredPosition": [-10, -12]},
                "HorizontalLayoutGroup": {"spacing": 2, "childControlWidth": true, "childControlHeight": true,
                                          "childForceExpandWidth": false},
                "DiscreteBar": {"elementTemplate": "ui/kit/segment", "filledSprite": "sprites/ui/kit#pip-filled",
                                "emptySprite": "sprites/ui/kit#pip-empty", "lockedSprite": "sprites/ui/kit#pip-locked"}}},
            {"name": "List", "components": {
                "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.45, 1], "pivot": [0, 1], "sizeDelta": [-12, -36],
                                  "anchoredPosition": [12, -30]},
                "VerticalLayoutGroup": {"spacing": 2, "childControlWidth": true, "childControlHeight": true,
                                        "childForceExpandHeight": false},
                "ManualItemElsGroup": {"template": "ui/kit/list-entry"}}},
            {"name": "Description", "components": {
                "RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-12, -36],
                                  "anchoredPosition": [0, -30]},
                "GenericDescriptionPanel": {"nameLabel": "Name", "descriptionText": "Text", "pagesLabel": "Pages",
                    "pageIndicatorContainer": "Marks", "pageIndicator": "Marks"}}, "children": [
                {"name": "Name", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0, 1], "sizeDelta": [0, 14]}, "Text": {"color": "#FFD660"}}},
                {"name": "Text", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                    "pivot": [0, 1], "sizeDelta": [0, -40], "anchoredPosition": [0, -18]}, "Text": {}}},
                {"name": "Pages", "components": {"RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0],
                    "pivot": [1, 0], "sizeDelta": [30, 12], "anchoredPosition": [-4, 6]},
                    "Text": {"alignment": "LowerRight"}}},
                {"name": "Marks", "components": {
                    "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [60, 8],
                                      "anchoredPosition": [0, 8]},
                    "HorizontalLayoutGroup": {"spacing": 1, "childControlWidth": true, "childControlHeight": true,
                                              "childForceExpandWidth": false},
                    "PageIndicator": {"elementTemplate": "ui/kit/segment", "regularSprite": "sprites/ui/kit#mark-regular",
                                      "selectedSprite": "sprites/ui/kit#mark-selected"}}}]}]}]})");
    SceneObject& panel = *screen->Find("Panel");
    // The tabs have titles but no content objects, so here they exist for their headers alone.
    // With tabElsSkip at 0 the headers start at the first child of Tabs, which has no fixed
    // children.
    panel.GetComponent<TabPanel>()->Setup({{.title = "Charms"}, {.title = "Teas"}, {.title = "Relics"}});
    panel.Find("Health")->GetComponent<DiscreteBar>()->Build(3, 6, 5);
    const auto list = panel.Find("List")->GetComponent<ManualItemElsGroup>();
    list->SetItems({RelicOf("ember", "ember"), RelicOf("bell", "Brass Bell"), RelicOf("seed", "Moon Seed")});
    Step(3);
    // Nothing in the test writes to the description; selecting the first entry is what makes it
    // show the ember item.
    UI::Select(Ref<SceneObject>(&list->Elements()[0]->GetObject()));

    const Image picture = Draw();
    // getenv returns null when the variable is unset, and then no file is written and the checks
    // run all the same.
    if (const char* folder = std::getenv("VELMORA_PICTURES"))
        picture.WritePng(std::string(folder) + "/ui-kit-loadout.png");
    // The first drawing may be the one that brings new glyphs into the font. If they arrived too
    // late for it, the second drawing would differ from the first.
    EXPECT_TRUE(picture.bytes == Draw().bytes) << "texts that add glyphs to the font draw right in their first frame";
    // The relic's own name is lower-case "ember", so this text can only have come from the string
    // table.
    EXPECT_EQ(panel.Find("Description/Name")->GetComponent<Text>()->GetText(), "Ember Charm");
    EXPECT_EQ(panel.Find("Description/Pages")->GetComponent<Text>()->GetText(), "1/2");
    // The selected entry and the active tab are highlighted together: selecting in the list does
    // not take the glow from the tab header.
    EXPECT_TRUE(list->Elements()[0]->GetObject().Find("Glow")->ActiveSelf());
    EXPECT_TRUE(panel.GetComponent<TabPanel>()->ActiveTabEl()->GetObject().Find("Glow")->ActiveSelf());
}

} // namespace
} // namespace Velmora
