/*
 * Shows the name, labels and paged description of one item. Items arrive through Show, either from
 * a caller or from the selection provider above the panel. Show stores the item and calls
 * RefreshDescription, which cuts the text into pages and opens the first; the page input then
 * steps through description_ by way of ShowPage. item_ has to be set before a refresh, which Start
 * ensures by showing the empty item when nothing came earlier.
 */
#include "Common/UI/Items/GenericDescriptionPanel.h"

#include "Common/UI/Items/LabelSet.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/Format.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Common {

namespace {

constexpr const char* PagesFormat = "{0}/{1}";
constexpr const char* CustomSeparator = "//";
/// Pieces of a further split this short or shorter are dropped: stray separators and blank lines.
constexpr std::size_t MaxDroppedPiece = 2;

// Returns at least one piece, and keeps empty ones: "a//b//" gives "a", "b" and "". The separator
// must not be empty, or the search would never advance.
std::vector<std::string> SplitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

} // namespace

void GenericDescriptionPanel::Awake() {
    if (pageIndicatorContainer)
        pageIndicatorContainer->SetActive(false);
}

void GenericDescriptionPanel::Start() {
    if (pageInput)
        pageInput->performed.Subscribe(this, &GenericDescriptionPanel::OnNextPage);
    if (showSelection)
        if (const Ref<SceneObject> parent = GetObject().Parent())
            if ((owner_ = parent->GetComponentInParent<ISelectionProvider>()))
                owner_->SelectionChanged().Subscribe(this, [this](IItemUIElement& element) {
                    // An entry without an item leaves the panel as it is. The item is copied, so
                    // what is shown does not depend on the entry keeping it.
                    if (const LocalizedDisplayableItem* shown = element.LocalizedItem())
                        Show(std::make_shared<LocalizedDisplayableItem>(*shown));
                });
    // An item shown before Start is kept.
    if (!item_)
        ShowEmpty();
    initialized_ = true;
}

void GenericDescriptionPanel::OnDestroy() {
    // Start makes the subscriptions, so without it there is nothing to undo.
    if (!initialized_)
        return;
    if (pageInput)
        pageInput->performed.UnsubscribeAll(this);
    if (owner_)
        owner_->SelectionChanged().UnsubscribeAll(this);
}

void GenericDescriptionPanel::ShowEmpty() {
    Show(std::make_shared<EmptyDisplayableItem>());
}

// The item is used at once and must not be null; ShowEmpty is the way to show nothing.
void GenericDescriptionPanel::Show(std::shared_ptr<const IDisplayableItem> shown) {
    item_ = std::move(shown);
    if (nameLabel)
        nameLabel->SetText(item_->Name());
    if (labelSet)
        labelSet->Refresh(*item_);
    RefreshDescription();
}

void GenericDescriptionPanel::RefreshDescription() {
    // Without an active description text, the stored pages and the page number stay as they were.
    if (!descriptionText || !descriptionText->GetObject().IsActive())
        return;
    description_ = item_->Description();
    // Line breaks take precedence when both switches are on. "Hot\n\nOK\nSweet" splits into "Hot",
    // "", "OK" and "Sweet"; the empty piece and the two-character "OK" are dropped, leaving two
    // pages.
    if (splitParagraphs || customSplit) {
        std::vector<std::string> pieces;
        for (const std::string& page : description_)
            for (std::string& piece : SplitAt(page, splitParagraphs ? "\n" : CustomSeparator))
                if (piece.size() > MaxDroppedPiece)
                    pieces.push_back(std::move(piece));
        description_ = std::move(pieces);
    }
    const int count = static_cast<int>(description_.size());
    // Switched on and built before ShowPage, which sets the value only on an active indicator.
    if (pageIndicatorContainer)
        pageIndicatorContainer->SetActive(count > 1);
    if (count > 1 && pageIndicator)
        pageIndicator->Build(0, count);
    ShowPage(0);
    if (pageIndicatorContainer)
        if (const Ref<RectTransform> rect = pageIndicatorContainer->GetComponent<RectTransform>())
            RectTransform::RebuildNow(*rect);
}

void GenericDescriptionPanel::ShowPage(int index) {
    currPage_ = index;
    const int count = static_cast<int>(description_.size());
    if (pagesLabel) {
        const FormatArgument arguments[] = {index + 1, count};
        pagesLabel->SetText(FormatString(PagesFormat, arguments));
    }
    // With no pages, index 0 is already out of range and the text is cleared.
    if (descriptionText)
        descriptionText->SetText(index >= 0 && index < count ? description_[index] : std::string());
    if (pageIndicator && pageIndicator->GetObject().IsActive())
        pageIndicator->SetValue(index);
}

void GenericDescriptionPanel::OnNextPage(const ActionContext&) {
    // Without pages (the empty item, menu entries without a description) there is nothing to turn to.
    if (!IsActiveAndEnabled() || description_.empty())
        return;
    // Wraps around: with three pages, index 2 leads to 3 % 3 = 0. The check for empty pages above
    // also keeps the divisor from being zero.
    ShowPage((currPage_ + 1) % static_cast<int>(description_.size()));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// Only authored settings are listed; the item, its pages and the current page are run-time state.
VELMORA_TYPE(GenericDescriptionPanel, MonoBehaviour) {
    type.Field("showSelection", &GenericDescriptionPanel::showSelection);
    type.Field("nameLabel", &GenericDescriptionPanel::nameLabel);
    type.Field("descriptionText", &GenericDescriptionPanel::descriptionText);
    type.Field("labelSet", &GenericDescriptionPanel::labelSet);
    type.Field("pageIndicatorContainer", &GenericDescriptionPanel::pageIndicatorContainer);
    type.Field("pageIndicator", &GenericDescriptionPanel::pageIndicator);
    type.Field("pagesLabel", &GenericDescriptionPanel::pagesLabel);
    type.Field("pageInput", &GenericDescriptionPanel::pageInput);
    type.Field("splitParagraphs", &GenericDescriptionPanel::splitParagraphs);
    type.Field("customSplit", &GenericDescriptionPanel::customSplit);
    type.Method("ShowEmpty", &GenericDescriptionPanel::ShowEmpty);
}

} // namespace Velmora
