/*
 * Plays single fights, written as JSON wave lists, from their start to a win, a loss or a disband.
 * A test loads a fight, takes a Step so that the scene can start, calls TryRun on the encounter
 * and then moves time on or defeats the enemies in play. Where events are compared, recording
 * begins before that Step so that none is missed. Results are read in three places that must
 * agree: the encounter with its wave commands, the player's active encounter, and the state kept
 * on the blackboard, which outlives the run.
 */
#include "EncounterScene.h"

#include "Engine/Animation/Timeline.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"

#include "Common/Dialogue/DialogueCharacter.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

// Holds the "waves" member alone, not a whole object, so a test can append further fields after
// it. The enemy counts differ, one in the first wave and two in the second, so the number of
// current enemies tells which wave is in play.
constexpr const char* TwoWaves = R"("waves": [
    {"spawns": [{"spawnPoint": {"id": 0}, "enemy": {"id": 0}}]},
    {"spawns": [{"spawnPoint": {"id": 1}, "enemy": {"id": 0}, "enemyCount": 2}]}])";

} // namespace

using EncounterTest = EncounterSceneTest;

TEST_F(EncounterTest, AWonFightRunsItsWavesInTurnRaisesItsEventsInOrderAndRecordsTheWin) {
    LoadFight(TwoWaves);
    RecordEvents();
    Step();
    encounter->TryRun();
    EXPECT_EQ(player->ActiveEncounter(), encounter);
    Step(3);
    ASSERT_EQ(encounter->CurrentEnemies().size(), 1u);
    // The attempt is counted when the fight starts. It is still 1 after the win below, so winning
    // must not count it a second time.
    EXPECT_EQ(StoredState().attempts, 1);
    EXPECT_FALSE(StoredState().wasDefeated);

    DefeatCurrentEnemies();
    // Read with no Step in between: once the first wave has fallen, the second one must be in play
    // by the time the helper returns.
    ASSERT_EQ(encounter->CurrentEnemies().size(), 2u);
    DefeatCurrentEnemies();
    Step(3);

    // The whole list is compared, so an extra, missing or repeated event fails as well as a wrong
    // order. The win is announced only after the ending animation, and EndingComplete closes the
    // run.
    EXPECT_EQ(events, (std::vector<std::string>{"Triggered", "CombatStarted", "WaveStarted 0", "WaveFinished 0",
                                                "WaveStarted 1", "WaveFinished 1", "EndingAnimationFinished",
                                                "HasBeenDefeated", "EndingComplete"}));
    EXPECT_TRUE(StoredState().wasDefeated);
    EXPECT_EQ(StoredState().attempts, 1);
    EXPECT_FALSE(player->ActiveEncounter());
    // The win just recorded must not turn the run that earned it into a repeat. Only a fight that
    // was already won when it was loaded reports one.
    EXPECT_FALSE(encounter->IsRepeatFight());
}

// FromPrevious counts from the spawn before it in the list, not from the one before it in time. B
// is due at 2 + 1 = 3 s, while D follows C and is due at 0.5 + 3 = 3.5 s.
TEST_F(EncounterTest, SpawnsComeAtTheirDelaysFromTheWaveStartOrFromTheSpawnBefore) {
    LoadFight(R"("waves": [{"spawns": [
        {"delayMode": "FromStart", "delay": 2},
        {"delayMode": "FromPrevious", "delay": 1},
        {"delayMode": "FromStart", "delay": 0.5},
        {"delayMode": "FromPrevious", "delay": 3}]}])");
    Step();
    const auto& groups = encounter->WaveCommands().front()->SpawnGroups();
    ASSERT_EQ(groups.size(), 4u);
    for (const auto& group : groups)
        EXPECT_FALSE(group.group->ActiveSelf()) << "prepared, inactive, before the fight";
    encounter->TryRun();
    Step();
    // Gives one sign per group in list order, so "--+-" means that only C is shown.
    const auto active = [&groups] {
        std::string shown;
        for (const auto& group : groups)
            shown += group.group->ActiveSelf() ? '+' : '-';
        return shown;
    };
    // A at 2 s, B at 3 s, C at 0.5 s, D at 3.5 s after the wave started.
    const std::vector<std::pair<double, std::string>> expected{
        {0.4, "----"}, {0.2, "--+-"}, {1.5, "+-+-"}, {1.0, "+++-"}, {0.5, "++++"}};
    // The seconds add up from case to case: the checks fall about 0.4, 0.6, 2.1, 3.1 and 3.6 s
    // into the wave. The first comes just before C is due, and each later one just after another
    // group's time.
    for (const auto& [seconds, shown] : expected) {
        Advance(seconds);
        EXPECT_EQ(active(), shown);
    }
}

