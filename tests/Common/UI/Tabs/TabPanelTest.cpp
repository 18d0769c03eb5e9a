/*
 * Builds a tab panel from JSON with in-memory input actions, a header template and flag variables,
 * then drives it by key taps, flags and direct calls. The fixture's SetUp registers those assets
 * first, because the panel refers to them by path when it is spawned. Flags decide which tabs are
 * kept and which one opens, so tests raise them before calling Panel() and step a frame before
 * looking at the result. Later tests put a separate switcher on the same panel, and the last one
 * builds its own bar to check scrolling.
 */
#include "Engine/Input/InputTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/Tabs/TabElement.h"
#include "Common/UI/Tabs/TabPanel.h"
#include "Common/UI/Tabs/TabSwitcher.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

namespace {

// Holds the assets shared by the tests. Since the panel is spawned by each test and not in SetUp,
// a test can still change flags beforehand.
class TabPanelTest : public InputTest {
protected:
    void SetUp() override {
        // Keys a and s go to the panel's own Prev and Next. Keys d and f are left free for a
        // TabSwitcher, so a test can tell which of the two reacted.
        AddFile("input/tabs.json", R"({"type": "InputActionAsset", "maps": [{"name": "Menus",
            "actions": [{"name": "Prev"}, {"name": "Next"}, {"name": "Left"}, {"name": "Right"}],
            "bindings": [{"action": "Prev", "path": "<Keyboard>/a"}, {"action": "Next", "path": "<Keyboard>/s"},
                         {"action": "Left", "path": "<Keyboard>/d"}, {"action": "Right", "path": "<Keyboard>/f"}]}]})");
        // The header template carries its selection effect by reference: TabElement drives Glow,
        // and Glow in turn toggles its sibling Lit, which starts inactive. Lit being active
        // therefore proves that the whole chain ran.
        AddFile("ui/tab-header.json", R"({"components": {"TabElement": {"title": "Title", "icon": "Icon",
            "selectionEffects": ["Glow:ToggleWithUISelection"]}}, "children": [
            {"name": "Title", "components": {"Text": {}}}, {"name": "Icon", "components": {"UiImage": {}}},
            {"name": "Glow", "components": {"ToggleWithUISelection": {"mode": "Manual", "targets": ["../Lit"]}}},
            {"name": "Lit", "active": false}]})");
        // Tests use these by index: 0 is has-map, 1 is open-quests and 2 is open-items. The two
        // opening flags stand in the opposite order to their tabs.
        flags = {Flag("has-map"), Flag("open-quests"), Flag("open-items")};
    }
    // Registers the flag under "vars/" plus its id, which is the path that the panel's requirement
    // and openInTabFlag fields use.
    const FlagVariable* Flag(const std::string& id) {
        return AddAsset<FlagVariable>("vars/" + id,
                                      R"({"type": "FlagVariable", "_id": ")" + id + R"(", "scope": "Game"})");
    }

    /// A panel with the tabs Items, Map (kept while "has-map" is up) and Quests, each content with a focus target when
    /// `focusTargets`; the headers' root has two fixed children first.
    Ref<TabPanel> Panel(bool focusTargets = false, const std::string& extra = "") {
        // The fragment ends in a comma because RectTransform follows it in the same JSON object.
        // In the same way, `extra` is spliced in after the autoSetupTabs array, so it must begin
        // with a comma.
        const std::string target = focusTargets ? R"("FocusTarget": {"focusOnStart": false},)" : "";
        return Spawn<TabPanel>(R"({"name": "Menu", "components": {"TabPanel": {"autoSetup": true,
            "tabElTemplate": "ui/tab-header", "tabElsRoot": "Headers", "tabSwitchIndicators": ["Arrows"],
            "inputPrev": "input/tabs#Menus/Prev", "inputNext": "input/tabs#Menus/Next",
            "autoSetupTabs": [
                {"content": "Items", "title": "Items", "openInTabFlag": "vars/open-items"},
                {"content": "Map", "title": "Map", "requirement": "vars/has-map"},
                {"content": "Quests", "title": "", "openInTabFlag": "vars/open-quests"}])" +
                               extra + R"(}},
            "children": [{"name": "Headers", "children": [{"name": "Left"}, {"name": "Right"}]}, {"name": "Arrows"},
                {"name": "Items", "components": {)" +
                               target + R"( "RectTransform": {}}},
                {"name": "Map", "components": {"RectTransform": {}}},
                {"name": "Quests", "components": {)" +
                               target + R"( "RectTransform": {}}}]})");
    }
    // Reports the contents in the fixed order Items, Map, Quests, whichever tabs are kept. These
    // positions are not tab indices: with Map dropped, Quests is tab 1 but still entry 2 here.
    static std::vector<bool> Shown(const Ref<TabPanel>& panel) {
        std::vector<bool> shown;
        for (const char* name : {"Items", "Map", "Quests"})
            shown.push_back(panel->GetObject().Find(name)->ActiveSelf());
        return shown;
    }

    std::vector<const FlagVariable*> flags;
};

TEST_F(TabPanelTest, HeadersFollowTheKeptTabsAfterTheFixedChildren) {
    const Ref<TabPanel> panel = Panel();
    Step();
    ASSERT_EQ(panel->TabEls().size(), 2u) << "the map tab's requirement is down";
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false}));
    SceneObject& headers = *panel->GetObject().Find("Headers");
    // Children 0 and 1 are the fixed Left and Right, so the first generated header is child 2.
    EXPECT_EQ(headers.Child(2).GetComponent<TabElement>(), panel->TabEls()[0]);
    EXPECT_EQ(headers.Child(3).GetComponent<TabElement>(), panel->TabEls()[1]);
    EXPECT_EQ(panel->TabEls()[0]->title->GetText(), "Items");
    EXPECT_FALSE(panel->TabEls()[1]->title->GetObject().ActiveSelf()) << "an empty title is hidden";
    EXPECT_FALSE(panel->TabEls()[0]->icon->GetObject().ActiveSelf()) << "no icon";
    EXPECT_TRUE(panel->GetObject().Find("Arrows")->ActiveSelf());
}

