/*
 * Builds a menu's tabs from its content graphs when the component awakes. Each tab is a copy of a
 * template into which the action nodes build their own elements, and the finished list of tabs
 * then goes to the tab panel.
 */
#include "Common/UI/ActionMenus/ActionMenu.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Velmora::Common {

// Extra content comes first and the main content last, which is also the order of the tabs. A main
// content that is not set is left out.
std::vector<ActionMenuContentGraph*> ActionMenu::AllContent() const {
    std::vector<ActionMenuContentGraph*> graphs = extraContent;
    if (content)
        graphs.push_back(content);
    return graphs;
}

void ActionMenu::Awake() {
    tabs.clear();
    const std::vector<ActionMenuContentGraph*> graphs = AllContent();
    // The collected tab is spawned first and so leads the list. Its actions are built again in
    // their own tabs, so one node can have BuildElement called several times. Two graphs with
    // three tabs each give seven tabs.
    if (addAllTab) {
        std::vector<ActionMenuActionNode*> all;
        for (const ActionMenuContentGraph* graph : graphs)
            std::ranges::copy(graph->GetAllActions(), std::back_inserter(all));
        SpawnTab(AllTabTitle, all);
    }
    for (const ActionMenuContentGraph* graph : graphs)
        for (const ActionMenuTabNode* tab : graph->GetAllTabs())
            SpawnTab(tab->displayName, tab->GetAllActions());
    // Comes after the last SpawnTab, so that the panel is given the complete list.
    if (tabPanel)
        tabPanel->Setup(tabs);
}

void ActionMenu::SpawnTab(std::string title, const std::vector<ActionMenuActionNode*>& actions) {
    if (!tabContentTemplate)
        throw InvalidOperationError("{} has no tab content template", LogName());
    const Ref<SceneObject> spawned = Instantiate(tabContentTemplate, {.parent = tabContentParent});
    // This reference holds only until `tabs` grows again, so it must not be kept beyond this call.
    TabPanel::Tab& tab = tabs.emplace_back();
    tab.title = std::move(title);
    tab.content = spawned->GetComponent<RectTransform>();
    // The marker names the object inside the template that takes the elements, and is found even
    // when inactive. Without one they go directly under the spawned copy.
    const Ref<ActionMenuContent> marker = spawned->GetComponentInChildren<ActionMenuContent>(Inactive::Include);
    const Ref<SceneObject> panel = marker ? Ref<SceneObject>(&marker->GetObject()) : spawned;
    for (ActionMenuActionNode* action : actions)
        action->BuildElement(*this, panel);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// Has no fields because its presence alone tells SpawnTab where to build.
VELMORA_TYPE(ActionMenuContent, MonoBehaviour) {}

VELMORA_TYPE(ActionMenu, MonoBehaviour) {
    type.Field("content", &ActionMenu::content);
    type.Field("extraContent", &ActionMenu::extraContent);
    type.Field("tabPanel", &ActionMenu::tabPanel);
    type.Field("tabContentTemplate", &ActionMenu::tabContentTemplate);
    type.Field("tabContentParent", &ActionMenu::tabContentParent);
    type.Field("overrideYOffset", &ActionMenu::overrideYOffset);
    type.Field("yOffset", &ActionMenu::yOffset);
    type.Field("addAllTab", &ActionMenu::addAllTab);
}

} // namespace Velmora
