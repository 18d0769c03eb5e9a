/*
 * Drives ArenaProgress through fights won, lost, cancelled and retried, and through saving and
 * loading. The fixture builds flags, idols and fights as assets in a fixed order, and the tests
 * address them by index. A fight must be started before it can be won, since OnArenaFightBeat acts
 * on the active fight. Wins feed both the completion of the single fight and the flags of the
 * sets, and a save carries the completion over to another ArenaProgress.
 */
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <fmt/format.h>

namespace Velmora::Game {

/// A story session and three fights of their own idols: "one" and "two" regular, "gold" golden.
class ArenaProgressTest : public GameTest {
protected:
    // The progress is built last because it takes the finished flags and fights. Index 0 is fight
    // one, 1 is two and 2 is gold, for idols and fights alike.
    void SetUp() override {
        EnemyKindScene::StartSession();
        for (const char* flag : {"regulars", "golden", "fighting"})
            flags.push_back(AddAsset<Common::FlagVariable>(
                fmt::format("test/{}", flag),
                fmt::format(R"({{"type": "FlagVariable", "_id": "test-{}", "scope": "Game"}})", flag)));
        // The first entry spells out std::pair so that the element type can be deduced; the others
        // convert to it. Doubled braces in the JSON are fmt's escape for a single one, and a bool
        // is written as true or false, which JSON accepts.
        for (const auto& [name, golden] : {std::pair{"one", false}, {"two", false}, {"gold", true}}) {
            idols.push_back(AddAsset<KeyItem>(
                fmt::format("test/idol-{}", name),
                fmt::format(R"({{"type": "KeyItem", "_id": "idol-{}", "inventory": "Idol"}})", name)));
            fights.push_back(AddAsset<ArenaFightAsset>(
                fmt::format("test/fight-{}", name),
                fmt::format(R"({{"type": "ArenaFightAsset", "_guid": "fight-{}", "targetScene": "yard",
                    "requiredIdol": "test/idol-{}", "isGolden": {}}})",
                            name, name, golden)));
        }
        progress =
            std::make_unique<ArenaProgress>(Setup(), std::vector<const ArenaFightAsset*>(fights.begin(), fights.end()));
    }

    // The order must match the names in SetUp: flags[0] is raised for the regular fights, flags[1]
    // for the golden ones and flags[2] while a fight runs.
    ArenaProgress::Setup Setup() const { return {flags[0], flags[1], flags[2]}; }
    bool Completed(int fight) { return progress->GetFightByAsset(*fights[fight])->IsCompletedAny(); }

    std::vector<Common::FlagVariable*> flags;
    std::vector<KeyItem*> idols;
    std::vector<ArenaFightAsset*> fights;
    std::unique_ptr<ArenaProgress> progress;
};

TEST_F(ArenaProgressTest, StartsLossesWinsCancelsAndClosingTheMenuMoveTheActiveAndRetryMarkedFights) {
    // Comparing shared_ptrs compares addresses, so the table below also demands that ActiveFight
    // and RetryMarkedFight return this very object, not an equal copy.
    const auto one = progress->GetFightByAsset(*fights[0]);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::shared_ptr<ArenaProgress::ArenaFight> active, marked;
        bool fighting, completed;
    };
    // The rows form one sequence: each starts from the state the row above left, so moving or
    // dropping one changes what the later ones test. A loss or a win clears the active fight but
    // keeps the retry mark, and a cancel clears both. Closing the menu clears the mark unless a
    // fight is running.
    const std::vector<Case> cases{
        {"start", [&] { progress->OnArenaFightStart(*fights[0]); }, one, one, true, false},
        {"loss", [&] { progress->OnArenaFightLost(); }, nullptr, one, false, false},
        {"menu closed during no fight", [&] { progress->OnArenaPanelClosed(); }, nullptr, nullptr, false, false},
        {"retry", [&] { progress->OnArenaFightStart(*fights[0]); }, one, one, true, false},
        {"menu closed during the fight", [&] { progress->OnArenaPanelClosed(); }, one, one, true, false},
        {"win", [&] { progress->OnArenaFightBeat(); }, nullptr, one, false, true},
        {"start again", [&] { progress->OnArenaFightStart(*fights[0]); }, one, one, true, true},
        {"cancel", [&] { progress->OnArenaFightCanceled(); }, nullptr, nullptr, false, true},
    };
    for (const Case& step : cases) {
        step.act();
        EXPECT_EQ(progress->ActiveFight(), step.active) << step.what;
        EXPECT_EQ(progress->RetryMarkedFight(), step.marked) << step.what;
        EXPECT_EQ(flags[2]->IsUp(), step.fighting) << step.what;
        EXPECT_EQ(Completed(0), step.completed) << step.what << ": completion is never taken back";
    }
    // The last row cancelled the fight, so none is active and there is nothing to win.
    EXPECT_THROW(progress->OnArenaFightBeat(), InvalidOperationError);
}