TEST_F(TabPanelTest, TheInputsWrapAroundTheKeptTabs) {
    // Raising has-map before the panel is spawned keeps all three tabs, so stepping back from tab
    // 0 wraps to 2 and stepping on from 2 wraps to 0.
    flags[0]->Raise();
    const Ref<TabPanel> panel = Panel();
    Step();
    int changes = 0;
    // Subscribed after the first step, so the count covers the two taps and not the opening of the
    // first tab.
    panel->tabChangedEvent.Subscribe(owner, [&] { ++changes; });
    Tap("a");
    EXPECT_EQ(panel->ActiveTabIndex(), 2);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{false, false, true}));
    Tap("s");
    EXPECT_EQ(panel->ActiveTabIndex(), 0);
    EXPECT_EQ(changes, 2);
    Step(3);
    EXPECT_TRUE(panel->ActiveTabEl()->GetObject().Find("Lit")->ActiveSelf());
}

TEST_F(TabPanelTest, TheFirstRaisedOpeningFlagChoosesTheTab) {
    flags[1]->Raise();
    flags[2]->Raise();
    const Ref<TabPanel> panel = Panel();
    Step();
    // Both opening flags are up, and open-quests was raised first, yet Items wins because it comes
    // first in the tab list.
    EXPECT_EQ(panel->ActiveTabIndex(), 0);
    flags[2]->Lower();
    const Ref<TabPanel> other = Panel();
    Step();
    // Map is not kept, so Quests moves up from place 2 in the list to tab index 1.
    EXPECT_EQ(other->ActiveTabIndex(), 1);
}