TEST_F(EncounterTest, OnlyTheFirstEnemyOfASpawnWithADialogueIdSpeaksAndStaysAfterDefeat) {
    LoadFight(R"("waves": [{"spawns": [{"enemyCount": 2, "dialogueCharId": "rival"}]}])");
    Step();
    encounter->TryRun();
    Step(3);
    const std::vector<Ref<Enemy>> enemies = encounter->CurrentEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Fleeing is off for the speaker alone, which is what keeps it in the scene after its defeat.
    // The second enemy of the same spawn must still flee, so the setting may not leak to the whole
    // group.
    EXPECT_FALSE(enemies[0]->Impl().Body().fleeParameters.fleeEnabled);
    EXPECT_EQ(enemies[0]->Impl().Body().dialogueCharacter->Id(), "rival");
    EXPECT_TRUE(enemies[1]->Impl().Body().fleeParameters.fleeEnabled);
}

TEST_F(EncounterTest, ABossFightStartsAWavePerCounterHitAndDisbandsTheRestWhenTheBossFalls) {
    LoadFight(R"("boss": "/Boss", "waves": [
        {"spawns": [{"spawnPoint": {"id": 0}}]}, {"spawns": [{"spawnPoint": {"id": 1}}]},
        {"spawns": [{"spawnPoint": {"id": 1}}]}])",
              "", R"({"name": "Boss", "template": "templates/enemies/fighters/boss", "position": [8, 3]})");
    RecordEvents();
    Step();
    // The boss stands in the scene from the start and is bound to the fight by its path. It
    // belongs to none of the three listed waves and is followed through BossWave instead.
    const Ref<Enemy> boss = Scenes::Find("Boss")->GetComponent<Enemy>();
    encounter->TryRun();
    Step(3);
    const auto& commands = encounter->WaveCommands();
    EXPECT_TRUE(commands[0]->HasStarted()) << "the first wave comes with the boss";
    EXPECT_FALSE(commands[1]->HasStarted());

    // The hit count is set by hand in place of a real counter hit. One hit calls one wave: the
    // second starts, while the third still waits for another hit.
    boss->Impl().HitsTaken = 1;
    Step(2);
    EXPECT_TRUE(commands[1]->HasStarted());
    EXPECT_FALSE(commands[2]->HasStarted());

    // Taken before the boss falls, since the disband defeats these helpers and a list of the
    // living would no longer name them.
    const std::vector<Ref<Enemy>> helpers = commands[1]->AliveEnemies();
    boss->Defeat();
    Step(4);
    EXPECT_FALSE(commands[2]->WaveRoot()->ActiveSelf()) << "a fallen boss calls no more waves";
    EXPECT_TRUE(commands[0]->HasFinished());
    EXPECT_TRUE(commands[1]->HasFinished());
    for (const Ref<Enemy>& helper : helpers)
        EXPECT_TRUE(helper->WasDefeated());
    EXPECT_TRUE(encounter->BossWave()->HasFinished());
    // Two waves and the boss's own wave all finish around the same moment, yet the ending may run
    // only once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "EndingComplete"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "WaveStarted 2"), 0);
}

TEST_F(EncounterTest, TheFirstAttemptPlaysItsCutsceneAndLaterOnesTheRepeatOneHoldingTheFightMeanwhile) {
    // The timeline has no tracks because only its length counts: one second for which the fight
    // must be held.
    AddAsset<TimelineAsset>("test/cutscene", R"({"type": "TimelineAsset", "duration": 1, "tracks": []})");
    constexpr const char* Cutscenes =
        R"({"name": "First", "components": {"TimelinePlayer": {"timeline": "test/cutscene"},
            "EncounterTimelineDialogue": {}}},
        {"name": "Again", "components": {"TimelinePlayer": {"timeline": "test/cutscene"}, "EncounterTimelineDialogue": {}}})";
    // A first attempt plays the first cutscene, and a later one plays the repeat cutscene if there
    // is one. In the third case there is none, so nothing plays and the fight starts at once
    // instead of falling back to the first cutscene.
    const struct {
        int attemptsBefore;
        bool withRepeat;
        const char* played;
    } cases[] = {{0, true, "First"}, {1, true, "Again"}, {1, false, nullptr}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.attemptsBefore << (test.withRepeat ? " with" : " without"));
        // Stored before the fight is loaded, so that the encounter starts with these earlier
        // attempts already on record.
        Common::BlackboardManager::Instance()->SetValue("test-fight", Encounter::State{false, test.attemptsBefore},
                                                        Common::BlackboardScope::Game);
        LoadFight(
            fmt::format(
                R"({}, "hasTimelineDialogueAtStart": true, "timelineDialogue": "First:EncounterTimelineDialogue"{})",
                TwoWaves, test.withRepeat ? R"(, "repeatTimelineDialogue": "Again:EncounterTimelineDialogue")" : ""),
            Cutscenes);
        // The event list lasts over all cases. Without clearing it, a CombatStarted from an
        // earlier case would spoil the count of 1.
        events.clear();
        RecordEvents();
        Step();
        encounter->TryRun();
        Step(4);
        for (const char* name : {"First", "Again"})
            EXPECT_EQ(
                Scenes::Find(std::string("Fight/") + name)->GetComponent<EncounterTimelineDialogue>()->IsPlaying(),
                test.played && std::string(test.played) == name)
                << name;
        const bool started = std::ranges::count(events, "CombatStarted") == 1;
        EXPECT_EQ(started, !test.played) << "the fight waits for its cutscene";
        EXPECT_EQ(player->HasControl(), !test.played);
        // Outlasts the one-second cutscene. The case without a cutscene has started already, so
        // the count of 1 also proves that it does not start again.
        Advance(1.5);
        EXPECT_EQ(std::ranges::count(events, "CombatStarted"), 1);
        EXPECT_TRUE(player->HasControl());
        EXPECT_EQ(encounter->CurrentEnemies().size(), 1u);
    }
}

