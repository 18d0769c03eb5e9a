/*
 * Checks scene changes from the call to the callback: the loading popup, the transition mode,
 * respawns at checkpoints, the pause lock between scenes and session resets. AddScene writes small
 * scenes, an entry method of the manager starts the load, and Finish runs frames until the
 * callback has set its flag. Events that announce an exit or a respawn are raised within the entry
 * call, while the scene itself changes in later frames. A session reset replaces the manager, so
 * references taken before it become empty.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/SceneStructure/SceneRespawnListener.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

namespace Velmora {

using namespace Common;

// A minimal checkpoint that scenes can name in their JSON. It registers itself as it wakes, so the
// manager learns of it during the load; placing the player and saving do nothing.
class ProbeCheckpoint : public SceneComponent, public ICheckpoint {
public:
    std::string id;

    std::string Id() const override { return id; }
    void SpawnPlayer(Ref<SceneObject>) override {}
    void Save() override {}

private:
    VELMORA_DESCRIBED;
    void OnAwake() override { MonoSceneManager::Instance()->RegisterCheckpointInstance(*this); }
};

// Describing the type lets a scene create it by name and fill in its id.
VELMORA_TYPE(ProbeCheckpoint, SceneComponent) {
    type.Field("id", &ProbeCheckpoint::id);
}

/// A root that ends the session as it initialises, as the title's does.
class ProbeResettingScene : public MonoScene {
    // The reset happens while the scene is loading, so the manager that started the load is gone
    // before the load is complete.
    void BeforeInitialize() override { Basics::MonoSingletonBase::ResetsSession(); }
};

VELMORA_TYPE(ProbeResettingScene, MonoScene) {}

// The manager is taken when the fixture is built. A test that resets the session has to ask for
// the new instance.
class MonoSceneManagerTest : public GameTest {
protected:
    /// Adds a scene with a root and, for each id, a checkpoint.
    std::string AddScene(const std::string& name, const std::vector<std::string>& checkpoints = {}) {
        std::string objects = R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}})";
        // The id also serves as the object's name, so a test can find a checkpoint with
        // Scenes::Find.
        for (const std::string& id : checkpoints)
            objects += fmt::format(R"(, {{"name": "{0}", "components": {{"ProbeCheckpoint": {{"id": "{0}"}}}}}})", id);
        AddFile("scenes/" + name + ".json", R"({"objects": )" + objects + "]}");
        return name;
    }
    /// Runs frames until the load's callback has run.
    void Finish(bool& done) {
        // Ten frames are the limit, so a load that never calls back fails instead of hanging. The
        // assertion leaves only this helper, and the calling test goes on.
        for (int frame = 0; frame < 10 && !done; ++frame)
            Step();
        ASSERT_TRUE(done);
    }
    int LoadingPopups() const { return static_cast<int>(Scenes::FindAll<LoadingScreenPopup>().size()); }

    Ref<MonoSceneManager> manager = MonoSceneManager::Instance();
};

TEST_F(MonoSceneManagerTest, ALoadShowsThePopupAndCallsBackOnceTheSceneHasStarted) {
    AddScene("mgr-forest");
    bool done = false;
    // The callback writes to a local variable, so the test must wait for it before it returns.
    manager->SpawnAt("mgr-forest", {owner, [&] {
                                        done = true;
                                        EXPECT_EQ(Scenes::CurrentName(), "mgr-forest");
                                    }});
    // The popup is there before the first frame of the load has run.
    EXPECT_EQ(LoadingPopups(), 1);
    EXPECT_EQ(Logged("Starting Scene Change"), 1);
    Finish(done);
    // The popup is still allowed when the callback runs and must be gone one frame later.
    Step();
    EXPECT_EQ(LoadingPopups(), 0);
    EXPECT_EQ(Logged("Finished Loading Scene"), 1);
    EXPECT_EQ(manager->LatestSceneTransition, SceneTransitionMode::None);
}

TEST_F(MonoSceneManagerTest, EntriesSetTheModeAndThePendingEntranceAndTellTheirListeners) {
    AddScene("mgr-cave");
    int portals = 0;
    int respawns = 0;
    manager->WillExitSceneByPortal.Subscribe(owner, [&] { ++portals; });
    manager->WillRespawn.Subscribe(owner, [&] { ++respawns; });
    struct Case {
        std::function<void(MonoSceneManager&, Callback<>)> entry;
        SceneTransitionMode mode;
        std::string entrance;
        int portals, respawns;
    };
    for (const Case& test : std::vector<Case>{
             {[](MonoSceneManager&m, Callback<> c) { m.ExitToByPortal("mgr-cave", c); }, SceneTransitionMode::Portal,
              "gate", 1, 0},
             {[](MonoSceneManager&m, Callback<> c) { m.SkipToScene("mgr-cave", c); }, SceneTransitionMode::Skip, "", 0,
              0},
             {[](MonoSceneManager&m, Callback<> c) { m.RespawnWithoutLoss(c); }, SceneTransitionMode::Respawn, "", 0,
              1},
             {[](MonoSceneManager&m, Callback<> c) { m.RespawnToScene("mgr-cave", false, c); },
              SceneTransitionMode::Respawn, "", 0, 1},
         }) {
        portals = respawns = 0;
        // An entrance is waiting before each entry. The portal entry keeps it for the next scene,
        // and the other three must clear it so that the player is not placed at an old gate.
        manager->PortalEntrance = "gate";
        bool done = false;
        test.entry(*manager, {owner, [&] { done = true; }});
        // Mode, entrance and events are checked before Finish because they belong to the call
        // itself and not to the loaded scene.
        EXPECT_EQ(manager->LatestSceneTransition, test.mode);
        EXPECT_EQ(manager->PortalEntrance, test.entrance);
        EXPECT_EQ(portals, test.portals);
        EXPECT_EQ(respawns, test.respawns);
        Finish(done);
    }
}

TEST_F(MonoSceneManagerTest, ARespawnWithoutACheckpointReloadsTheCurrentScene) {
    AddScene("mgr-meadow");
    bool done = false;
    manager->SkipToScene("mgr-meadow", {owner, [&] { done = true; }});
    Finish(done);
    const Ref<MonoScene> before = MonoScene::Current();
    // The flag is still set from the first load; without this line Finish would return before the
    // respawn has run.
    done = false;
    manager->Respawn({owner, [&] { done = true; }});
    Finish(done);
    EXPECT_EQ(Scenes::CurrentName(), "mgr-meadow");
    // The scene's name is the same before and after, so only a new root proves that it was loaded
    // again.
    EXPECT_NE(MonoScene::Current(), before);
}

TEST_F(MonoSceneManagerTest, PausingIsDisabledFromTheUnloadToTheNextRoot) {
    AddScene("mgr-hall");
    AddScene("mgr-yard");
    bool done = false;
    manager->SpawnAt("mgr-hall", {owner, [&] { done = true; }});
    Finish(done);
    const Ref<PauseController> pause = PauseController::Instance();
    EXPECT_TRUE(pause->IsPauseEnabled());

    bool disabledMeanwhile = false;
    // The handler is added after the first load, so it runs as mgr-hall is unloaded, in the gap
    // between the two roots.
    Scenes::Unloaded().Subscribe(owner, [&] {
        disabledMeanwhile = !pause->IsPauseEnabled();
        // The pause is counted although pausing is disabled, but it has no effect yet. It comes
        // into force once the next root enables pausing, as the last checks show.
        pause->AddPause();
        EXPECT_FALSE(pause->IsPaused());
    });
    done = false;
    manager->SpawnAt("mgr-yard", {owner, [&] { done = true; }});
    Finish(done);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(pause->IsPauseEnabled());
    EXPECT_TRUE(pause->IsPaused());
    // Equal counts mean that no disabling was left behind, which would block pausing for good.
    EXPECT_EQ(Logged("Removed Pause Disable"), Logged("Added Pause Disable"));
}

TEST_F(MonoSceneManagerTest, ARootThatResetsTheSessionMeetsAFreshManagerAndFreshCounts) {
    AddFile("scenes/mgr-title.json",
            R"({"objects": [{"name": "Root", "components": {"ProbeResettingScene": {}, "SceneStarter": {}}}]})");
    const Ref<PauseController> oldPause = PauseController::Instance();
    // This pause belongs to the old session. If its count were carried over, the title would open
    // paused with time standing still.
    oldPause->AddPause();
    int calls = 0;
    manager->SkipToScene("mgr-title", {owner, [&] { ++calls; }});
    // Finish cannot be used here: the manager that holds the callback is destroyed on the way, so
    // the callback may not run at all. At most one call is accepted below.
    Step(3);
    const Ref<MonoSceneManager> fresh = MonoSceneManager::Instance();
    // References to destroyed objects test as false, which shows that the old manager and the old
    // pause controller are really gone.
    EXPECT_FALSE(manager);
    EXPECT_FALSE(oldPause);
    // The new manager is created during the load and must still know the scene it finds itself in.
    EXPECT_FALSE(fresh->IsFirstScene());
    EXPECT_EQ(fresh->CurrentScene(), MonoScene::Current());
    EXPECT_TRUE(PauseController::Instance()->IsPauseEnabled());
    EXPECT_FALSE(PauseController::Instance()->IsPaused());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The popup was opened under the old manager and must close even though that manager no longer
    // exists.
    EXPECT_EQ(LoadingPopups(), 0);
    EXPECT_LE(calls, 1);
}

TEST_F(MonoSceneManagerTest, TheTouchedCheckpointIsFoundOnlyWhereItsSceneRegistersIt) {
    AddScene("mgr-shrine", {"north", "south"});
    AddScene("mgr-road", {"east"});
    bool done = false;
    manager->SpawnAt("mgr-shrine", {owner, [&] { done = true; }});
    Finish(done);
    // Both checkpoints have registered by now, but none counts as current until it is touched.
    EXPECT_FALSE(manager->CheckpointInstance());

    const Ref<ProbeCheckpoint> south = Scenes::Find("south")->GetComponent<ProbeCheckpoint>();
    int touched = 0;
    manager->CheckpointTouched.Subscribe(owner, [&] { ++touched; });
    manager->OnTouchedCheckpoint(*south);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(manager->CheckpointInstance(), south);
    EXPECT_EQ(manager->CheckpointSceneId(), "mgr-shrine");
    // South registered when it woke, so a second registration is an error and not a silent
    // replacement.
    EXPECT_THROW(manager->RegisterCheckpointInstance(*south), ArgumentError);

    done = false;
    manager->SpawnAt("mgr-road", {owner, [&] { done = true; }});
    Finish(done);
    // East registers in this scene but is not the touched checkpoint, so there is no instance
    // here. The manager still remembers south and its scene for the respawn.
    EXPECT_FALSE(manager->CheckpointInstance());

    // The respawn goes back to the checkpoint's scene, where it registers again.
    done = false;
    manager->Respawn({owner, [&] { done = true; }});
    Finish(done);
    EXPECT_EQ(Scenes::CurrentName(), "mgr-shrine");
    // The scene was loaded again, so this is a new object. It is compared by id because the
    // earlier reference belongs to the unloaded scene.
    EXPECT_EQ(manager->CheckpointInstance()->Id(), "south");
}

TEST_F(MonoSceneManagerTest, ARespawnResetsTheEphemeralBoardOnlyWhenProgressIsLost) {
    AddScene("mgr-camp");
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    for (const bool clearProgress : {false, true}) {
        // The value is set anew in each round, so the second round does not depend on what the
        // first one left.
        store->SetValue("torch", BlackboardValue(true), BlackboardScope::Ephemeral);
        bool done = false;
        manager->RespawnToScene("mgr-camp", clearProgress, {owner, [&] { done = true; }});
        Finish(done);
        // Without loss of progress the value survives the respawn; with it the value must be gone,
        // although the same scene is loaded both times.
        EXPECT_EQ(store->HasValue("torch", BlackboardScope::Ephemeral), !clearProgress);
    }
}

TEST_F(MonoSceneManagerTest, ARespawnListenerFiresBeforeTheLoadAndLeavesALaterManagerAlone) {
    AddScene("mgr-well");
    const auto listener = Spawn<SceneRespawnListener>(R"({"components": {"SceneRespawnListener": {}}})");
    Step();
    int heard = 0;
    listener->WillRespawnEvent.Subscribe(owner, [&] {
        ++heard;
        EXPECT_NE(Scenes::CurrentName(), "mgr-well");
    });
    manager->RespawnToScene("mgr-well", false);
    // The listener has fired before a frame has run, while its own scene is still the current one.
    EXPECT_EQ(heard, 1);
    Step(3);

    const auto second = Spawn<SceneRespawnListener>(R"({"components": {"SceneRespawnListener": {}}})");
    // The listener attaches itself to the current manager as it starts, so this Step must come
    // before the reset.
    Step();
    Basics::MonoSingletonBase::ResetsSession();
    const Ref<MonoSceneManager> fresh = MonoSceneManager::Instance();
    int freshHeard = 0;
    fresh->WillRespawn.Subscribe(owner, [&] { ++freshHeard; });
    // The listener goes after its manager was replaced. Its clean-up must not touch the new
    // manager, whose own subscriber still has to hear the respawn below.
    second->GetObject().Destroy();
    Step();
    fresh->RespawnToScene("mgr-well", false);
    EXPECT_EQ(freshHeard, 1);
}

TEST_F(MonoSceneManagerTest, TheHallOpensPausedUnderItsBannerAndTheTitleHasARoot) {
    bool done = false;
    // This scene and the title come from the game's content and are not built by AddScene, so
    // object names such as Hold and Banner/Paused must match their files.
    manager->SkipToScene("shell", {owner, [&] { done = true; }});
    Finish(done);
    EXPECT_TRUE(PauseController::Instance()->IsPaused());
    EXPECT_TRUE(Scenes::Find("Banner/Paused")->IsActive());

    // Deactivating this object hides the banner within the call, since no Step follows before the
    // check.
    Scenes::Find("Hold")->SetActive(false);
    EXPECT_FALSE(Scenes::Find("Banner/Paused")->IsActive());

    done = false;
    manager->GoToTitle({owner, [&] { done = true; }});
    Finish(done);
    // The title starts a fresh session, so the manager that loaded it is gone by now.
    EXPECT_EQ(Scenes::CurrentName(), "title");
    EXPECT_EQ(MonoScene::Current()->GetObject().Name(), "Scene Root");
}

} // namespace Velmora
