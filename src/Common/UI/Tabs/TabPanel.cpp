/*
 * Shows one tab's content at a time and keeps headers, title and switch indicators in step with
 * it. Setup filters the given tabs, spawns their headers, picks the opening tab and then hooks up
 * input. Input goes through OnMenuInput to SetTab, which moves activeTabIndex_ and has
 * RefreshContent apply it everywhere. That index counts positions in tabs_, which tabEls_ mirrors
 * when headers are spawned.
 */
#include "Common/UI/Tabs/TabPanel.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/Tabs/TabElement.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "RilletTools/Common/Wait.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

/// Fewer tabs than this leave nothing to switch between.
constexpr int MinTabsToSwitch = 2;

} // namespace

// The disable flag wins over everything. Without a requirement the tab is enabled; with one,
// invertRequirement flips the test, so a requirement that is down enables an inverted tab.
bool TabPanel::Tab::IsEnabled() const {
    if (disable)
        return false;
    return !requirement || requirement->IsUp() != invertRequirement;
}

void TabPanel::Start() {
    // The list is passed by value, so Setup can move tabs out of its copy while autoSetupTabs
    // stays whole.
    if (autoSetup)
        Setup(autoSetupTabs);
}

void TabPanel::Setup(std::vector<Tab> givenTabs) {
    // Switching on and off gives content that starts inactive a chance to wake. This covers tabs
    // filtered out below as well, whose content RefreshContent never touches.
    if (toggleTabsActiveToInitialize)
        for (const Tab& tab : givenTabs)
            if (tab.content) {
                tab.content->GetObject().SetActive(true);
                tab.content->GetObject().SetActive(false);
            }
    tabs_.clear();
    // Only enabled tabs are kept, so indexes close up: of A, a disabled B and C, C becomes tab 1.
    for (Tab& tab : givenTabs)
        if (tab.IsEnabled()) {
            // Has to be found before the move on the next line, which leaves tab emptied.
            tab.FocusTarget = tab.content ? tab.content->GetComponent<IFocusTarget>() : Ref<IFocusTarget>();
            tabs_.push_back(std::move(tab));
        }
    setUp_ = true;
    SpawnHeaders();
    // Counts headers, not tabs: without a template or root no header exists and the indicators
    // stay hidden.
    for (const Ref<SceneObject>& indicator : tabSwitchIndicators)
        if (indicator)
            indicator->SetActive(tabEls_.size() >= MinTabsToSwitch);
    // The first tab whose flag is up wins; if none is, activeTabIndex_ keeps its value.
    const auto opening = std::find_if(tabs_.begin(), tabs_.end(),
                                      [](const Tab& tab) { return tab.openInTabFlag && tab.openInTabFlag->IsUp(); });
    if (opening != tabs_.end())
        activeTabIndex_ = static_cast<int>(opening - tabs_.begin());
    // Called directly and not through SetTab, so opening the panel does not raise tabChangedEvent.
    RefreshContent();
    for (InputAction* action : {inputPrev, inputNext})
        if (action) {
            action->performed.Subscribe(this, &TabPanel::OnMenuInput);
            action->Enable();
        }
}

void TabPanel::SpawnHeaders() {
    tabEls_.clear();
    if (!tabElTemplate || !tabElsRoot)
        return;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const Tab& tab = tabs_[i];
        const Ref<TabElement> header = Instantiate(tabElTemplate, {.parent = tabElsRoot});
        if (useLocalizedTitles)
            header->Initialize(tab.localizedTitle, tab.icon);
        else
            header->Initialize(tab.title, tab.icon);
        // The first tabElsSkip children of the root stay in front. With two fixed children and a
        // skip of 1, the headers go to positions 1 and 2, between them. The upper limit keeps the
        // position within the existing children.
        header->GetObject().SetSiblingIndex(std::min(tabElsSkip + static_cast<int>(i), tabElsRoot->ChildCount() - 1));
        tabEls_.push_back(header);
    }
    // Toggling the root lays the new headers out afresh once they have all started.
    RilletTools::Wait::OneFrameThenDo({this, [this] {
                                           // Checked again because the root may be gone by the
                                           // time the frame has passed.
                                           if (tabElsRoot) {
                                               tabElsRoot->SetActive(false);
                                               tabElsRoot->SetActive(true);
                                           }
                                       }});
}

