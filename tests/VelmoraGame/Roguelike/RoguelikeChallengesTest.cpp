/*
 * Checks the rules of the challenge status: which tiers may be chosen, when a victory raises the
 * record, and what the chosen tier switches on. Tier indices run from 0 to 5; -1 is the run
 * without a trial, and a record of -2 means that not even that run was won. Choosing a tier
 * activates it together with the lower ones, which is what the conditions, effects and flags are
 * tested against. The same status is mirrored into blackboard variables, read here through Var.
 * The preset lookup at the end needs no tier assets.
 */
#include "RoguelikeSessionTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"

namespace Velmora::Game {
namespace {

struct RoguelikeChallengesTest : RoguelikeSessionTest {
    RoguelikeChallengesTest() { StartRoguelikeSession(); }

    // Asset names count from 1 while tier indices count from 0, so index 2 loads tier-3.
    static const RoguelikeChallengeTier* Tier(int index) {
        return Content::Load<RoguelikeChallengeTier>("roguelike/tiers/tier-" + std::to_string(index + 1));
    }
    static int Var(const char* name) {
        return Content::Load<Common::IntegerVariable>(std::string("roguelike/vars/") + name)->Value();
    }
    // An ASSERT in a helper leaves just the helper: a refused tier is reported and its victory
    // skipped, but the calling test goes on.
    void WinAt(int tier) {
        ASSERT_TRUE(Challenges().TrySetActiveChallengeIndex(tier));
        Challenges().OnVictory();
    }
};

TEST_F(RoguelikeChallengesTest, TiersOpenOneAtATimeAsTheyAreWon) {
    RoguelikeChallengesStatus& status = Challenges();
    EXPECT_EQ(status.TiersCount(), 6);
    const struct {
        int maxDefeated;
        int maxAvailable;
        // The highest available tier is min(record + 1, 5), and the choices are that plus 2, since
        // index 0 and the run without a trial count too: a record of 0 gives 1 and 3.
        int choices;
    } steps[] = {{-2, -1, 1}, {-1, 0, 2}, {0, 1, 3}, {4, 5, 7}, {5, 5, 7}};
    for (const auto& step : steps) {
        // A record that can be reached from the current one is won by playing, a higher one is
        // loaded. The steps to -1, 0 and 5 are won; the step to 4 is loaded, because only tier 1
        // is available by then.
        if (step.maxDefeated > status.MaxAvailableTier())
            status.LoadSaveData({.activeTier = -1, .maxDefeatedTier = step.maxDefeated});
        else if (step.maxDefeated > status.MaxDefeatedTier())
            WinAt(step.maxDefeated);
        EXPECT_EQ(status.MaxDefeatedTier(), step.maxDefeated);
        EXPECT_EQ(status.MaxAvailableTier(), step.maxAvailable) << step.maxDefeated;
        EXPECT_EQ(status.AvailableTiersCount(), step.choices) << step.maxDefeated;
        EXPECT_EQ(Var("max-defeated-challenge"), step.maxDefeated) << "the variable mirrors the record";
        if (step.maxDefeated == 0) {
            EXPECT_FALSE(status.TrySetActiveChallengeIndex(2)) << "tier 2 needs tier 1 won";
            EXPECT_EQ(status.ActiveChallengeIndex(), 0);
        }
    }
    EXPECT_FALSE(status.TrySetActiveChallengeIndex(-2));
    EXPECT_TRUE(status.TrySetActiveChallengeIndex(-1));
    EXPECT_EQ(Var("active-challenge"), -1);
}

TEST_F(RoguelikeChallengesTest, AVictoryOnlyRaisesTheRecordAboveWhatWasWon) {
    RoguelikeChallengesStatus& status = Challenges();
    status.UnlockAllChallenges();
    EXPECT_EQ(status.MaxDefeatedTier(), 5);
    // A load may also lower the record, here from 5 to 3. Winning tier 1 then leaves it at 3,
    // while tier 4, the next one open, raises it to 4.
    status.LoadSaveData({.activeTier = 1, .maxDefeatedTier = 3});
    EXPECT_EQ(Var("active-challenge"), 1) << "a load refreshes the variables";
    EXPECT_FALSE(status.AttemptingNewTopChallenge());
    status.OnVictory();
    EXPECT_EQ(status.MaxDefeatedTier(), 3);
    ASSERT_TRUE(status.TrySetActiveChallengeIndex(4));
    EXPECT_TRUE(status.AttemptingNewTopChallenge());
    status.OnVictory();
    EXPECT_EQ(status.MaxDefeatedTier(), 4);
}

TEST_F(RoguelikeChallengesTest, ActiveTiersAreEveryTierUpToTheChosenOne) {
    RoguelikeChallengesStatus& status = Challenges();
    status.UnlockAllChallenges();
    ASSERT_TRUE(status.TrySetActiveChallengeIndex(2));
    for (int tier = 0; tier < 6; ++tier)
        EXPECT_EQ(status.IsChallengeActive(Tier(tier)), tier <= 2) << tier;
    EXPECT_FALSE(status.IsChallengeActive(status.BaseChallengeAsset())) << "the base tier is not in the list";
    EXPECT_EQ(status.TopActiveChallenge(), Tier(2));

    // The range holds while its min tier is active and its max tier is not, so max is exclusive.
    // With tiers 0 to 2 active, 1 to 3 holds and 1 to 2 does not.
    ChallengeRangeCondition range;
    range.min = Tier(1);
    range.max = Tier(3);
    EXPECT_TRUE(range.Perform());
    range.max = Tier(2);
    EXPECT_FALSE(range.Perform());
    ChallengeActiveCondition active;
    active.tier = Tier(4);
    EXPECT_FALSE(active.Perform());
    active.active = false;
    EXPECT_TRUE(active.Perform());

    ChallengeLevelRangeCondition levels;
    // The loop has to end on level 2, as the check of the top tier after it relies on that choice.
    for (const int level : {-1, 0, 1, 2}) {
        ASSERT_TRUE(status.TrySetActiveChallengeIndex(level));
        EXPECT_EQ(levels.Perform(), level <= 1) << "the defaults hold from -1 to 1, here " << level;
    }
    EXPECT_EQ(status.TopActiveChallenge(), Tier(2));
    ASSERT_TRUE(status.TrySetActiveChallengeIndex(-1));
    EXPECT_EQ(status.TopActiveChallenge(), nullptr);
    EXPECT_TRUE(status.ActiveChallenges().empty());
}

TEST_F(RoguelikeChallengesTest, PreparingARunSwitchesOnTheEffectsAndFlagsOfTheActiveTiers) {
    RoguelikeChallengesStatus& status = Challenges();
    status.UnlockAllChallenges();
    ASSERT_TRUE(status.TrySetActiveChallengeIndex(1));
    EffectRunner& effects = VelmoraGameStateManager::Instance()->Effects();
    status.OnRunPrepare(effects);
    for (int tier = 0; tier < 6; ++tier) {
        const bool on = tier <= 1;
        // With tier 1 chosen, tiers 0 and 1 are on and 2 to 5 stay off. The first flag of each
        // tier is looked at, so a tier needs at least one.
        EXPECT_EQ(Tier(tier)->flags.front()->IsUp(), on) << tier;
        for (EffectAsset* effect : Tier(tier)->effects)
            EXPECT_EQ(effects.IsActive(*effect), on) << tier;
    }
}

TEST_F(RoguelikeChallengesTest, APresetIsTheLatestStartingAtOrBelowTheLevelElseTheLowest) {
    ChallengeDependentPreset<std::string> presets;
    presets.entries = {{0, "first"}, {2, "second"}, {2, "third"}, {4, "fourth"}};
    const struct {
        int level;
        std::string expected;
    } cases[] = {{3, "second"}, {1, "first"}, {2, "second"}, {9, "fourth"}, {-1, "first"}};
    // Level 3 falls back to the entries starting at 2, and of those two the earlier one wins.
    // Level -1 lies below every start and takes the lowest entry.
    for (const auto& c : cases)
        EXPECT_EQ(*presets.FindPresetFor(c.level), c.expected) << c.level;
    EXPECT_EQ(ChallengeDependentPreset<std::string>{}.FindPresetFor(0), nullptr);
}

} // namespace
} // namespace Velmora::Game
