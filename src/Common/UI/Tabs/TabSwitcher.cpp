/*
 * Turns presses of two input actions into steps of one tab on the panel beside it, and slides a
 * scroll view so that the active tab's header comes into place. The two components do not know
 * each other: the switcher calls the panel's ChangeTabBy, while the scroller listens to the
 * panel's tabChangedEvent and then reads the active header from it.
 */
#include "Common/UI/Tabs/TabSwitcher.h"

#include "Common/UI/Tabs/TabElement.h"
#include "Common/UI/Tabs/TabPanel.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Velmora::Common {

void TabSwitcher::Start() {
    tabPanel_ = GetComponent<TabPanel>();
    for (InputAction* action : {next, prev})
        if (action) {
            action->Enable();
            action->performed.Subscribe(this, &TabSwitcher::OnInput);
        }
    // Tells OnDestroy that the subscriptions were made; an object destroyed before its start has
    // none to take back.
    started_ = true;
}

void TabSwitcher::OnInput(const ActionContext& context) {
    if (!tabPanel_)
        return;
    if (context.action == next)
        tabPanel_->ChangeTabBy(1);
    else if (context.action == prev)
        tabPanel_->ChangeTabBy(-1);
}

void TabSwitcher::OnDestroy() {
    // Shared actions stay enabled for the menus that use them too.
    if (started_)
        for (InputAction* action : {next, prev})
            if (action)
                action->performed.UnsubscribeAll(this);
}

void ScrollToShowTabs::Start() {
    tabPanel_ = GetComponent<TabPanel>();
    scrollRect_ = GetComponent<ScrollRect>();
    if (tabPanel_)
        tabPanel_->tabChangedEvent.Subscribe(this, &ScrollToShowTabs::Refresh);
    // The tab already active at this point raises no event for the new listener, so the first
    // scroll is made by hand.
    Refresh();
}

void ScrollToShowTabs::Refresh() {
    if (!tabPanel_ || !scrollRect_ || !scrollRect_->content)
        return;
    const Ref<TabElement> active = tabPanel_->ActiveTabEl();
    const Ref<RectTransform> header = active ? active->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!header)
        return;
    RectTransform& content = *scrollRect_->content;
    // The header's position is read below, so the layout has to be up to date first.
    RectTransform::RebuildNow(content);
    // In the view's own units: the header's pivot comes to the view's pivot.
    const RectTransform* view = scrollRect_->Viewport();
    const Vec2 headerAt = view->WorldToLocal(header->GetObject().Position2D());
    // Moving the content by the header's offset brings that offset to zero: with the header 120
    // right of the view's pivot and the content at -30, the content goes to -150. The vertical
    // position is kept.
    content.SetAnchoredPosition({content.anchoredPosition.x - headerAt.x, content.anchoredPosition.y});
    RectTransform::RebuildNow(content);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(TabSwitcher, MonoBehaviour) {
    type.Field("next", &TabSwitcher::next);
    type.Field("prev", &TabSwitcher::prev);
}

VELMORA_TYPE(ScrollToShowTabs, MonoBehaviour) {
    type.Method("Refresh", &ScrollToShowTabs::Refresh);
}

} // namespace Velmora