void TabPanel::RefreshContent() {
    if (title && title->GetObject().IsActive() && activeTabIndex_ < static_cast<int>(tabs_.size()))
        title->SetText(tabs_[activeTabIndex_].localizedTitle.GetLocalizedString());
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].content)
            tabs_[i].content->GetObject().SetActive(static_cast<int>(i) == activeTabIndex_);
    for (std::size_t i = 0; i < tabEls_.size(); ++i)
        if (tabEls_[i])
            tabEls_[i]->SetSelected(static_cast<int>(i) == activeTabIndex_);
}

void TabPanel::SetTab(int index) {
    const int count = static_cast<int>(tabs_.size());
    // Besides having nothing to show, a count of zero would make the remainder below divide by
    // zero.
    if (count == 0)
        throw InvalidOperationError("{} has no tab to show", GetObject().Path());
    // Wraps both ways. C++ remainders keep the sign, hence the added count: with three tabs, -1
    // gives (-1 + 3) % 3 = 2, and 3 gives 0.
    activeTabIndex_ = ((index % count) + count) % count;
    RefreshContent();
    // Raised after the refresh, so listeners find the new tab already showing. Choosing the
    // current tab again raises it too.
    tabChangedEvent.Invoke();
}

void TabPanel::OnMenuInput(const ActionContext& context) {
    // The listener stays subscribed while the panel is inactive or unfocused, so each press is
    // checked here.
    if (!IsFocused() || !IsActiveAndEnabled() || tabs_.size() < MinTabsToSwitch)
        return;
    if (context.action == inputPrev)
        SetTab(activeTabIndex_ - 1);
    else if (context.action == inputNext)
        SetTab(activeTabIndex_ + 1);
}

// If any tab's content has a focus target, one of them must hold the focus. A panel with no such
// target counts as focused once set up, so plain panels still react to input.
bool TabPanel::IsFocused() const {
    if (!setUp_)
        return false;
    bool anyTarget = false;
    for (const Tab& tab : tabs_)
        if (tab.FocusTarget) {
            anyTarget = true;
            if (tab.FocusTarget->IsFocused())
                return true;
        }
    return !anyTarget;
}

Ref<TabElement> TabPanel::ActiveTabEl() const {
    // Checked against tabEls_, which is empty when no headers were spawned even though tabs exist.
    return activeTabIndex_ < static_cast<int>(tabEls_.size()) ? tabEls_[activeTabIndex_] : Ref<TabElement>();
}

void TabPanel::OnDestroy() {
    // The actions are shared with other menus, which rely on them staying enabled: only our listener goes.
    for (InputAction* action : {inputPrev, inputNext})
        if (action)
            action->performed.UnsubscribeAll(this);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// FocusTarget is not listed, since Setup looks it up from the content.
VELMORA_TYPE(TabPanel::Tab) {
    type.Field("content", &TabPanel::Tab::content);
    type.Field("title", &TabPanel::Tab::title);
    type.Field("localizedTitle", &TabPanel::Tab::localizedTitle);
    type.Field("icon", &TabPanel::Tab::icon);
    type.Field("disable", &TabPanel::Tab::disable);
    type.Field("requirement", &TabPanel::Tab::requirement);
    type.Field("invertRequirement", &TabPanel::Tab::invertRequirement);
    type.Field("openInTabFlag", &TabPanel::Tab::openInTabFlag);
}

VELMORA_TYPE(TabPanel, MonoBehaviour) {
    type.Field("tabChangedEvent", &TabPanel::tabChangedEvent);
    type.Field("tabElTemplate", &TabPanel::tabElTemplate);
    type.Field("tabElsRoot", &TabPanel::tabElsRoot);
    type.Field("title", &TabPanel::title);
    type.Field("tabElsSkip", &TabPanel::tabElsSkip);
    type.Field("tabSwitchIndicators", &TabPanel::tabSwitchIndicators);
    type.Field("inputPrev", &TabPanel::inputPrev);
    type.Field("inputNext", &TabPanel::inputNext);
    type.Field("toggleTabsActiveToInitialize", &TabPanel::toggleTabsActiveToInitialize);
    type.Field("useLocalizedTitles", &TabPanel::useLocalizedTitles);
    type.Field("autoSetup", &TabPanel::autoSetup);
    type.Field("autoSetupTabs", &TabPanel::autoSetupTabs);
    type.Method("SetTab", &TabPanel::SetTab);
    type.Method("ChangeTabBy", &TabPanel::ChangeTabBy);
}

} // namespace Velmora
