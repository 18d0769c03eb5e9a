#include "VelmoraGame/UI/PageSplitText.h"

#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

namespace Velmora::Game {

void PageSplitText::SetText(const std::string& newText) {
    fullText_ = newText;
    pages_.clear();
    std::size_t from = 0;
    const std::string_view separator = PageSeparator;
    for (std::size_t at = newText.find(separator); at != std::string::npos; at = newText.find(separator, from)) {
        pages_.push_back(newText.substr(from, at - from));
        from = at + separator.size();
    }
    pages_.push_back(newText.substr(from));
    Rebuild();
}

void PageSplitText::SetText(std::vector<std::string> newPages) {
    fullText_.clear();
    for (const std::string& page : newPages)
        fullText_ += (fullText_.empty() ? "" : "\n") + page;
    pages_ = std::move(newPages);
    Rebuild();
}

void PageSplitText::Rebuild() {
    if (pageIndicator) {
        pageIndicator->GetObject().SetActive(pages_.size() > 1);
        pageIndicator->Build(0, static_cast<int>(pages_.size()));
    }
    ShowPage(0);
}

void PageSplitText::ShowPage(int index) {
    currentPage_ = index;
    if (text)
        text->SetText(index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : std::string());
    if (pageIndicator && index >= 0)
        pageIndicator->SetValue(index);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(PageSplitText, MonoBehaviour) {
    type.Field("text", &PageSplitText::text);
    type.Field("pageIndicator", &PageSplitText::pageIndicator);
    type.Method("ShowPage", &PageSplitText::ShowPage);
}

} // namespace Velmora
