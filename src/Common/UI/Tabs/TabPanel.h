#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Focus/FocusTarget.h"

#include <vector>

namespace Velmora {
class InputAction;
class RectTransform;
class Sprite;
class Text;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

class FlagVariable;
class TabElement;

/// Shows one of several content panels, with a row of headers spawned from a template, and switches on the previous
/// and next inputs (wrapping around) while one of its tabs' panels holds the UI focus; a panel whose tabs carry no
/// focus targets switches freely. Tabs can be dropped by a flag, and a flag can name the tab to open on.
class TabPanel : public MonoBehaviour, public IFocusTarget {
public:
    struct Tab {
        Ref<RectTransform> content;
        std::string title;
        LocalizedString localizedTitle;
        Sprite* icon = nullptr;
        bool disable = false;
        /// Kept only while up (or, inverted, while down).
        const FlagVariable* requirement = nullptr;
        bool invertRequirement = false;
        /// Up at setup: open on this tab.
        const FlagVariable* openInTabFlag = nullptr;
        /// Found on the content at setup.
        Ref<IFocusTarget> FocusTarget;

        bool IsEnabled() const;
    };

    Event<> tabChangedEvent;
    TabElement* tabElTemplate = nullptr;
    Ref<SceneObject> tabElsRoot;
    /// Shows the active tab's localized title.
    Ref<Text> title;
    /// Fixed children of the headers' root that come before the headers.
    int tabElsSkip = 2;
    /// Shown only with more than one header.
    std::vector<Ref<SceneObject>> tabSwitchIndicators;
    InputAction* inputPrev = nullptr;
    InputAction* inputNext = nullptr;
    /// Activate and deactivate every content once at setup, so that their wake hooks run.
    bool toggleTabsActiveToInitialize = true;
    bool useLocalizedTitles = false;
    bool autoSetup = false;
    std::vector<Tab> autoSetupTabs;

    void Setup(std::vector<Tab> givenTabs);
    /// Wraps: one past the last is the first. Needs at least one tab.
    void SetTab(int index);
    void ChangeTabBy(int delta) { SetTab(activeTabIndex_ + delta); }

    bool IsFocused() const override;
    int ActiveTabIndex() const { return activeTabIndex_; }
    const std::vector<Tab>& Tabs() const { return tabs_; }
    const std::vector<Ref<TabElement>>& TabEls() const { return tabEls_; }
    Ref<TabElement> ActiveTabEl() const;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    void SpawnHeaders();
    void RefreshContent();
    void OnMenuInput(const ActionContext& context);

    std::vector<Tab> tabs_;
    std::vector<Ref<TabElement>> tabEls_;
    int activeTabIndex_ = 0;
    bool setUp_ = false;
};

} // namespace Velmora::Common
