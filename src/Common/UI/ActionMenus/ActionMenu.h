#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/UI/Tabs/TabPanel.h"

namespace Velmora::Common {

/// Marks, inside a tab's content template, where the controls go.
class ActionMenuContent : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
};

/// A tabbed menu built from graphs when it wakes: an "ALL" tab with every item first, when asked for, then one tab
/// per tab node. Each tab is a copy of `tabContentTemplate` under `tabContentParent`.
class ActionMenu : public MonoBehaviour {
public:
    static constexpr const char* AllTabTitle = "ALL";

    ActionMenuContentGraph* content = nullptr;
    std::vector<ActionMenuContentGraph*> extraContent;
    Ref<TabPanel> tabPanel;
    SceneObject* tabContentTemplate = nullptr;
    Ref<SceneObject> tabContentParent;
    bool overrideYOffset = false;
    float yOffset = 5;
    bool addAllTab = true;
    std::vector<TabPanel::Tab> tabs;

    /// The extra graphs, then the main one.
    std::vector<ActionMenuContentGraph*> AllContent() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void SpawnTab(std::string title, const std::vector<ActionMenuActionNode*>& actions);
};

} // namespace Velmora::Common