TEST_F(ArenaProgressTest, AWinRaisesASetsFlagOnlyOnceEveryFightOfItIsWon) {
    const auto win = [this](int fight) {
        progress->OnArenaFightStart(*fights[fight]);
        progress->OnArenaFightBeat();
    };
    win(0);
    EXPECT_FALSE(flags[0]->IsUp());
    EXPECT_FALSE(flags[1]->IsUp());
    win(1);
    EXPECT_TRUE(flags[0]->IsUp());
    // Both regular fights are won by now, yet the golden flag waits for the golden fight.
    EXPECT_FALSE(flags[1]->IsUp());
    win(2);
    EXPECT_TRUE(flags[1]->IsUp());

    // Without golden fights the golden set counts as complete at the first win.
    flags[1]->Reset();
    // Fight one is the whole list here, so a single win completes both sets: one of one regular
    // and none of none golden.
    ArenaProgress regularOnly(Setup(), {fights[0]});
    regularOnly.OnArenaFightStart(*fights[0]);
    regularOnly.OnArenaFightBeat();
    EXPECT_TRUE(flags[1]->IsUp());
}

TEST_F(ArenaProgressTest, ASaveKeepsEveryFightAndALoadRestoresCompletionWithoutRefreshingTheFlags) {
    // The constructor's list did not hold this fight; its entry is made when it is started, and
    // comes after the three from SetUp.
    ArenaFightAsset* extra = AddAsset<ArenaFightAsset>(
        "test/fight-extra", R"({"type": "ArenaFightAsset", "_guid": "fight-extra", "targetScene": "yard"})");
    progress->OnArenaFightStart(*extra);
    progress->OnArenaFightBeat();
    ArenaProgress::SaveData saved = progress->GetSaveData();
    ASSERT_EQ(saved.fightProgresses.size(), 4u) << "a fight made on demand is saved like the others";
    EXPECT_EQ(saved.fightProgresses.back().arenaKey, "fight-extra");
    saved.fightProgresses.push_back({"fight-gone", true});
    // Index 1 is fight two, which nobody won here, so its completion after the load can come from
    // the save alone.
    saved.fightProgresses[1].completedKirsa = true;

    ArenaProgress loaded(Setup(), {fights.begin(), fights.end()});
    flags[0]->Reset();
    loaded.LoadSaveData(saved);
    EXPECT_TRUE(loaded.GetFightByAsset(*fights[1])->IsCompletedAny());
    EXPECT_FALSE(loaded.GetFightByAsset(*fights[0])->IsCompletedAny());
    EXPECT_FALSE(flags[0]->IsUp());
    const ArenaProgress::SaveData again = loaded.GetSaveData();
    const auto kept =
        std::ranges::find_if(again.fightProgresses, [](const auto& entry) { return entry.arenaKey == "fight-gone"; });
    ASSERT_NE(kept, again.fightProgresses.end()) << "a saved fight without its asset is kept for the next save";
    EXPECT_TRUE(kept->completedKirsa);
}

TEST_F(ArenaProgressTest, AFightIsUnlockedWhileItsIdolIsHeldAndShowsItsRewardAndCompletion) {
    VelmoraUtils::Pickup(*idols[0], 1);
    VelmoraUtils::Pickup(*idols[2], 1);
    std::vector<std::string> unlocked;
    // Fight two is the one whose idol is not held. The expected list also pins the order, which is
    // that of the constructor's list.
    for (const auto& fight : progress->GetAllFights())
        if (fight->IsUnlocked())
            unlocked.push_back(fight->progress.arenaKey);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"fight-one", "fight-gold"}));

    const auto one = progress->GetFightByAsset(*fights[0]);
    EXPECT_EQ(one->GetData("asset"), Common::DataValue(static_cast<const Asset*>(fights[0])));
    EXPECT_FALSE(fights[0]->GetData("reward_amount")) << "no reward without a currency";
}

} // namespace Velmora::Game
