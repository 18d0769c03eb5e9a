#include "Support/GameTest.h"

#include "Common/UI/ActionMenus/ActionMenu.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Core/Errors.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"

namespace Velmora {

using namespace Common;

namespace {

struct ActionMenuTest : GameTest {
    ActionMenuTest() {
        AddFile("ui/am-frame.json", R"({"components": {"RectTransform": {}}})");
        AddFile("ui/am-label.json", R"({"components": {"Text": {}}})");
        AddFile("ui/am-toggle.json", R"({"components": {"ToggleSpinnerElement": {}}})");
        AddFile("ui/am-tab.json", R"({"components": {"RectTransform": {}}, "children": [
            {"name": "List", "components": {"ActionMenuContent": {}}}]})");
        AddAsset<ActionMenuElementSet>("ui/am-set", R"({"type": "ActionMenuElementSet", "label": "ui/am-label",
            "basicFrame": "ui/am-frame", "elements": {"toggle": "ui/am-toggle"}})");
    }

    ActionMenuContentGraph* Graph(const std::string& path, const std::string& tab, const std::string& item,
                                  const std::string& id = "") {
        return AddAsset<ActionMenuContentGraph>(path, R"({"type": "ActionMenuContentGraph", "nodes": {
            "base": {"type": "ActionMenuContentBaseNode", "elementSet": "ui/am-set", "tabs": ["tab"]},
            "tab": {"type": "ActionMenuTabNode", "displayName": ")" +
                                                          tab + R"(", "items": ["item"]},
            "item": {"type": "ToggleRenderingQualityActionNode", "unlocalizedName": ")" +
                                                          item + R"(", "id": ")" + id + R"("}}})");
    }

    Ref<ActionMenu> Menu(const std::string& graphs) {
        return Spawn<ActionMenu>(R"({"name": "Menu", "components": {"ActionMenu": {)" + graphs + R"(,
            "tabContentTemplate": "ui/am-tab", "tabContentParent": "Tabs"}}, "children": [{"name": "Tabs"}]})");
    }

    static std::vector<std::string> Labels(const TabPanel::Tab& tab) {
        std::vector<std::string> labels;
        for (const Ref<Text>& text : tab.content->GetObject().GetComponentsInChildren<Text>())
            labels.push_back(text->GetText());
        return labels;
    }
};

TEST_F(ActionMenuTest, TheAllTabComesFirstWithTheExtraGraphsBeforeTheMain) {
    Graph("graphs/am-main", "VIDEO", "Performance");
    Graph("graphs/am-extra", "DEBUG", "Debug Draw");
    const Ref<ActionMenu> menu = Menu(R"("content": "graphs/am-main", "extraContent": ["graphs/am-extra"])");

    ASSERT_EQ(menu->tabs.size(), 3u);
    EXPECT_EQ(menu->tabs[0].title, "ALL");
    EXPECT_EQ(Labels(menu->tabs[0]), (std::vector<std::string>{"Debug Draw", "Performance"}));
    EXPECT_EQ(menu->tabs[1].title, "DEBUG");
    EXPECT_EQ(Labels(menu->tabs[2]), std::vector<std::string>{"Performance"});
    EXPECT_TRUE(menu->tabs[2].content->GetObject().GetComponentInChildren<ActionMenuContent>());
}

TEST_F(ActionMenuTest, BuiltControlsApplyTheirOption) {
    Graph("graphs/am-main", "VIDEO", "Performance");
    const Ref<ActionMenu> menu = Menu(R"("content": "graphs/am-main", "addAllTab": false)");
    const auto toggle = menu->tabs[0].content->GetObject().GetComponentInChildren<ToggleSpinnerElement>();
    ASSERT_TRUE(toggle);
    toggle->Next();
    auto& option = static_cast<Game::ToggleRenderingQualityActionNode&>(*menu->content->FindNode("item"));
    EXPECT_TRUE(option.Value());
}

TEST_F(ActionMenuTest, AnIdMissingFromTheElementSetFailsTheBuild) {
    Graph("graphs/am-main", "VIDEO", "Performance", "slider");
    ExpectError("the element set has no control \"slider\"");
    Menu(R"("content": "graphs/am-main")");
}

} // namespace
} // namespace Velmora
