/*
 * Exercises the record of a playthrough's map: visited scenes and areas, the current area id,
 * quest pins and fast travel stations. A progress object is built from a setup that carries two
 * blackboard variables, and it reports through them as well as through its own getters. Save data
 * is taken from one object and loaded into a fresh one to show what survives. The last test leaves
 * the hand-built objects and goes through the session's own map.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Storage/SaveStorage.h"
#include "VelmoraGame/MapProgress/FastTravelInfoGraph.h"
#include "VelmoraGame/MapProgress/RefreshMapAreaIDTrigger.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

using namespace Game;

namespace {

// The variables are registered by member initializers, which run after the GameTest base is
// constructed and before the test body. MakeSetup puts the same two into every setup, so a test
// with two progress objects sees both write to one flag and one counter.
struct VelmoraMapProgressTest : GameTest {
    Common::FlagVariable* allVisited = AddAsset<Common::FlagVariable>(
        "blackboard/probe-all-visited", R"({"type": "FlagVariable", "_id": "probe-all-visited", "scope": "Game"})");
    Common::IntegerVariable* stations = AddAsset<Common::IntegerVariable>(
        "blackboard/probe-stations", R"({"type": "IntegerVariable", "_id": "probe-stations", "scope": "Game"})");

    // Takes only the inside of the "nodes" object; the braces are added here. The asset path is
    // fixed, so a test that needs another graph registers it under a path of its own.
    FastTravelInfoGraph* Stations(const std::string& nodes) {
        return AddAsset<FastTravelInfoGraph>("graphs/probe-stations",
                                             R"({"type": "FastTravelInfoGraph", "nodes": {)" + nodes + "}}");
    }
    // Without a graph the progress has no stations, yet scenes can still be unlocked for travel by
    // name.
    VelmoraMapProgress::Setup MakeSetup(std::vector<VelmoraMapProgress::Setup::AreaSetup> areas,
                                        FastTravelInfoGraph* graph = nullptr) {
        return {graph, allVisited, stations, std::move(areas)};
    }
};

TEST_F(VelmoraMapProgressTest, AllAreasAreVisitedOnceEachHasOneSceneEntered) {
    VelmoraMapProgress progress(MakeSetup({{"A", {"a1", "a2"}}, {"B", {"b1"}}}));
    // One scene is enough for an area: A counts as visited through a1 although a2 is never
    // entered, so b1 completes the set.
    progress.OnSceneVisited("a1", true);
    EXPECT_FALSE(progress.VisitedAllAreas());
    EXPECT_FALSE(allVisited->IsUp());
    progress.OnSceneVisited("b1", true);
    EXPECT_TRUE(progress.VisitedAllAreas());
    EXPECT_EQ(allVisited->Value(), 1);

    // With no areas there is nothing left to visit, so the answer is true from the start. An area
    // without scenes can never have one entered, so it keeps the answer false.
    const std::vector<std::pair<std::vector<VelmoraMapProgress::Setup::AreaSetup>, bool>> fresh = {
        {{}, true}, {{{"empty", {}}}, false}};
    for (const auto& [areas, visited] : fresh)
        EXPECT_EQ(VelmoraMapProgress(MakeSetup(areas)).VisitedAllAreas(), visited);
}

TEST_F(VelmoraMapProgressTest, EnteringAgainClearsTheAreaIdWithoutCheckingAgain) {
    VelmoraMapProgress progress(MakeSetup({{"A", {"a1"}}}));
    EXPECT_EQ(progress.SceneAreaId(), std::nullopt);
    progress.OnSceneVisited("a1", true);
    progress.SetSceneAreaId("a1-cellar");
    // Lowering the flag by hand makes a repeated check visible, because that check would raise it
    // again.
    allVisited->ForceValueTo(false);
    progress.OnSceneVisited("a1", true);
    // The id has three states: no value before any scene is entered, the id set by hand, and an
    // empty string after an entry.
    EXPECT_EQ(progress.SceneAreaId(), "");
    EXPECT_FALSE(allVisited->IsUp()) << "no second check for a known scene";
}

TEST_F(VelmoraMapProgressTest, PinsMoveHideAndStayHiddenThroughASave) {
    VelmoraMapProgress progress(MakeSetup({}));
    progress.SetQuestPin("q1", "village", false, true);
    // A second pin for the same quest replaces the first one whole, flags included: q1 ends as a
    // side pin at the forest, not a start pin at the village.
    progress.SetQuestPin("q1", "forest", true, false);
    progress.SetQuestPin("q2", "shrine", false, false);
    // A pin with an empty placement is kept but not listed as active.
    progress.SetQuestPin("q3", "", false, false);
    using Pins = std::vector<std::pair<std::string, VelmoraMapProgress::QuestPin>>;
    EXPECT_EQ(progress.ActiveQuestPinIds(), (Pins{{"q1", {"forest", true, false}}, {"q2", {"shrine", false, false}}}));

    progress.CancelPinsOfQuest("q2");
    const VelmoraMapProgress::SaveData saved = progress.GetSaveData();
    EXPECT_EQ(saved.activeQuestPinsInfo.size(), 3u) << "canceled and unplaced pins are still saved";

    VelmoraMapProgress loaded(MakeSetup({}));
    loaded.LoadSaveData(saved);
    // Setting the pin again does not bring it back, because the cancellation of q2 came along in
    // the save data.
    loaded.SetQuestPin("q2", "shrine", false, false);
    EXPECT_EQ(loaded.ActiveQuestPinIds(), (Pins{{"q1", {"forest", true, false}}}));
    loaded.DisableQuestPin("q1");
    EXPECT_TRUE(loaded.ActiveQuestPinIds().empty());
}

TEST_F(VelmoraMapProgressTest, RecordIsWrittenWithPairsAsItem1AndItem2) {
    VelmoraMapProgress progress(MakeSetup({}));
    progress.OnSceneVisited("village", false);
    progress.fastTravel().UnlockFor("village");
    progress.SetQuestPin("q1", "forest", true, false);
    // A quest that never had a pin can be canceled too, and the cancellation is recorded for
    // later.
    progress.CancelPinsOfQuest("q9");
    EXPECT_EQ(WriteValue(progress.GetSaveData()), Json::Parse(R"({
        "visitedScenes": ["village"],
        "enabledFastTravelScenes": ["village"],
        "activeQuestPinsInfo": [{"Item1": "q1", "Item2": {"placement": "forest", "isSide": true, "isStart": false}}],
        "canceledPinQuests": ["q9"]})"));

    // A record without some lists loads them empty; loading touches neither the flag nor the counter.
    stations->SetValue(7);
    VelmoraMapProgress loaded(MakeSetup({{"A", {"a1"}}}));
    // Construction can write the counter, as the station test below shows, so 7 is put back here
    // and the later check measures the load alone.
    stations->SetValue(7);
    loaded.LoadSaveData(ReadRecord<VelmoraMapProgress::SaveData>(Json::Parse(R"({"visitedScenes": ["a1"]})")));
    EXPECT_TRUE(loaded.HasVisitedScene("a1"));
    // Area A's single scene is known, yet the answer stays false: the check runs when a scene is
    // entered, not when a record is loaded.
    EXPECT_FALSE(loaded.VisitedAllAreas());
    EXPECT_EQ(stations->Value(), 7);
    EXPECT_TRUE(loaded.fastTravel().GetSaveData().empty());
}

TEST_F(VelmoraMapProgressTest, StationsThatStartUnlockedCountAndGiveATarget) {
    FastTravelInfoGraph* graph = Stations(R"(
        "village": {"type": "FastTravelSceneInfoNode", "scene": "village", "startUnlocked": true},
        "forest": {"type": "FastTravelSceneInfoNode", "scene": "forest", "unlockPrice": 80},
        "shrine": {"type": "FastTravelSceneInfoNode", "scene": "shrine", "startUnlocked": true})");
    VelmoraMapProgress progress(MakeSetup({}, graph));
    VelmoraMapProgress::FastTravel& travel = progress.fastTravel();
    // Village and shrine start unlocked and forest does not, so construction sets the counter to
    // 2. Two open stations are enough to have somewhere to travel to.
    EXPECT_EQ(stations->Value(), 2);
    EXPECT_TRUE(travel.HasTarget());
    EXPECT_EQ(travel.GetSceneInfo("forest").UnlockPrice(), 80);
    EXPECT_FALSE(travel.GetSceneInfo("forest").IsUnlocked());
    EXPECT_EQ(travel.GetAllSceneInfos().size(), 3u);

    std::vector<std::string> heard;
    travel.AnyFastTravelUnlocked.Subscribe(&owner, [&](const std::string& scene) { heard.push_back(scene); });
    travel.UnlockFor("forest");
    // The repeated unlock is announced again but not counted again: two events are heard while the
    // counter goes from 2 to 3. Listeners must therefore cope with hearing the same scene twice.
    travel.UnlockFor("forest");
    EXPECT_EQ(heard, (std::vector<std::string>{"forest", "forest"}));
    EXPECT_EQ(stations->Value(), 3);

    // The expected error is declared before the lookup that logs it. An unknown scene both logs
    // and throws.
    ExpectError("No Fast Travel Info Entry for cave. Verify the Fast Travel Info Graph");
    EXPECT_THROW(travel.GetSceneInfo("cave"), MissingKeyError);
    travel.UnlockFor("cave");
    EXPECT_TRUE(travel.IsSceneUnlocked("cave")) << "a scene without a station unlocks all the same";
}

TEST_F(VelmoraMapProgressTest, OneStartUnlockedStationHasNoTargetAndRepeatsAreRefused) {
    VelmoraMapProgress one(MakeSetup({}, Stations(R"(
        "village": {"type": "FastTravelSceneInfoNode", "scene": "village", "startUnlocked": true})")));
    // The only open station is no destination by itself, so a count of 1 gives no target.
    EXPECT_FALSE(one.fastTravel().HasTarget());
    EXPECT_EQ(stations->Value(), 1);

    FastTravelInfoGraph* twice = AddAsset<FastTravelInfoGraph>("graphs/probe-twice", R"({"type": "FastTravelInfoGraph",
        "nodes": {"a": {"type": "FastTravelSceneInfoNode", "scene": "village"},
                  "b": {"type": "FastTravelSceneInfoNode", "scene": "village"}}})");
    // The node keys a and b differ, but stations are identified by scene, so the second village
    // makes construction throw.
    EXPECT_THROW(VelmoraMapProgress(MakeSetup({}, twice)), ArgumentError);
}

TEST_F(VelmoraMapProgressTest, AnAreaTriggerPointsTheSessionMapAtItsSpot) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    const Ref<RefreshMapAreaIDTrigger> trigger = Spawn<RefreshMapAreaIDTrigger>(
        R"({"name": "Cellar door", "components": {"RefreshMapAreaIDTrigger": {"id": "cellar"}}})");
    Step();
    trigger->Fire();
    // The trigger is given no progress object. It reaches the one held by the game state manager,
    // so the result is read there.
    EXPECT_EQ(VelmoraGameStateManager::Instance()->MapProgress().SceneAreaId(), "cellar");
}

} // namespace
} // namespace Velmora
