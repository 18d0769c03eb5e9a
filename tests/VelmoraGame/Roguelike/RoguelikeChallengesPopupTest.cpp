/*
 * Exercises the popup in which the player picks a trial tier, from what it draws to what it leaves
 * in the challenge status. The fixture starts a session, Won writes the record that decides which
 * tiers are open, and Open spawns the popup and gathers its answers in results. Spinner positions
 * run one ahead of tier indices, because position 0 means no trial. The last test goes through the
 * trigger, which spawns the popup itself, so the test has to find it in the scene.
 */
#include "RoguelikeSessionTest.h"

#include "Common/UI/Items/GenericDescriptionPanel.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Roguelike/RoguelikeChallengesPopup.h"

#include <optional>

namespace Velmora::Game {
namespace {

struct RoguelikeChallengesPopupTest : RoguelikeSessionTest {
    RoguelikeChallengesPopupTest() { StartRoguelikeSession(); }

    Ref<RoguelikeChallengesPopup> Open() {
        popup = Common::Popup::Spawn<RoguelikeChallengesPopup>(true);
        // The callback is attached before the first Step, and it appends, so a test that opens the
        // popup twice finds both answers in order.
        popup->OnResult = {&owner, [this](RoguelikeChallengesPopup::Result result) { results.push_back(result); }};
        Step();
        return popup;
    }
    // Loading sets the record directly, so a test can start from any tier without playing up to
    // it; the active tier goes back to -1, none.
    void Won(int tier) { Challenges().LoadSaveData({.activeTier = -1, .maxDefeatedTier = tier}); }

    Ref<RoguelikeChallengesPopup> popup;
    std::vector<RoguelikeChallengesPopup::Result> results;
};

TEST_F(RoguelikeChallengesPopupTest, OffersTheWonTiersAndTheNextOneWithAMarkOnEverySlotWon) {
    const struct {
        int maxDefeated;
        std::vector<std::string> labels;
        int marks;
    } cases[] = {
        {-2, {"No trial"}, 0},
        {-1, {"No trial", "Level 1"}, 1},
        {1, {"No trial", "Level 1", "Level 2", "Level 3"}, 3},
        {5, {"No trial", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"}, 7},
    };
    for (const auto& test : cases) {
        Won(test.maxDefeated);
        // The log still holds the lines of earlier rounds, so this popup's marks are the
        // difference. A record of 1 gives 3 marks: no trial, Level 1 and Level 2.
        const int marksBefore = Logged("Spawned checkmark at index");
        Open();
        EXPECT_EQ(popup->spinner->labels, test.labels) << test.maxDefeated;
        EXPECT_EQ(Logged("Spawned checkmark at index") - marksBefore, test.marks) << test.maxDefeated;
        const Common::DiscreteBar& bar = *popup->bar->bar;
        ASSERT_EQ(bar.Max(), 6) << "one segment a tier";
        // Number of open segments: a record of 1 opens tiers 0 to 2, leaving 3 of 6 locked, and a
        // record of -2 opens none. The cap at 5 keeps a full record from counting a seventh tier.
        const int open = std::min(test.maxDefeated + 1, 5) + 1;
        int locked = 0;
        for (const Ref<UiImage>& segment : bar.Elements())
            locked += segment->sprite == bar.lockedSprite ? 1 : 0;
        EXPECT_EQ(locked, 6 - open) << "the tiers past the next one are locked; " << test.maxDefeated;
        popup->Close();
        Step();
    }
}

TEST_F(RoguelikeChallengesPopupTest, StepsChooseTheTierAtOnceAndOnlyAConfirmKeepsIt) {
    Won(0);
    Open();
    EXPECT_EQ(popup->spinner->currentIndex, 0) << "starts on the active tier, none";
    EXPECT_EQ(popup->DescriptionPanel->nameLabel->GetText(), "No Trial") << "the base tier is described";
    // Position 2 is tier 1, drawn by segment 1 of the bar. The status changes before any Step or
    // confirm, so a cancel has to put the earlier tier back.
    popup->spinner->Set(2);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), 1);
    EXPECT_EQ(popup->DescriptionPanel->nameLabel->GetText(), "Trial of the Stone");
    EXPECT_EQ(popup->bar->bar->Elements()[1]->sprite, popup->bar->bar->filledSprite);
    popup->Close();
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Accepted);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), -1) << "a cancel leaves no trial chosen";

    Open();
    popup->spinner->Set(1);
    popup->Confirm();
    Step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].Accepted);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), 0);
}

TEST_F(RoguelikeChallengesPopupTest, TheTriggerCallsBackOnACancelAndStartsTheRunOnAConfirm) {
    Won(-1);
    RoguelikeChallengesPopupTrigger trigger;
    Common::CallbackContext context({}, {});
    int calledBack = 0;
    trigger.Fire(context, {&owner, [&] { ++calledBack; }});
    Step();
    Ref<RoguelikeChallengesPopup> shown = Scenes::FindFirst<RoguelikeChallengesPopup>();
    ASSERT_TRUE(shown);
    shown->Close();
    Step();
    EXPECT_EQ(calledBack, 1);

    trigger.Fire(context, {&owner, [&] { ++calledBack; }});
    Step();
    shown = Scenes::FindFirst<RoguelikeChallengesPopup>();
    ASSERT_TRUE(shown);
    shown->spinner->Set(1);
    shown->Confirm();
    Advance(3);
    EXPECT_EQ(calledBack, 1) << "an accepted tier starts a run instead";
    const RoguelikeProgressionStatus& progression = RoguelikeRunner::Instance()->ProgressionStatus();
    ASSERT_TRUE(progression.ActiveRoom());
    EXPECT_EQ(progression.LastEnteredFloorIndex(), 0);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), 0);
}

} // namespace
} // namespace Velmora::Game
