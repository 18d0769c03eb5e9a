/*
 * Checks how a text is cut into pages and how those pages are shown, flipped and reset. Split is
 * tested alone on plain strings; the other tests spawn a paged label from JSON, fill it through
 * SetText and read back the visible text and the number of dots. Flips come either from direct
 * OnNextPage calls or from a simulated key, which also shows which labels are listening.
 */
#include "Engine/UI/UiTest.h"

#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/UI/PageSplitText.h"

namespace Velmora {

using namespace Game;

namespace {

/// A paged label with dots and a dots holder, flipping on the description key ("c").
constexpr const char* Paged = R"({"name": "Lore", "components": {"RectTransform": {}, "Text": {},
    "PageSplitText": {"targetText": ".", "PageIndicator": "Dots", "pageIndicatorToggle": "Dots",
        "nextPageAction": "input/VelmoraInput#UI/Menu_Description_Next"}},
    "children": [{"name": "Dots", "components": {"RectTransform": {},
        "PageIndicator": {"elementTemplate": "ui/kit/segment"}}}]})";

class PageSplitTextTest : public UiTest {
protected:
    // Two calls give two labels that have their own dots but listen to the same input action.
    Ref<PageSplitText> MakePaged() { return Spawn<PageSplitText>(Paged, canvasObject); }
    static std::string Shown(const Ref<PageSplitText>& paged) { return paged->targetText->GetText(); }
    static int Dots(const Ref<PageSplitText>& paged) { return paged->PageIndicator->Max(); }
    // Goes through the input action, unlike a direct OnNextPage call, so it can reach more than
    // one label at once.
    void PressNext() {
        Input::Key("c", true);
        Step();
        Input::Key("c", false);
        Step();
    }
};

TEST_F(PageSplitTextTest, EachNonEmptyLineIsAPageAndALineOfBlanksAnEmptyOne) {
    // A line with no characters is dropped, while one holding only spaces becomes an empty page.
    // Pages are trimmed, and a line with just a carriage return counts as having no characters, so
    // the third case gives two pages. A text made of nothing but blanks gives no pages at all.
    const struct {
        std::string text;
        std::vector<std::string> pages;
    } cases[] = {
        {"A\n\nB\nC", {"A", "B", "C"}},
        {"A\n   \nB", {"A", "", "B"}},
        {"  one \r\n\r\ntwo\r\n", {"one", "two"}},
        {" \n\t", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageSplitText::Split(c.text), c.pages) << c.text;
}

TEST_F(PageSplitTextTest, TheNextPageLoopsOrStaysOnTheLastAndTheDotsShowOnlyForSeveralPages) {
    const Ref<PageSplitText> paged = MakePaged();
    for (const bool loop : {true, false}) {
        paged->loopPages = loop;
        paged->SetText("A\nB\nC");
        EXPECT_EQ(Dots(paged), 3);
        EXPECT_TRUE(paged->pageIndicatorToggle->ActiveSelf());
        // Two flips go from A through B to C; the third tells the modes apart, wrapping to A or
        // staying on C.
        paged->OnNextPage();
        paged->OnNextPage();
        EXPECT_EQ(Shown(paged), "C");
        paged->OnNextPage();
        EXPECT_EQ(Shown(paged), loop ? "A" : "C") << loop;
    }
    paged->SetText("Only");
    EXPECT_FALSE(paged->pageIndicatorToggle->ActiveSelf());
    paged->SetText("");
    EXPECT_EQ(Shown(paged), "");
    // With no pages there is nothing to step to or wrap round to, so the flip must leave the label
    // empty.
    paged->OnNextPage();
    EXPECT_EQ(Shown(paged), "");
}

TEST_F(PageSplitTextTest, GivenPagesStayAsGivenWhenTheTextIsShownAgain) {
    const Ref<PageSplitText> paged = MakePaged();
    // The first page contains a line break on purpose. The pages are joined by line breaks into
    // fullText, so splitting that again would give three pages instead of the two given.
    paged->SetText(std::vector<std::string>{"first line\nsecond line", "last"});
    EXPECT_EQ(paged->fullText, "first line\nsecond line\nlast");
    EXPECT_EQ(Dots(paged), 2);
    // Switching the object off and on makes the label show its text again, the moment at which
    // given pages could be lost to a new split.
    paged->GetObject().SetActive(false);
    paged->GetObject().SetActive(true);
    EXPECT_EQ(paged->Pages(), (std::vector<std::string>{"first line\nsecond line", "last"}));
    EXPECT_EQ(Shown(paged), "first line\nsecond line");
    paged->SetText("one\ntwo\nthree");
    paged->GetObject().SetActive(false);
    paged->GetObject().SetActive(true);
    EXPECT_EQ(paged->Pages().size(), 3u) << "a text is split again";
}

TEST_F(PageSplitTextTest, HidingOneTextLeavesTheSharedNextPageInputToTheOther) {
    const Ref<PageSplitText> shown = MakePaged();
    const Ref<PageSplitText> hidden = MakePaged();
    shown->SetText("A\nB");
    hidden->SetText("X\nY");
    Step();
    // If hiding this label switched off the action that both use, the press below would not reach
    // the other one and it would stay on "A".
    hidden->GetObject().SetActive(false);
    PressNext();
    EXPECT_EQ(Shown(shown), "B");
    EXPECT_EQ(Shown(hidden), "X") << "a hidden text no longer listens";
}

TEST_F(PageSplitTextTest, ATextFlipsOnlyWhileItsElementIsSelected) {
    const Ref<SceneObject> entry = Spawn(R"({"name": "Entry", "components": {"RectTransform": {},
        "PageSplitTextToggleWithSelection": {"mode": "Manual"}}})",
                                         canvasObject);
    const Ref<PageSplitText> paged = Spawn<PageSplitText>(Paged, entry);
    const Ref<PageSplitTextToggleWithSelection> toggle = entry->GetComponent<PageSplitTextToggleWithSelection>();
    // The entry is spawned before its label exists, so the link is made here and not in the
    // entry's JSON.
    toggle->pageText = paged;
    toggle->SetSelected(false);
    paged->SetText("A\nB\nC");
    Step();
    PressNext();
    EXPECT_EQ(Shown(paged), "A") << "ignores the input while not selected";
    // The press made while deselected was dropped, not saved up: one more press shows "B", not
    // "C".
    toggle->SetSelected(true);
    PressNext();
    EXPECT_EQ(Shown(paged), "B");
    toggle->SetSelected(false);
    EXPECT_EQ(Shown(paged), "A") << "deselected, back to the first page";
}

} // namespace
} // namespace Velmora
