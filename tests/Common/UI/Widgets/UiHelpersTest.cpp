/*
 * Exercises three UI helpers: a text size driven by a variable, a layout rebuild that can repeat
 * over later frames, and a setter that fills a paged text from an item's data. The first two are
 * spawned as components and observed frame by frame. The setter is a plain object that is fired
 * directly with a displayable item built around ContentItem. In each test the visible result is
 * read from the component that was changed, not from the helper.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/Items/ItemElementParts.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Common/UI/Widgets/UiHelpers.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "VelmoraGame/UI/PageSplitText.h"

namespace Velmora {

using namespace Common;

namespace {

using UiHelpersTest = GameTest;

TEST_F(UiHelpersTest, ATextGrowsWithItsVariableFromTheFirstChangeOn) {
    const auto* bump = AddAsset<FloatVariable>("vars/text-bump", R"({"type": "FloatVariable", "_id": "text-bump",
        "scope": "System"})");
    const Ref<Text> text = Spawn<Text>(R"({"name": "Label", "components": {"Text": {"fontSize": 8},
        "TextSizeByVariableBump": {"baseSize": 10, "bumpMultiplier": 2, "bumpVariable": "vars/text-bump"}}})");
    // The base size of 10 is not applied on start: after a whole frame the label still has its own
    // size of 8.
    Step();
    EXPECT_EQ(text->fontSize, 8);
    bump->SetValue(3);
    // The size is baseSize plus value times bumpMultiplier: 10 + 3 * 2 = 16.
    EXPECT_EQ(text->fontSize, 16);
    text->GetObject().Destroy();
    Step();
    // The variable outlives the label, so a change after the destruction must not reach the dead
    // component. The test passes if this call does no harm.
    bump->SetValue(1);
}

TEST_F(UiHelpersTest, ALayoutRetriggerRebuildsNowAndOnAsManyLaterFramesAsItsRepeatsAbove1) {
    const struct {
        int repeats;
        // Both 0 and 1 mean a single rebuild inside Fire, while 3 adds three more on the frames
        // that follow.
        int laterFrames;
    } cases[] = {{1, 0}, {0, 0}, {3, 3}};
    for (const auto& each : cases) {
        const Ref<RectTransform> row = Spawn<RectTransform>(fmt::format(
            R"({{"name": "Row", "components": {{"RectTransform": {{}}, "LayoutRetrigger": {{"repeats": {}}}}}}})",
            each.repeats));
        Step();
        // A width written past the setter marks nothing dirty: only a rebuild makes it the row's size.
        const auto widen = [&row](float width) { row->sizeDelta.x = width; };
        widen(10);
        row->GetComponent<LayoutRetrigger>()->Fire();
        EXPECT_EQ(row->Size().x, 10) << "repeats " << each.repeats << ": at once";
        for (int frame = 1; frame <= 4; ++frame) {
            // Each frame writes a new width, so the measured size tells which frame rebuilt last.
            // With 3 repeats it reads 11, 12, 13 and then stays at 13 on frame 4.
            widen(10.0f + static_cast<float>(frame));
            Step();
            const float expected = 10.0f + static_cast<float>(std::min(frame, each.laterFrames));
            EXPECT_EQ(row->Size().x, expected) << "repeats " << each.repeats << ", frame " << frame;
        }
        row->GetObject().Destroy();
        Step();
    }
}

/// An item whose "content" data is whatever the test gives.
struct ContentItem : IDisplayableItem {
    DataValue content;
    std::string Name() const override { return {}; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return "none"; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return false; }
    // The key is ignored, so the setter receives this content whichever entry it asks for.
    DataValue GetData(std::string_view) const override { return content; }
};

TEST_F(UiHelpersTest, APageSetterTakesTextOrPagesAndRejectsOtherValues) {
    const Ref<Game::PageSplitText> paged = Spawn<Game::PageSplitText>(R"({"name": "Lore", "components": {
        "Text": {}, "PageSplitText": {"targetText": "."}}})");
    PageSplitTextSetter setter;
    setter.text = paged;
    const struct {
        // A single string is split at its line breaks, and so is a list with one entry. A list of
        // three entries gives three pages.
        DataValue content;
        std::vector<std::string> pages;
    } cases[] = {
        {DataValue("one\ntwo"), {"one", "two"}},
        {DataValue(std::vector<std::string>{"only\none"}), {"only", "one"}},
        {DataValue(std::vector<std::string>{"a", "b", "c"}), {"a", "b", "c"}},
    };
    auto item = std::make_shared<ContentItem>();
    for (const auto& each : cases) {
        item->content = each.content;
        // The displayable is generated anew after each change of content, so no case can see the
        // data of the one before.
        setter.Fire(LocalizedDisplayableItem::GenerateFromDefaultTable(item));
        EXPECT_EQ(paged->Pages(), each.pages) << each.content.ToText();
        // The target path "." is the object itself, so its own Text must show the first page.
        EXPECT_EQ(paged->GetComponent<Text>()->GetText(), each.pages.front());
    }
    // A number is neither text nor a list of pages, and the setter reports that by throwing.
    item->content = DataValue(3);
    EXPECT_THROW(setter.Fire(LocalizedDisplayableItem::GenerateFromDefaultTable(item)), InvalidCastError);
}

} // namespace
} // namespace Velmora
