#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace Velmora {
class InputAction;
class Text;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

class LabelSet;
class PageIndicator;

/// Describes the selected item of the panel above it: its name, its other values and its description one page at a
/// time, with a page label "1/3", page marks, and a next-page input that wraps around.
class GenericDescriptionPanel : public MonoBehaviour {
public:
    /// Follow the selection of the provider above it.
    bool showSelection = true;
    Ref<Text> nameLabel;
    Ref<Text> descriptionText;
    Ref<LabelSet> labelSet;
    /// Shown only with more than one page.
    Ref<SceneObject> pageIndicatorContainer;
    Ref<PageIndicator> pageIndicator;
    /// "{0}/{1}".
    Ref<Text> pagesLabel;
    /// Next page; enabled by whoever owns the screen's input.
    InputAction* pageInput = nullptr;
    /// Split pages further at line breaks.
    bool splitParagraphs = false;
    /// Split pages further at "//".
    bool customSplit = false;

    void Show(std::shared_ptr<const IDisplayableItem> shown);
    void ShowEmpty();
    void ShowPage(int index);
    int CurrentPage() const { return currPage_; }
    const std::vector<std::string>& Pages() const { return description_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RefreshDescription();
    void OnNextPage(const ActionContext& context);

    Ref<ISelectionProvider> owner_;
    std::shared_ptr<const IDisplayableItem> item_;
    std::vector<std::string> description_;
    int currPage_ = 0;
    bool initialized_ = false;
};

} // namespace Velmora::Common
