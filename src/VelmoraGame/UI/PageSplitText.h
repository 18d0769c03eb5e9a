#pragma once

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Velmora {
class InputAction;
class Text;
struct ActionContext;
namespace Common {
class PageIndicator;
}
} // namespace Velmora

namespace Velmora::Game {

/// A label that shows a text one page at a time, with page dots, flipping on the next-page input. Each non-empty line
/// of a text is a page; pages given as a list stay as given.
///
/// The next-page input is shared with other screens: it is enabled here and left enabled, so that hiding one paged
/// text never silences another still shown.
class PageSplitText : public MonoBehaviour {
public:
    std::string fullText;
    Ref<Text> targetText;
    InputAction* nextPageAction = nullptr;
    Ref<Common::PageIndicator> PageIndicator;
    /// Shown only while there is more than one page.
    Ref<SceneObject> pageIndicatorToggle;
    /// After the last page comes the first.
    bool loopPages = true;
    bool canFlipPages = true;

    /// Splits the text into pages, sets up the dots and shows the first page.
    void SetText(const std::string& newText);
    /// Takes the pages as they are; the full text is them joined by line feeds.
    void SetText(std::vector<std::string> newPages);
    void ShowPage(int index);
    void OnNextPage();
    void ResetToStart() { ShowPage(0); }

    const std::vector<std::string>& Pages() const { return pages_; }
    int CurrentPage() const { return currentPage_; }

    /// Each non-empty line, trimmed: a line of blanks is an empty page.
    static std::vector<std::string> Split(std::string_view text);

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
    void OnNextPageInput(const ActionContext& context);
    void SetUpIndicator();

    std::vector<std::string> pages_;
    int currentPage_ = 0;
    /// Pages given as a list are kept at the next enable rather than split again from the joined text.
    bool pagesGiven_ = false;
};

/// Lets a paged text flip only while its element is selected, and takes it back to the first page when deselected.
class PageSplitTextToggleWithSelection : public Common::SelectionEffect {
public:
    /// The first one below, inactive ones included, when not set.
    Ref<PageSplitText> pageText;

protected:
    void OnApply(bool selected) override;
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
