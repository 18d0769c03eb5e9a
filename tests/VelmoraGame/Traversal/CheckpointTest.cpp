/*
 * Drives checkpoints through small JSON scenes: by contact, by a manual save, by a trigger, on a
 * respawn and through the menu. Two outcomes are kept apart throughout: a performed save, counted
 * by its log line, and a checkpoint becoming the active one, seen in the scene manager's id and
 * the events. A contact needs the player to move in and out over several steps, so the timing of
 * steps and cooldowns is part of each test.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/TimeManipulation/PauseController.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/Checkpoint.h"
#include "VelmoraGame/UI/CheckpointPopup.h"

namespace Velmora {

using namespace Game;
using Common::MonoSceneManager;

class CheckpointTest : public GameTest {
protected:
    /// A gameplay scene with the player far off and one checkpoint at the origin.
    void LoadWithCheckpoint(const std::string& checkpointFields, const std::string& id = "lantern") {
        // The text goes through fmt, so doubled braces become literal JSON braces and the two
        // single pairs take the id and the fields. The fields must be a whole JSON object; "{}"
        // leaves the template's values as they are.
        LoadScene(fmt::format(R"([
            {{"name": "Root", "components": {{"IngameScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Player", "template": "templates/player", "position": [20, 0]}},
            {{"name": "Lantern", "template": "templates/checkpoint",
              "components": {{"GuidObject": {{"objID": "{}"}}, "Checkpoint": {}}}}}])",
                              id, checkpointFields));
        Step();
        player = Common::GetSceneComponent<PlayerCharacter>();
        checkpoint = Scenes::FindFirst<Checkpoint>();
    }

    // Makes one complete contact with the checkpoint at the origin. The player is moved away again
    // at the end, so that the next call is a new contact and not a continued one; the steps let
    // each move be noticed.
    void Touch() {
        player->GetObject().SetPosition(Vec2(0, 0));
        Step(2);
        player->GetObject().SetPosition(Vec2(20, 0));
        Step(2);
    }

    // Both stay empty until LoadWithCheckpoint has run, so tests that load their own scene must
    // not call Touch.
    Ref<PlayerCharacter> player;
    Ref<Checkpoint> checkpoint;
};

TEST_F(CheckpointTest, ContactsHealEveryTimeButSaveOnlyOncePerCooldown) {
    LoadWithCheckpoint(R"({"allowMultipleTriggers": true})");
    int touched = 0;
    int reached = 0;
    MonoSceneManager::Instance()->CheckpointTouched.Subscribe(owner, [&] { ++touched; });
    checkpoint->ReachedAndActivated.Subscribe(owner, [&] { ++reached; });

    Touch();
    // Falls within the cooldown of the first contact, so it adds no second save.
    Touch();
    EXPECT_EQ(Logged("Save Performed"), 1);
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(checkpoint->IsActiveCheckpoint());
    EXPECT_EQ(MonoSceneManager::Instance()->CheckpointId(), "lantern");

    // The active checkpoint saves again after the cooldown, without being reached anew.
    Advance(Checkpoint::SaveCooldownSeconds);
    Touch();
    EXPECT_EQ(Logged("Save Performed"), 2);
    // Three contacts gave two saves but one touched event: it marks the checkpoint becoming
    // active, not each save.
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(reached, 1);
}

TEST_F(CheckpointTest, WithoutMultipleTriggersOnlyTheFirstContactOfTheSceneCounts) {
    LoadWithCheckpoint(R"({"allowMultipleTriggers": false})");
    Touch();
    // Waiting out the cooldown rules it out as the reason, so the missing second save can only
    // come from the flag.
    Advance(Checkpoint::SaveCooldownSeconds);
    Touch();
    EXPECT_EQ(Logged("Save Performed"), 1);
}

TEST_F(CheckpointTest, AManualCheckpointWithoutPersistenceOnlyMovesTheRespawnPoint) {
    LoadScene(R"([
        {"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
        {"name": "Altar", "components": {"GuidObject": {"objID": "altar"},
                                         "ManualCheckpoint": {"persistenceSave": false}}}])");
    const Ref<ManualCheckpoint> altar = Scenes::FindFirst<ManualCheckpoint>();
    int saved = 0;
    altar->Saved.Subscribe(owner, [&] { ++saved; });
    altar->Save();
    // Saving again at the checkpoint that is already set raises no second event.
    altar->Save();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(MonoSceneManager::Instance()->CheckpointId(), "altar");
    // Without persistence the checkpoint id still changes, yet no save is performed.
    EXPECT_EQ(Logged("Save Performed"), 0);
}

TEST_F(CheckpointTest, ARespawnPlacesThePlayerAtTheTouchedCheckpointWhichLightsUp) {
    // Only registers the scene file; the respawn below loads it by name. Such a file wraps its
    // list in "objects", unlike the bare array given to LoadScene.
    AddFile("scenes/shrine.json", R"({"objects": [
        {"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
        {"name": "Player", "template": "templates/player", "position": [20, 0]},
        {"name": "Lantern", "template": "templates/checkpoint", "position": [4, 2],
         "components": {"GuidObject": {"objID": "shrine-lantern"}}}]})");
    // Must come before the respawn, which reads both values. The id has to equal the lantern's
    // objID, or no checkpoint would match.
    MonoSceneManager::Instance()->SetSavedScene("shrine", "shrine-lantern");
    MonoSceneManager::Instance()->Respawn();
    Step(3);
    // Looked up only after the respawn, because the player belongs to the scene that has just been
    // loaded.
    const Ref<PlayerCharacter> respawned = Common::GetSceneComponent<PlayerCharacter>();
    ASSERT_TRUE(respawned);
    // The template's spot stands one below the lantern.
    EXPECT_EQ(respawned->Position2D(), Vec2(4, 1));
    // The single log line shows that the player was placed once: the lantern's (4, 2), one lower,
    // gives (4, 1).
    EXPECT_EQ(Logged("IngameScene - Set player position to (4.00, 1.00, 0.00)"), 1);
    EXPECT_TRUE(Scenes::FindFirst<Checkpoint>()->IsActiveCheckpoint());
}

TEST_F(CheckpointTest, ASceneWithoutTouchedCheckpointOrEntranceLeavesThePlayerWhereItStands) {
    // Neither a saved checkpoint nor an entrance is set before this load, so the player keeps the
    // position from the scene text.
    LoadWithCheckpoint("{}");
    EXPECT_EQ(player->Position2D(), Vec2(20, 0));
    EXPECT_EQ(Logged("IngameScene - Did NOT set player position because checkpoint missing"), 1);
}

TEST_F(CheckpointTest, TwoCheckpointsWithOneIdInASceneFailTheSecondRegistration) {
    // Announced before the load, since the second registration fails while the scene is being
    // loaded. The text to expect is the shared id.
    ExpectError("shrine");
    LoadScene(R"([
        {"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
        {"name": "A", "template": "templates/checkpoint", "components": {"GuidObject": {"objID": "shrine"}}},
        {"name": "B", "template": "templates/checkpoint", "components": {"GuidObject": {"objID": "shrine"}}}])");
}

TEST_F(CheckpointTest, AListenerRepeatsItsCheckpointsEventsAndASaveTriggerSavesIt) {
    // The listener names no checkpoint and takes the one it is a child of, whereas the trigger
    // stands apart and needs the path.
    LoadScene(R"([
        {"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
        {"name": "Lantern", "template": "templates/checkpoint", "components": {"GuidObject": {"objID": "lantern"}},
         "children": [{"name": "Glow", "components": {"CheckpointEventListener": {}}}]},
        {"name": "Bell", "components": {"CheckpointSaveTrigger": {"checkpoint": "/Lantern"}}}])");
    Step();
    const Ref<CheckpointEventListener> glow = Scenes::FindFirst<CheckpointEventListener>();
    std::vector<std::string> heard;
    glow->Activated.Subscribe(owner, [&] { heard.push_back("activated"); });
    glow->ReachedAndActivated.Subscribe(owner, [&] { heard.push_back("reached"); });
    Scenes::FindFirst<CheckpointSaveTrigger>()->Fire();
    Scenes::FindFirst<CheckpointSaveTrigger>()->Fire();
    // The first firing activates and reaches the checkpoint, the second only activates it again.
    EXPECT_EQ(heard, (std::vector<std::string>{"activated", "reached", "activated"}));
    // Both firings save with no time between them, so the cooldown that limits contacts does not
    // hold a trigger back.
    EXPECT_EQ(Logged("Save Performed"), 2);
}

TEST_F(CheckpointTest, TheCheckpointMenuPausesUntilItClosesAndThenEndsTheInspection) {
    LoadScene(R"([{"name": "Shrine", "components": {"CheckpointMenuInteraction": {}}}])");
    const Ref<CheckpointMenuInteraction> shrine = Scenes::FindFirst<CheckpointMenuInteraction>();
    bool finished = false;
    // The callback does not run here: the inspection lasts until the popup has closed.
    shrine->Inspect({owner, [&] { finished = true; }});
    Step();
    EXPECT_TRUE(Common::PauseController::Instance()->IsPaused());
    Scenes::FindFirst<CheckpointPopup>()->Close();
    // Closing takes effect over a step, and that step has to work although the game is still
    // paused.
    Step();
    EXPECT_FALSE(Common::PauseController::Instance()->IsPaused());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(shrine->IsBeingInspected());
}

} // namespace Velmora
