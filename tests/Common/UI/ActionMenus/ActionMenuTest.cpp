/*
 * Builds whole action menus from JSON graphs and small prefabs, then inspects the spawned tabs,
 * labels and controls. A graph names its tabs, items and element set; the set maps an item's id to
 * a prefab; the menu spawns a tab template for each tab and fills it. ActionMenuTest supplies the
 * prefabs and a graph with a rendering option, and ActionMenuItemsTest adds graphs around an item
 * of the test's choice. Assets have to be added before the menu is spawned, because spawning
 * builds it.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/ActionMenus/ActionMenu.h"
#include "Common/UI/ActionMenus/ActionToggleNodes.h"
#include "Common/UI/Items/ItemSelectionEffects.h"
#include "Common/UI/Selection/ScrollToMeWhenSelected.h"
#include "Common/UI/Selection/SelectionEffectPropagator.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Errors.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Selection.h"
#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"

namespace Velmora {

using namespace Common;

namespace {

// Registers the prefabs that the menus here are assembled from. Each one carries only the
// components a test looks for, so finding a ToggleSpinnerElement or a Toggle under a tab tells
// which control was built.
struct ActionMenuTest : GameTest {
    ActionMenuTest() {
        AddFile("ui/am-frame.json", R"({"components": {"RectTransform": {}}})");
        AddFile("ui/am-label.json", R"({"components": {"Text": {}}})");
        AddFile("ui/am-toggle.json", R"({"components": {"ToggleSpinnerElement": {}}})");
        AddFile("ui/am-switch.json", R"({"components": {"RectTransform": {}, "Toggle": {}}})");
        AddFile("ui/am-heading.json", R"({"components": {"Text": {}, "LocalizedLabel": {}}})");
        // The content component sits on a child, not on the root of the template, so tests search
        // for it below the tab's content object.
        AddFile("ui/am-tab.json", R"({"components": {"RectTransform": {}}, "children": [
            {"name": "List", "components": {"ActionMenuContent": {}}}]})");
        // The keys under "elements" are the ids an item may use. Any other id, such as "slider",
        // has no prefab and makes the build fail.
        AddAsset<ActionMenuElementSet>("ui/am-set", R"({"type": "ActionMenuElementSet", "label": "ui/am-label",
            "basicFrame": "ui/am-frame", "elements": {"toggle": "ui/am-toggle", "switch": "ui/am-switch", "heading": "ui/am-heading"}})");
    }

    // Makes a graph with one tab holding one rendering quality toggle. When no id is passed, the
    // item still gets the "toggle" control, which is how the test of the built controls finds its
    // ToggleSpinnerElement. The strings go into the JSON unescaped.
    ActionMenuContentGraph* Graph(const std::string& path, const std::string& tab, const std::string& item,
                                  const std::string& id = "") {
        return AddAsset<ActionMenuContentGraph>(path, R"({"type": "ActionMenuContentGraph", "nodes": {
            "base": {"type": "ActionMenuContentBaseNode", "elementSet": "ui/am-set", "tabs": ["tab"]},
            "tab": {"type": "ActionMenuTabNode", "displayName": ")" +
                                                          tab + R"(", "items": ["item"]},
            "item": {"type": "ToggleRenderingQualityActionNode", "unlocalizedName": ")" +
                                                          item + R"(", "id": ")" + id + R"("}}})");
    }

    // The graphs argument is raw JSON, placed first among the ActionMenu fields and followed by a
    // comma. It must hold at least one field and no trailing comma. Further menu settings, such as
    // addAllTab, can be passed the same way.
    Ref<ActionMenu> Menu(const std::string& graphs) {
        return Spawn<ActionMenu>(R"({"name": "Menu", "components": {"ActionMenu": {)" + graphs + R"(,
            "tabContentTemplate": "ui/am-tab", "tabContentParent": "Tabs"}}, "children": [{"name": "Tabs"}]})");
    }

    // Gathers every Text below the tab, so a control prefab with a Text of its own would add
    // entries here. The prefabs in this fixture keep Text to the label and the heading.
    static std::vector<std::string> Labels(const TabPanel::Tab& tab) {
        std::vector<std::string> labels;
        for (const Ref<Text>& text : tab.content->GetObject().GetComponentsInChildren<Text>())
            labels.push_back(text->GetText());
        return labels;
    }
};

TEST_F(ActionMenuTest, TheAllTabComesFirstWithTheExtraGraphsBeforeTheMain) {
    // The main graph is added first and the extra one second, the reverse of the order expected in
    // the menu. The result can't come from the order of loading.
    Graph("graphs/am-main", "VIDEO", "Performance");
    Graph("graphs/am-extra", "DEBUG", "Debug Draw");
    const Ref<ActionMenu> menu = Menu(R"("content": "graphs/am-main", "extraContent": ["graphs/am-extra"])");

    // One tab from each of the two graphs plus the "ALL" tab, which the menu adds unless addAllTab
    // is false.
    ASSERT_EQ(menu->tabs.size(), 3u);
    EXPECT_EQ(menu->tabs[0].title, "ALL");
    // The "ALL" tab repeats the items of both graphs, while tabs 1 and 2 hold just their own.
    EXPECT_EQ(Labels(menu->tabs[0]), (std::vector<std::string>{"Debug Draw", "Performance"}));
    EXPECT_EQ(menu->tabs[1].title, "DEBUG");
    EXPECT_EQ(Labels(menu->tabs[2]), std::vector<std::string>{"Performance"});
    EXPECT_TRUE(menu->tabs[2].content->GetObject().GetComponentInChildren<ActionMenuContent>());
}

TEST_F(ActionMenuTest, BuiltControlsApplyTheirOption) {
    Graph("graphs/am-main", "VIDEO", "Performance");
    // Without the "ALL" tab, index 0 is the graph's own tab.
    const Ref<ActionMenu> menu = Menu(R"("content": "graphs/am-main", "addAllTab": false)");
    const auto toggle = menu->tabs[0].content->GetObject().GetComponentInChildren<ToggleSpinnerElement>();
    ASSERT_TRUE(toggle);
    toggle->Next();
    // The value is read from the node in the menu's graph, not from the control, so the check
    // covers the way from the spinner to the option. The cast is unchecked and relies on "item"
    // having the type that Graph gives it.
    auto& option = static_cast<Game::ToggleRenderingQualityActionNode&>(*menu->content->FindNode("item"));
    EXPECT_TRUE(option.Value());
}

TEST_F(ActionMenuTest, AnIdMissingFromTheElementSetFailsTheBuild) {
    Graph("graphs/am-main", "VIDEO", "Performance", "slider");
    // Has to come before Menu, since the failing build happens while the menu is spawned.
    ExpectError("the element set has no control \"slider\"");
    Menu(R"("content": "graphs/am-main")");
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

using namespace Common;

// Inherits the prefabs and the "ui/am-set" element set, so its tests only describe the item under
// test.
struct ActionMenuItemsTest : ActionMenuTest {
    // Despite its plural name, items is the JSON object of a single node, stored under the key
    // "item" that the tab links to. Pass another path when a test builds several graphs, and
    // another set when the default prefabs lack a component the test needs.
    ActionMenuContentGraph* ItemGraph(const std::string& items, const std::string& path = "graphs/am-items",
                                      const std::string& set = "ui/am-set") {
        return AddAsset<ActionMenuContentGraph>(path, R"({"type": "ActionMenuContentGraph", "nodes": {
            "base": {"type": "ActionMenuContentBaseNode", "elementSet": ")" +
                                                          set + R"(", "tabs": ["tab"]},
            "tab": {"type": "ActionMenuTabNode", "displayName": "GAME", "items": ["item"]},
            "item": )" + items + "}}");
    }
};

TEST_F(ActionMenuItemsTest, VariableTogglesShowChangesMadeWhileTheMenuWasHidden) {
    AddFile("vars/am-flag.json", R"({"type": "FlagVariable", "_id": "am-flag", "scope": "Game"})");
    AddFile("vars/am-switch.json", R"({"type": "BoolVariable", "_id": "am-switch", "scope": "Game"})");
    // Both node types must behave alike, but their variables are read and written through
    // different classes, hence the branches further down.
    const struct {
        const char* node;
        const char* var;
    } cases[] = {{"FlagVariableToggleActionNode", "vars/am-flag"}, {"BoolVariableToggleActionNode", "vars/am-switch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        // Each case gets its own graph path, so the second one doesn't reuse the asset of the
        // first.
        const std::string path = std::string("graphs/am-") + c.node;
        ItemGraph(std::string(R"({"type": ")") + c.node + R"(", "id": "switch", "var": ")" + c.var + R"("})", path);
        const Ref<ActionMenu> menu = Menu(R"("content": ")" + path + R"(", "addAllTab": false)");
        SceneObject& tab = menu->tabs[0].content->GetObject();
        const Ref<Toggle> toggle = tab.GetComponentInChildren<Toggle>();
        ASSERT_TRUE(toggle);
        // Looks the variable up on each call and reads its present state. Whatever isn't a
        // FlagVariable is taken for a BoolVariable without a check, which holds for the two cases
        // above.
        const auto up = [&] {
            const BlackboardVariable* var = Content::Load<BlackboardVariable>(c.var);
            if (const auto* flag = dynamic_cast<const FlagVariable*>(var))
                return flag->IsUp();
            return static_cast<const BoolVariable*>(var)->Value();
        };
        EXPECT_FALSE(toggle->isOn);

        toggle->SetIsOn(true);
        EXPECT_TRUE(up()) << "the toggle sets the variable";

        // The variable changes while the tab is inactive. The toggle keeps its old state until the
        // tab is shown, so the check in between proves that the refresh comes from showing it and
        // not from the change itself.
        tab.SetActive(false);
        if (const auto* flag = dynamic_cast<const FlagVariable*>(Content::Load<BlackboardVariable>(c.var)))
            flag->ForceValueTo(false);
        else
            Content::Load<BoolVariable>(c.var)->SetValue(false);
        EXPECT_TRUE(toggle->isOn);
        tab.SetActive(true);
        EXPECT_FALSE(toggle->isOn) << "shown again with the new value";
        // The menu is destroyed and given a frame to go before the next case spawns another.
        menu->GetObject().Destroy();
        Step();
    }
}

TEST_F(ActionMenuItemsTest, SelectingAControlLightsItsLabelAndFrameAndScrollsWithTheMenusPadding) {
    // These prefabs replace the plain ones because the menu needs something to light: a propagator
    // on both the frame and the label, and a ManualUIElement on the frame to carry the item. The
    // control itself stays the plain "ui/am-switch".
    AddFile("ui/am-lit-frame.json", R"({"components": {"RectTransform": {},
        "SelectionEffectPropagator": {"mode": "Manual"}, "ManualUIElement": {"mode": "Manual"}}})");
    AddFile("ui/am-lit-label.json", R"({"components": {"Text": {}, "SelectionEffectPropagator": {"mode": "Manual"}}})");
    AddAsset<ActionMenuElementSet>("ui/am-lit-set", R"({"type": "ActionMenuElementSet", "label": "ui/am-lit-label",
        "basicFrame": "ui/am-lit-frame", "elements": {"switch": "ui/am-switch"}})");
    AddFile("vars/am-hints.json", R"({"type": "BoolVariable", "_id": "am-hints", "scope": "Game"})");
    ItemGraph(R"({"type": "BoolVariableToggleActionNode", "id": "switch", "unlocalizedName": "Hints",
        "var": "vars/am-hints"})",
              "graphs/am-items", "ui/am-lit-set");
    // With overrideYOffset set, the menu's yOffset of 12 becomes the y of the control's upward
    // padding. The x of 5 isn't set anywhere in this test.
    const Ref<ActionMenu> menu =
        Menu(R"("content": "graphs/am-items", "addAllTab": false, "overrideYOffset": true, "yOffset": 12)");
    SceneObject& tab = menu->tabs[0].content->GetObject();
    const Ref<Toggle> toggle = tab.GetComponentInChildren<Toggle>();
    ASSERT_TRUE(toggle);
    // The switch prefab has no such component, so finding one shows that the build added it to the
    // control.
    const Ref<ScrollToMeWhenSelected> scroll = toggle->GetObject().GetComponent<ScrollToMeWhenSelected>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->ExtraPaddingUp(), Vec2(5, 12));

    const Ref<ManualUIElement> manual = tab.GetComponentInChildren<ManualUIElement>();
    ASSERT_TRUE(manual && manual->LocalizedItem());
    EXPECT_EQ(manual->LocalizedItem()->Name(), "Hints") << "the item is what its description panel shows";

    // A frame passes before the selection so the new objects can start, and another one after it
    // so the effect can reach the label and the frame.
    Step();
    UI::Select(Ref<SceneObject>(&toggle->GetObject()));
    Step();
    // Counted because the loop alone would also pass if it found no propagators. The control's own
    // object is left out, as the test is about the parts that the selection has to be passed on
    // to.
    int lit = 0;
    for (const Ref<SelectionEffectPropagator>& propagator : tab.GetComponentsInChildren<SelectionEffectPropagator>())
        if (&propagator->GetObject() != &toggle->GetObject()) {
            EXPECT_TRUE(propagator->IsSelected()) << propagator->GetObject().Name();
            ++lit;
        }
    EXPECT_EQ(lit, 2) << "the label and the frame";
}

TEST_F(ActionMenuItemsTest, AFramelessItemStandsInTheTabAndShowsItsEntry) {
    const ActionMenuContentGraph* graph =
        ItemGraph(R"({"type": "NoFrameMenuItemNode", "id": "heading", "localizationId": "toggle_on"})");
    // The ids come back in the order the element set lists them, whether or not the graph uses
    // them.
    EXPECT_EQ(graph->GetIds(), (std::vector<std::string>{"toggle", "switch", "heading"})) << "what id pickers offer";
    const Ref<ActionMenu> menu = Menu(R"("content": "graphs/am-items", "addAllTab": false)");
    const Ref<ActionMenuContent> panel = menu->tabs[0].content->GetObject().GetComponentInChildren<ActionMenuContent>();
    // Looks at direct children only. With a frame around it, the heading would sit one level
    // deeper and the label lookup on built[0] would fail.
    const std::vector<Ref<SceneObject>> built = panel->GetObject().Children();
    ASSERT_EQ(built.size(), 1u);
    const Ref<LocalizedLabel> label = built[0]->GetComponent<LocalizedLabel>();
    ASSERT_TRUE(label) << "the element itself sits under the panel, with no frame";
    // The item gives only a key, so the table name is the one the build fills in.
    EXPECT_EQ(label->table, "GameStrings");
    EXPECT_EQ(label->key, "toggle_on");
}

TEST_F(ActionMenuItemsTest, ALabelShowsItsEntryInTheSelectedLanguageAndItsNameWithoutOne) {
    // Two locales with the same key in each table, so a label that changes must have looked its
    // text up again.
    AddFile("localization/settings.json", R"({"type": "LocaleSettings", "defaultLocale": "en", "locales": [
        {"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
    AddFile("localization/en/GameStrings.json", R"({"type": "StringTable", "entries": {"am_hints": "Hints"}})");
    AddFile("localization/fr/GameStrings.json", R"({"type": "StringTable", "entries": {"am_hints": "Astuces"}})");
    AddFile("vars/am-hints.json", R"({"type": "BoolVariable", "_id": "am-hints", "scope": "Game"})");
    // In the first case the key has an entry in both tables. The second names no entry, so the
    // label shows the unlocalizedName in either language and a change of locale must leave it
    // alone.
    for (const auto& [localizationId, english, french] :
         {std::tuple{"am_hints", "Hints", "Astuces"}, std::tuple{"", "Shown hints", "Shown hints"}}) {
        SCOPED_TRACE(localizationId);
        ItemGraph(std::string(R"({"type": "BoolVariableToggleActionNode", "id": "switch",
            "unlocalizedName": "Shown hints", "var": "vars/am-hints", "localizationId": ")") +
                      localizationId + R"("})",
                  "graphs/am-hints-" + std::string(localizationId));
        // The id is part of the graph's path, so the two cases load separate graphs.
        const Ref<ActionMenu> menu =
            Menu(R"("content": "graphs/am-hints-)" + std::string(localizationId) + R"(", "addAllTab": false)");
        EXPECT_EQ(Labels(menu->tabs[0]), std::vector<std::string>{english});
        // No Step follows, so the label has to update during the call itself.
        ASSERT_TRUE(Localization::SelectLocale("fr"));
        EXPECT_EQ(Labels(menu->tabs[0]), std::vector<std::string>{french}) << "at once, with the menu open";
        // Back to English before the next case, whose first check expects the English text.
        ASSERT_TRUE(Localization::SelectLocale("en"));
        menu->GetObject().Destroy();
        Step();
    }
}

// No menu is spawned here: the mistake has to be found by checking the content alone. The item's
// id "slider" isn't a key of "ui/am-set".
TEST_F(ActionMenuItemsTest, TheContentCheckNamesAControlTheElementSetLacks) {
    AddFile("graphs/am-unchecked.json", R"({"type": "ActionMenuContentGraph", "nodes": {
        "base": {"type": "ActionMenuContentBaseNode", "elementSet": "ui/am-set", "tabs": ["tab"]},
        "tab": {"type": "ActionMenuTabNode", "items": ["item"]},
        "item": {"type": "BoolVariableToggleActionNode", "id": "slider"}}})");
    std::string mistakes;
    // The check covers all content, so other files may report mistakes too. The test searches the
    // joined text for its own line and prints everything if it is missing.
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("graphs/am-unchecked.json: item: no control \"slider\""), std::string::npos) << mistakes;
}

} // namespace
} // namespace Velmora
