#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Velmora {
class Text;
namespace Common {
class PageIndicator;
}
} // namespace Velmora

namespace Velmora::Game {

/// A text label that shows a long text one page at a time, with page marks. A text splits into pages at each "--".
class PageSplitText : public MonoBehaviour {
public:
    static constexpr const char* PageSeparator = "--";

    Ref<Text> text;
    Ref<Common::PageIndicator> pageIndicator;

    /// Stores the text, splits it into pages, rebuilds the marks and shows the first page.
    void SetText(const std::string& newText);
    /// The same with ready pages; the full text is the pages joined by line breaks.
    void SetText(std::vector<std::string> newPages);
    void ShowPage(int index);

    const std::string& FullText() const { return fullText_; }
    const std::vector<std::string>& Pages() const { return pages_; }
    int CurrentPage() const { return currentPage_; }

private:
    VELMORA_DESCRIBED;

    void Rebuild();

    std::string fullText_;
    std::vector<std::string> pages_;
    int currentPage_ = 0;
};

} // namespace Velmora::Game