TEST_F(TabPanelTest, AFocusedTabIsNeededWhenTheTabsHaveFocusTargets) {
    const Ref<TabPanel> panel = Panel(true);
    Step();
    EXPECT_FALSE(panel->IsFocused());
    // The targets have focusOnStart off, so nothing holds the focus yet and the tap must leave tab
    // 0 active. The same key works once the content of the active tab has been focused.
    Tap("s");
    EXPECT_EQ(panel->ActiveTabIndex(), 0);
    panel->GetObject().Find("Items")->GetComponent<FocusTarget>()->RequestFocus();
    Tap("s");
    EXPECT_EQ(panel->ActiveTabIndex(), 1);
}

TEST_F(TabPanelTest, OneTabHidesTheIndicatorsAndIgnoresInput) {
    const Ref<TabPanel> panel = Panel(false, R"(, "toggleTabsActiveToInitialize": false)");
    Step();
    // Setup replaces the tabs made from autoSetupTabs, leaving a single header.
    panel->Setup({{.title = "Only"}});
    EXPECT_EQ(panel->TabEls().size(), 1u);
    EXPECT_FALSE(panel->GetObject().Find("Arrows")->ActiveSelf());
    Tap("s");
    EXPECT_EQ(panel->ActiveTabIndex(), 0);
}

TEST_F(TabPanelTest, DestroyedSwitchersLeaveTheSharedActionsEnabled) {
    const Ref<TabPanel> panel = Panel();
    panel->GetObject().AddComponent<TabSwitcher>();
    Step();
    // The action belongs to the loaded asset and not to the panel, so the pointer is still usable
    // after the panel is destroyed. Other users of the asset would lose their input if the panel
    // or switcher disabled the action on its way out.
    InputAction* next = Content::Load<InputActionAsset>("input/tabs")->FindAction("Menus/Next");
    panel->GetObject().Destroy();
    Step();
    EXPECT_TRUE(next->IsEnabled());
}

TEST_F(TabPanelTest, ASwitcherSwitchesWithoutTheFocus) {
    const Ref<TabPanel> panel = Panel(true);
    const auto* actions = Content::Load<InputActionAsset>("input/tabs");
    Step();
    const Ref<TabSwitcher> switcher = panel->GetObject().AddComponent<TabSwitcher>();
    switcher->next = actions->FindAction("Menus/Right");
    switcher->prev = actions->FindAction("Menus/Left");
    Step();
    // Key d is the switcher's prev. With two kept tabs it wraps from 0 to 1, although no content
    // has the focus that the panel's own keys would need.
    Tap("d");
    EXPECT_EQ(panel->ActiveTabIndex(), 1);
}

TEST_F(TabPanelTest, TheActiveHeaderIsScrolledToTheViewsPivot) {
    AddFile("ui/wide-header.json", R"({"components": {"RectTransform": {}, "TabElement": {},
        "LayoutElement": {"preferredWidth": 100, "preferredHeight": 20}}})");
    const Ref<SceneObject> bar = Spawn(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Bar", "components": {"RectTransform": {"sizeDelta": [200, 20]},
            "ScrollRect": {"content": "Content:RectTransform", "vertical": false},
            "TabPanel": {"tabElTemplate": "ui/wide-header", "tabElsRoot": "Content", "tabElsSkip": 0},
            "ScrollToShowTabs": {}}, "children": [
            {"name": "Content", "components": {
                "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                  "sizeDelta": [400, 20]},
                "HorizontalLayoutGroup": {"childControlWidth": true, "childControlHeight": true,
                                          "childForceExpandWidth": false}}}]}]})")
                                     ->Find("Bar");
    const Ref<TabPanel> panel = bar->GetComponent<TabPanel>();
    panel->Setup({{.title = "A"}, {.title = "B"}, {.title = "C"}, {.title = "D"}});
    Step(2);
    // Four headers of 100 fill the 400 of content behind a bar 200 wide, so the tabs have to be
    // scrolled to. The position is compared straight after SetTab, without a step in between.
    for (int tab : {3, 1}) {
        panel->SetTab(tab);
        EXPECT_NEAR(panel->ActiveTabEl()->Position2D().x, bar->Position2D().x, 0.01f) << tab;
    }
}

} // namespace
} // namespace Velmora
