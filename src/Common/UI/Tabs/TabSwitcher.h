#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class InputAction;
class ScrollRect;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

class TabPanel;

/// Switches the tab panel on its object from two more inputs, whatever holds the focus.
class TabSwitcher : public MonoBehaviour {
public:
    InputAction* next = nullptr;
    InputAction* prev = nullptr;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnInput(const ActionContext& context);

    Ref<TabPanel> tabPanel_;
    bool started_ = false;
};

/// Keeps the active header of the tab panel on its object at the scroll view's pivot line.
class ScrollToShowTabs : public MonoBehaviour {
public:
    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;

    Ref<TabPanel> tabPanel_;
    Ref<ScrollRect> scrollRect_;
};

} // namespace Velmora::Common
