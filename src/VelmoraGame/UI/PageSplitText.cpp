/*
 * Cuts a text into pages at its line feeds and puts one page at a time into a text widget, keeping
 * a page-dot widget in step. Both SetText overloads fill the same page list and end on page 0, and
 * enabling rebuilds that list from the full text unless the pages came as a list. The input event
 * runs through OnNextPage into ShowPage. The selection companion blocks flipping by clearing
 * canFlipPages, a flag that a direct ShowPage call does not consult.
 */
#include "VelmoraGame/UI/PageSplitText.h"

#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Text.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";

std::string Trimmed(std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(Blanks);
    // Without this return, a blank piece would make substr start at npos, which throws.
    if (first == std::string_view::npos)
        return {};
    return std::string(piece.substr(first, piece.find_last_not_of(Blanks) - first + 1));
}

} // namespace

std::vector<std::string> PageSplitText::Split(std::string_view text) {
    std::vector<std::string> pages;
    // A text of blanks alone gives no pages at all, whereas a blank line among others gives an
    // empty page: "a\n \nb" makes three pages, "a\n\nb" two.
    if (text.find_first_not_of(Blanks) == std::string_view::npos)
        return pages;
    std::size_t from = 0;
    while (from <= text.size()) {
        // The last line has no line feed, so find returns npos and min turns it into the text's
        // size; from then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string_view line = text.substr(from, end - from);
        // The carriage return of a CRLF ending goes before the empty test; otherwise an empty line
        // would pass it and become an empty page.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            pages.push_back(Trimmed(line));
        from = end + 1;
    }
    return pages;
}

void PageSplitText::OnEnable() {
    if (nextPageAction) {
        nextPageAction->performed.Subscribe(this, &PageSplitText::OnNextPageInput);
        nextPageAction->Enable();
    }
    if (!pagesGiven_)
        pages_ = Split(fullText);
    ShowPage(0);
}

void PageSplitText::OnDisable() {
    if (nextPageAction)
        nextPageAction->performed.Unsubscribe(this, &PageSplitText::OnNextPageInput);
}

void PageSplitText::SetText(const std::string& newText) {
    fullText = newText;
    pagesGiven_ = false;
    pages_ = Split(fullText);
    SetUpIndicator();
    ShowPage(0);
}

void PageSplitText::SetText(std::vector<std::string> newPages) {
    fullText.clear();
    // The joined text must be built before the list is moved from below.
    for (std::size_t i = 0; i < newPages.size(); ++i)
        fullText += (i > 0 ? "\n" : "") + newPages[i];
    pages_ = std::move(newPages);
    pagesGiven_ = true;
    if (PageIndicator)
        PageIndicator->Build(0, static_cast<int>(pages_.size()));
    ShowPage(0);
}

void PageSplitText::SetUpIndicator() {
    if (PageIndicator)
        PageIndicator->Build(0, static_cast<int>(pages_.size()));
    if (pageIndicatorToggle)
        pageIndicatorToggle->SetActive(pages_.size() > 1);
}

void PageSplitText::ShowPage(int index) {
    // With no pages the label is cleared, and currentPage_ keeps its old value.
    if (pages_.empty()) {
        if (targetText)
            targetText->SetText({});
        return;
    }
    if (!targetText)
        return;
    const int count = static_cast<int>(pages_.size());
    if (count > 1 && PageIndicator)
        PageIndicator->SetValue(index);
    // With three pages, index 7 shows page 2 and index -1 shows page 0.
    currentPage_ = std::clamp(index, 0, count - 1);
    targetText->SetText(pages_[currentPage_]);
}

void PageSplitText::OnNextPage() {
    if (!canFlipPages || pages_.empty())
        return;
    const int count = static_cast<int>(pages_.size());
    const int next = currentPage_ + 1;
    // On page 2 of three, next is 3, so the text goes back to page 0 when looping and otherwise
    // stays on page 2.
    ShowPage(next < count ? next : loopPages ? 0 : count - 1);
}

void PageSplitText::OnNextPageInput(const ActionContext& /*context*/) {
    OnNextPage();
}

void PageSplitTextToggleWithSelection::OnAwake() {
    if (!pageText)
        pageText = GetComponentInChildren<PageSplitText>(Inactive::Include);
    // Flipping starts blocked, until the element is first applied as selected.
    if (pageText)
        pageText->canFlipPages = false;
}

void PageSplitTextToggleWithSelection::OnApply(bool selected) {
    if (!pageText)
        return;
    if (!selected)
        pageText->ShowPage(0);
    pageText->canFlipPages = selected;
}

} // namespace Velmora::Game

namespace Velmora {

using Common::SelectionEffect;
using Game::PageSplitText;
using Game::PageSplitTextToggleWithSelection;

VELMORA_TYPE(PageSplitText, MonoBehaviour) {
    type.Field("fullText", &PageSplitText::fullText);
    type.Field("targetText", &PageSplitText::targetText);
    type.Field("nextPageAction", &PageSplitText::nextPageAction);
    type.Field("PageIndicator", &PageSplitText::PageIndicator);
    type.Field("pageIndicatorToggle", &PageSplitText::pageIndicatorToggle);
    type.Field("loopPages", &PageSplitText::loopPages);
    type.Field("canFlipPages", &PageSplitText::canFlipPages);
    type.Method("ShowPage", &PageSplitText::ShowPage);
    type.Method("OnNextPage", &PageSplitText::OnNextPage);
    type.Method("ResetToStart", &PageSplitText::ResetToStart);
}

VELMORA_TYPE(PageSplitTextToggleWithSelection, SelectionEffect) {
    type.Field("pageText", &PageSplitTextToggleWithSelection::pageText);
}

} // namespace Velmora
