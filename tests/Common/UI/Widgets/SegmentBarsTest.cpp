/*
 * Spawns discrete bars, projection bars and page indicators from JSON and checks which sprite each
 * segment ends up showing. The fixture registers a one-image template that the bars name as their
 * elementTemplate. Looks folds a bar's segments into a string, so a whole bar state compares in
 * one expectation. Each test calls Build first, which fixes the number of segments, and later
 * calls to SetValue change the looks.
 */
#include "Support/GameTest.h"

#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Velmora {

using namespace Common;

namespace {

class SegmentBarsTest : public GameTest {
protected:
    void SetUp() override { AddFile("ui/pip.json", R"({"components": {"UiImage": {}}})"); }

    /// One letter per segment: F filled, E empty, L locked, O projection ok, X projection failed, S selected,
    /// C completed, R regular; "-" for a hidden one.
    template <class Bar>
    static std::string Looks(const Bar& bar) {
        static const std::pair<const char*, char> letters[] = {{"sprites/spark", 'F'},
                                                               {"sprites/tree", 'E'},
                                                               {"sprites/lantern", 'L'},
                                                               {"sprites/grass", 'O'},
                                                               {"sprites/bank", 'X'}};
        std::string looks;
        for (const Ref<UiImage>& segment : bar.Elements()) {
            // An active segment whose sprite is not in the table keeps the '?', so a wrong sprite
            // fails the comparison instead of vanishing from the string.
            char letter = '?';
            for (const auto& [path, each] : letters)
                if (segment->sprite == Content::Load<Sprite>(path))
                    letter = each;
            // The active flag wins over the sprite: an inactive segment reads '-' whatever image
            // it holds.
            looks += segment->GetObject().ActiveSelf() ? letter : '-';
        }
        return looks;
    }
    int LiveChildren(const Component& bar) {
        // The children are counted one frame later, so the number is what remains once a rebuild
        // has settled.
        Step();
        return bar.GetObject().ChildCount();
    }
};

TEST_F(SegmentBarsTest, ADiscreteBarFillsEmptiesAndLocks) {
    const Ref<DiscreteBar> bar = Spawn<DiscreteBar>(R"({"name": "Health", "components": {"DiscreteBar": {
        "elementTemplate": "ui/pip", "filledSprite": "sprites/spark", "emptySprite": "sprites/tree",
        "lockedSprite": "sprites/lantern", "emptyBarToggle": "Empty", "clearExceptions": ["Frame"]}},
        "children": [{"name": "Frame"}, {"name": "Empty"}]})");
    // Value 2, maximum 5, 4 unlocked: segments 0 and 1 are filled, 2 and 3 empty, and the fifth is
    // locked.
    bar->Build(2, 5, 4);
    EXPECT_EQ(Looks(*bar), "FFEEL");
    EXPECT_FALSE(bar->GetObject().Find("Empty")->ActiveSelf());
    // The limits given to Build stay in force, so the last segment is still locked at value 0.
    bar->SetValue(0);
    EXPECT_EQ(Looks(*bar), "EEEEL");
    EXPECT_TRUE(bar->GetObject().Find("Empty")->ActiveSelf());

    // Without a third argument nothing is locked, and the shorter bar must not keep segments of
    // the old one.
    bar->Build(3, 3);
    EXPECT_EQ(bar->Max(), 3);
    EXPECT_EQ(Looks(*bar), "FFF");
    EXPECT_EQ(LiveChildren(*bar), 2 + 3) << "the frame and the empty toggle stay";
}

TEST_F(SegmentBarsTest, ASegmentWithoutALookIsHidden) {
    const Ref<DiscreteBar> bar = Spawn<DiscreteBar>(R"({"name": "Charges", "components": {"DiscreteBar": {
        "elementTemplate": "ui/pip", "filledSprite": "sprites/spark"}}})");
    // With no empty sprite set, the two segments above the value have nothing to show and are
    // deactivated.
    bar->Build(1, 3);
    EXPECT_EQ(Looks(*bar), "F--");
}

TEST_F(SegmentBarsTest, AProjectionShowsWhatFitsAndWhatDoesNot) {
    const Ref<ProjectionDiscreteBar> bar = Spawn<ProjectionDiscreteBar>(R"({"name": "Slots", "components": {
        "ProjectionDiscreteBar": {"elementTemplate": "ui/pip", "filledSprite": "sprites/spark",
        "emptySprite": "sprites/tree", "projectionOkSprite": "sprites/grass", "projectionFailedSprite": "sprites/bank"}}})");
    bar->Build(0, 4);
    const struct {
        int value, projection;
        const char* looks;
    } cases[] = {{2, 1, "FFOE"}, {3, 3, "FFFOXX"}, {1, 0, "FEEE"}};
    // For 3 + 3 on four segments, three are filled, one projected segment fits and the two beyond
    // the maximum show as failed, giving six letters. The last case must drop those extra segments
    // again.
    for (const auto& each : cases) {
        bar->SetValue(each.value, each.projection);
        EXPECT_EQ(Looks(*bar), each.looks) << each.value << "+" << each.projection;
    }
    EXPECT_EQ(LiveChildren(*bar), 4);
}

TEST_F(SegmentBarsTest, APageIndicatorMarksTheCurrentAndTheCompletedPages) {
    const Ref<PageIndicator> pages = Spawn<PageIndicator>(R"({"name": "Pages", "components": {"PageIndicator": {
        "elementTemplate": "ui/pip", "regularSprite": "sprites/tree", "selectedSprite": "sprites/spark",
        "completedSprite": "sprites/lantern", "showCompleted": true}}})");
    pages->Build(2, 4);
    // Looks knows sprites, not roles: here L is a completed page, F the selected one and E a
    // regular one. Page 2 is current, counted from 0.
    EXPECT_EQ(Looks(*pages), "LLFE");
    pages->showCompleted = false;
    // The flag was cleared just before, so page 0 falls back to the regular sprite although it
    // lies behind the current page.
    pages->SetValue(1);
    EXPECT_EQ(Looks(*pages), "EFEE");
}

} // namespace
} // namespace Velmora