TEST_F(EncounterTest, AnEncounterCannotStartWhileAnotherIsActiveAndCanLater) {
    LoadFight(TwoWaves, "", R"({"name": "Other", "components": {"GuidObject": {"objID": "test-other"},
        "Encounter": {"skipEndingAnimation": true}}})");
    const Ref<Encounter> other = Scenes::Find("Other")->GetComponent<Encounter>();
    Step();
    other->TryRun();
    encounter->TryRun();
    // A refused TryRun leaves no mark on the encounter, which is why the same call can succeed
    // once the other fight has let go of the player.
    EXPECT_FALSE(encounter->HasRun());
    EXPECT_EQ(player->ActiveEncounter(), other);
    Step(6);
    EXPECT_FALSE(player->ActiveEncounter()) << "a fight without waves goes straight to its end";
    encounter->TryRun();
    EXPECT_TRUE(encounter->HasRun());
}

TEST_F(EncounterTest, AWonFightThatDoesNotComeBackSwitchesItselfOffAtStart) {
    // The stored state says won, after two attempts. Together with respawnsAfterDefeat being
    // false, this is what makes the encounter deactivate its object on start.
    Common::BlackboardManager::Instance()->SetValue("test-fight", Encounter::State{true, 2},
                                                    Common::BlackboardScope::Game);
    LoadFight(std::string(TwoWaves) + R"(, "respawnsAfterDefeat": false)");
    Step();
    EXPECT_TRUE(encounter->IsRepeatFight());
    EXPECT_FALSE(encounter->GetObject().ActiveSelf());
    // Being switched off must also hold against a direct call, not just against triggers that no
    // longer fire.
    encounter->TryRun();
    EXPECT_FALSE(encounter->HasRun());
    EXPECT_FALSE(player->ActiveEncounter());
}

TEST_F(EncounterTest, ADeathInTheFightFailsItAndKeepsTheRecordUnwon) {
    LoadFight(TwoWaves);
    RecordEvents();
    Step();
    encounter->TryRun();
    Step(3);
    player->Body()->health->TakeDamage(100);
    Step(3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Failed"), 1);
    EXPECT_FALSE(StoredState().wasDefeated);
    // The attempt stays counted although it was lost, so the next try is a later attempt and may
    // play the repeat cutscene.
    EXPECT_EQ(StoredState().attempts, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "EndingComplete"), 0);
}

// Two enemies come at once and one more after 3 s. With the first two defeated, nobody is alive
// but the wave is not over, because finishing needs both no living enemy and no pending spawn. A
// disband drops the pending spawn, so the wave ends without it.
TEST_F(EncounterTest, AWaveWaitsForItsPendingSpawnsAndADisbandEndsItWithoutThem) {
    for (const bool disband : {false, true}) {
        SCOPED_TRACE(disband);
        LoadFight(R"("waves": [{"spawns": [{"enemyCount": 2}, {"delayMode": "FromStart", "delay": 3}]}])");
        Step();
        encounter->TryRun();
        Step(3);
        const std::shared_ptr<EncounterWaveCommand> wave = encounter->WaveCommands().front();
        EXPECT_EQ(wave->AliveEnemyCount(), 2);
        DefeatCurrentEnemies();
        EXPECT_EQ(wave->AliveEnemyCount(), 0);
        EXPECT_FALSE(wave->HasFinished()) << "a spawn is still to come";
        if (disband)
            wave->Disband();
        // Goes past the 3 s delay in both runs, so the disbanded wave is checked at a time when
        // its last spawn would have come.
        Advance(3.5);
        EXPECT_EQ(wave->AliveEnemyCount(), disband ? 0 : 1);
        EXPECT_EQ(wave->HasFinished(), disband);
        EXPECT_EQ(wave->SpawnGroups()[1].group->ActiveSelf(), !disband) << "a disbanded wave spawns no more";
        if (!disband) {
            DefeatCurrentEnemies();
            EXPECT_TRUE(wave->HasFinished());
        }
    }
}

} // namespace Velmora::Game
