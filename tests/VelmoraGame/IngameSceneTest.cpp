/*
 * Checks what gameplay and generic scenes do when they start, when the player dies and when the
 * title is asked for, with the fade overlay between cause and result. Scenes are built from JSON;
 * a test then raises the player's events or calls the scene root, and advances time because most
 * results wait for a fade to end. The overlay's state outlasts a scene load, which lets a test
 * start a scene behind a fade, but also means a loop has to clear it before its next round.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "RilletTools/Interactables/MonoTrigger.h"
#include "VelmoraGame/GenericScene.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora {

using namespace Game;
using Common::MonoSceneManager;

class IngameSceneTest : public GameTest {
protected:
    /// A gameplay scene of its own, with a player and `rootFields` on its root.
    Ref<IngameScene> LoadGameplay(const std::string& rootFields = "{}", const std::string& more = "") {
        // The root fields become the IngameScene component's own fields. Further objects are
        // pasted after the player, so that text must begin with a comma.
        LoadScene(fmt::format(R"([{{"name": "Root", "components": {{"IngameScene": {}, "SceneStarter": {{}}}}}},
                                  {{"name": "Player", "template": "templates/player"}}{}])",
                              rootFields, more));
        Step();
        return Common::MonoScene::GetCurrentAs<IngameScene>();
    }

    // Looks the player up at the time of the call, so a scene with a player has to be loaded
    // first.
    static PlayerController& Controller() { return Common::GetSceneComponent<PlayerCharacter>()->Impl(); }
};

TEST_F(IngameSceneTest, ASceneStartedOnItsOwnMakesASessionOfItsKind) {
    for (const bool roguelike : {false, true}) {
        // Without a restart the session made in the first round would still be there in the
        // second, and the scene would not have to make its own.
        Restart();
        LoadGameplay(fmt::format(R"({{"isRoguelike": {}}})", roguelike));
        EXPECT_EQ(PersistenceManager::Instance()->ActiveGameMode(),
                  roguelike ? VelmoraGameMode::Roguelike : VelmoraGameMode::Regular);
    }
    // One start for each of the two rounds.
    EXPECT_EQ(Logged("Scene.Start called"), 2);
}

TEST_F(IngameSceneTest, ADeathShownFadesOutAndRespawnsUnlessTurnedOffOrOverridden) {
    enum class Road { Respawn, Nothing, Override };
    const struct {
        std::string rootFields;
        std::string more;
        Road road;
    } cases[] = {
        {"{}", "", Road::Respawn},
        {R"({"autoRespawn": false})", "", Road::Nothing},
        {R"({"respawnOverride": "/Retry"})", R"(, {"name": "Retry", "components": {"GenericMonoTrigger": {}}})",
         Road::Override},
    };
    for (const auto& c : cases) {
        const Ref<IngameScene> root = LoadGameplay(c.rootFields, c.more);
        int defeated = 0;
        int respawns = 0;
        int overrides = 0;
        root->PlayerDefeated.Subscribe(owner, [&] { ++defeated; });
        MonoSceneManager::Instance()->WillRespawn.Subscribe(owner, [&] { ++respawns; });
        // Only the override case has this object in its scene.
        if (const Ref<SceneObject> retry = Scenes::Find("Retry"))
            retry->GetComponent<RilletTools::GenericMonoTrigger>()->OnTriggeredEvent.Subscribe(owner,
                                                                                               [&] { ++overrides; });
        // Both events are fired, but the defeat is counted once, and the fade is already under way
        // before another frame runs.
        Controller().FireDeathEvent();
        Controller().FireDeathAnimationOverEvent();
        EXPECT_EQ(defeated, 1);
        EXPECT_EQ(FadeOutOverlay::Instance()->IsInTransition(), c.road != Road::Nothing) << c.rootFields;
        // Long enough for the fade to end, since respawn and override come after it.
        Advance(1.0);
        EXPECT_EQ(respawns, c.road == Road::Respawn ? 1 : 0) << c.rootFields;
        EXPECT_EQ(overrides, c.road == Road::Override ? 1 : 0) << c.rootFields;
        // The handler refers to this round's counter, and the manager it is attached to is not
        // part of the scene that the next round replaces.
        MonoSceneManager::Instance()->WillRespawn.UnsubscribeAll(owner);
        // A hide of zero length ends the fade at once; otherwise the case without a respawn could
        // find the overlay still in transition.
        FadeOutOverlay::Instance()->FadeHide({}, 0.0f);
    }
}

TEST_F(IngameSceneTest, ARoguelikeDeathNeverRespawnsThroughTheSceneManager) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Roguelike);
    LoadGameplay(R"({"isRoguelike": true})");
    int respawns = 0;
    MonoSceneManager::Instance()->WillRespawn.Subscribe(owner, [&] { ++respawns; });
    // Asks for the respawn directly, so a count of zero can't be due to a death that was never
    // noticed.
    Common::MonoScene::GetCurrentAs<IngameScene>()->RunRespawn();
    Advance(1.0);
    EXPECT_EQ(respawns, 0);
}

TEST_F(IngameSceneTest, BehindTheFadeThePlayerGetsControlWhenTheFadeInCompletes) {
    LoadScene();
    // Covers the screen at once, so the gameplay scene loaded next starts behind the fade.
    FadeOutOverlay::Instance()->FadeShow({}, 0.0f);
    Step();
    LoadGameplay();
    PlayerCharacter& player = *Common::GetSceneComponent<PlayerCharacter>();
    EXPECT_FALSE(player.HasControl());
    Advance(0.6);
    EXPECT_TRUE(player.HasControl());
    EXPECT_FALSE(FadeOutOverlay::Instance()->IsShown());

    // Without the fade there is no condition to lift.
    LoadGameplay();
    // The count tells more than HasControl would: nothing is holding control back at all.
    EXPECT_EQ(Common::GetSceneComponent<PlayerCharacter>()->Impl().DisableControlCount(), 0);
}

TEST_F(IngameSceneTest, AGenericSceneRaisesItsEventAFrameAfterItsFirstOrWhenTheFadeInEnds) {
    const std::string scene = R"([{"name": "Root", "components": {"GenericScene": {}, "SceneStarter": {}}}])";
    LoadScene(scene);
    int finished = 0;
    // Subscribing right after the load is early enough, since the event waits for the following
    // frame.
    Common::MonoScene::GetCurrentAs<GenericScene>()->FadeoutFinishedEvent.Subscribe(owner, [&] { ++finished; });
    EXPECT_EQ(finished, 0) << "not in the frame that started it";
    Step();
    EXPECT_EQ(finished, 1);
    // A further frame shows that the event is raised once and not every frame.
    Step();
    EXPECT_EQ(finished, 1);

    FadeOutOverlay::Instance()->FadeShow({}, 0.0f);
    Step();
    LoadScene(scene);
    finished = 0;
    Common::MonoScene::GetCurrentAs<GenericScene>()->FadeoutFinishedEvent.Subscribe(owner, [&] { ++finished; });
    // The fade-in ends between 0.4 and 0.6 seconds, so the event is missing at the first check and
    // there at the second.
    Advance(0.4);
    EXPECT_EQ(finished, 0);
    Advance(0.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(IngameSceneTest, GoingToTheTitleFadesOutFirst) {
    LoadGameplay();
    Common::MonoScene::GetCurrentAs<IngameScene>()->GoToTitle();
    // Control is taken away at once, while loading waits until the fade has covered the scene.
    EXPECT_FALSE(MonoSceneManager::Instance()->IsLoading());
    EXPECT_FALSE(Common::GetSceneComponent<PlayerCharacter>()->HasControl());
    Advance(1.0);
    EXPECT_EQ(Scenes::CurrentName(), "title") << "the first scene of the project";
}

} // namespace Velmora
