/*
 * Puts a player on portals, entrances and scene change triggers and checks which scene loads,
 * where the player ends up and when control returns. The fixture loads small scenes written as
 * JSON; some tests spawn into the meadow scene instead. The entrance to arrive at passes from one
 * scene to the next in MonoSceneManager's PortalEntrance, so the arrival tests write it before
 * they load a scene. They then run frames with Step or seconds with Advance and read the player,
 * the overlay and the manager.
 */
#include "Support/GameTest.h"

#include <glm/trigonometric.hpp>

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Camera.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/SceneEntrance.h"
#include "VelmoraGame/Traversal/ScenePortal.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora {

using namespace Game;
using Common::MonoSceneManager;

/// Takes over the portal's scene change, and names no scene of its own.
class ProbePortalBehaviour : public MonoBehaviour, public IPortalTransitionBehaviour, public ISceneProvider {
public:
    // Counts the calls of PerformTransition, which loads nothing and drops its callback, so a
    // portal that hands over to this probe leaves the scene as it is.
    int transitions = 0;
    void PerformTransition(ScenePortal&, Ref<PlayerCharacter>, Callback<>) override { ++transitions; }
    // With no name to offer, the portal has to fall back on its own targetScene.
    std::optional<std::string> GetSceneName() override { return std::nullopt; }

private:
    VELMORA_DESCRIBED;
};

VELMORA_TYPE(ProbePortalBehaviour, MonoBehaviour) {}

class ScenePortalTest : public GameTest {
protected:
    Ref<PlayerCharacter> Player() const { return Common::GetSceneComponent<PlayerCharacter>(); }

    // Sets the position directly instead of walking, then runs two frames in which the contact can
    // be noticed.
    void WalkInto(const std::string& portal) {
        Player()->GetObject().SetPosition(Scenes::Find(portal)->Position2D());
        Step(2);
    }

    /// A scene with a player at the origin and the given objects.
    void LoadGameplay(const std::string& objects) {
        // The list is left open after the player and closed behind the objects, so these need
        // commas between them and none at the end; an empty string would leave a comma before the
        // bracket.
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player"}, )" +
                  objects + "]");
        // This frame already runs arrivals. A test that wants one must set PortalEntrance before
        // the call, and a listener added afterwards misses its start.
        Step();
    }
};

TEST_F(ScenePortalTest, APortalFadesOutLoadsItsSceneAndTheNamedEntranceWalksThePlayerIn) {
    LoadScene(std::string(R"([])"));
    MonoSceneManager::Instance()->SpawnAt("meadow");
    Step(2);
    // A touched checkpoint of the target scene gives way to the pending entrance.
    MonoSceneManager::Instance()->SetSavedScene("grove", "nowhere");
    WalkInto("To Grove");
    EXPECT_TRUE(FadeOutOverlay::Instance()->IsInTransition());
    // Until the new scene's first frames, while the walk-in has begun and not ended.
    for (int frame = 0; frame < 120 && Scenes::CurrentName() != "grove"; ++frame)
        Step();
    Step(2);
    ASSERT_EQ(Scenes::CurrentName(), "grove");
    EXPECT_EQ(MonoSceneManager::Instance()->LatestSceneTransition, Common::SceneTransitionMode::Portal);

    const Ref<PlayerCharacter> player = Player();
    const Ref<SceneEntrance> entrance = Scenes::FindFirst<SceneEntrance>();
    int spawned = 0;
    entrance->PlayerSpawnedHereEvent.Subscribe(owner, [&] { ++spawned; });
    EXPECT_FALSE(player->HasControl());
    EXPECT_LT(player->Position().x, entrance->Position().x);
    Advance(2.0);
    EXPECT_EQ(player->Position2D(), entrance->Position2D());
    EXPECT_TRUE(player->HasControl()) << "both the walk-in and the fade-in have given control back";
    EXPECT_FALSE(FadeOutOverlay::Instance()->IsShown());
    // The pending entrance beat the saved one: IngameScene logged no placing of its own, and the
    // entrance started once.
    EXPECT_EQ(Logged("IngameScene - Set player position"), 0);
    EXPECT_EQ(Logged("Start Called on SceneEntrance (From Meadow)"), 1);
}

TEST_F(ScenePortalTest, AContactWithoutControlReArmsThePortal) {
    LoadGameplay(R"({"name": "Door", "position": [5, 0], "template": "templates/portal",
                     "components": {"ScenePortal": {"targetScene": "grove", "targetEntrance": "grove-west",
                                                    "isToIndoor": true}}})");
    const Ref<PlayerCharacter> player = Player();
    std::vector<std::string> fired;
    player->body->idTrigger->Register("portal-door",
                                      Common::IdTriggerContext::Action(owner, [&] { fired.push_back("portal-door"); }));
    player->AddDisableControlCondition();
    WalkInto("Door");
    EXPECT_FALSE(FadeOutOverlay::Instance()->IsInTransition());
    EXPECT_EQ(MonoSceneManager::Instance()->PortalEntrance, "");

    // The player has to leave the door before control returns, so that the second walk is a new
    // contact.
    player->GetObject().SetPosition(Vec2(0, 0));
    Step(2);
    player->RemoveDisableControlCondition();
    WalkInto("Door");
    EXPECT_EQ(MonoSceneManager::Instance()->PortalEntrance, "grove-west");
    // The whole list is compared, which also proves that the refused contact sent no id, since the
    // action was registered before it.
    EXPECT_EQ(fired, std::vector<std::string>{"portal-door"}) << "a door into an interior tags itself";
}

TEST_F(ScenePortalTest, ABehaviourOverrideOwnsTheSceneChangeAndAProviderWithoutANameKeepsTheTarget) {
    // A path of "." leads to the portal's own object, where the probe sits. Rift hands over both
    // the transition and the scene name, Path just the name.
    LoadGameplay(R"({"name": "Rift", "position": [5, 0], "template": "templates/portal",
                     "components": {"ProbePortalBehaviour": {},
                                    "ScenePortal": {"targetScene": "grove", "behaviourOverride": ".",
                                                    "targetSceneOverride": "."}}},
                    {"name": "Path", "position": [-5, 0], "template": "templates/portal",
                     "components": {"ProbePortalBehaviour": {},
                                    "ScenePortal": {"targetScene": "grove", "targetSceneOverride": "."}}})");
    WalkInto("Rift");
    Advance(1.0);
    EXPECT_EQ(Scenes::FindFirst<ProbePortalBehaviour>()->transitions, 1);
    EXPECT_FALSE(MonoSceneManager::Instance()->IsLoading());
    EXPECT_FALSE(Scenes::Find("Rift")->GetComponent<ScenePortal>()->IsEnabled()) << "a portal fires once";

    // The probe lifts no fade, so the overlay is hidden by hand, with a duration of 0 so that it
    // is done before the next walk.
    FadeOutOverlay::Instance()->FadeHide({}, 0.0f);
    Player()->GetObject().SetPosition(Vec2(0, 0));
    Step(2);
    WalkInto("Path");
    Advance(1.0);
    // Path has no behaviourOverride, so its probe is asked for a scene name but does not run the
    // transition; the missing name leaves "grove" in force.
    EXPECT_EQ(Scenes::CurrentName(), "grove");
}

TEST_F(ScenePortalTest, AnEntranceWithoutDirectionPlacesThePlayerAtOnceOnItsFloorWhateverItsMode) {
    for (const std::string mode : {"Movement", "StillAnimation"}) {
        MonoSceneManager::Instance()->PortalEntrance = "gate";
        // Doubled braces are literal ones for fmt; the single pair takes the mode. The direction
        // is 0.05 long, which is short enough to count as none, so neither mode walks or waits.
        LoadGameplay(fmt::format(R"({{"name": "Gate", "position": [3, 4], "components": {{"SceneEntrance": {{
                                     "id": "gate", "floor": 2, "entranceMode": "{}",
                                     "arriveMovementDirection": [0.05, 0]}}}}}})",
                                 mode));
        EXPECT_EQ(Player()->Position2D(), Vec2(3, 4)) << mode;
        EXPECT_EQ(Player()->Floor(), 2) << mode;
        EXPECT_TRUE(Player()->HasControl()) << mode;
    }
}

TEST_F(ScenePortalTest, AStillAnimationArrivalHappensAtTheEntranceWithoutControl) {
    MonoSceneManager::Instance()->PortalEntrance = "dock";
    // Although a direction is given, this mode does not walk the player in: the position is (-3,
    // 1) from the first frame, and just control is held back for the stayTime of 1 second.
    LoadGameplay(R"({"name": "Dock", "position": [-3, 1], "components": {"SceneEntrance": {
                     "id": "dock", "floor": 1, "entranceMode": "StillAnimation", "stayTime": 1,
                     "arriveMovementDirection": [0, 1]}}})");
    const Ref<PlayerCharacter> player = Player();
    EXPECT_EQ(player->Position2D(), Vec2(-3, 1));
    EXPECT_EQ(player->Floor(), 1);
    EXPECT_FALSE(player->HasControl());
    Advance(1.1);
    EXPECT_TRUE(player->HasControl());
}

TEST_F(ScenePortalTest, AnEntranceOfAnotherIdLeavesThePlayerAlone) {
    MonoSceneManager::Instance()->PortalEntrance = "north";
    LoadGameplay(R"({"name": "South", "position": [3, 4], "components": {"SceneEntrance": {"id": "south"}}})");
    EXPECT_EQ(Player()->Position2D(), Vec2(0, 0));
    EXPECT_EQ(Logged("SceneEntrance - Set player position"), 0);
}

TEST_F(ScenePortalTest, TheExitDirectionLeadsAwayFromTheClosestEntrance) {
    // The portals cover three answers: the reverse of the entrance's direction, so (1, 0) gives
    // (-1, 0, 0); a zero vector when movement is forbidden; and no value when there is no entrance
    // to go by.
    LoadGameplay(R"({"name": "In", "components": {"SceneEntrance": {"id": "in", "arriveMovementDirection": [1, 0]}}},
                    {"name": "Out", "components": {"ScenePortal": {"closestEntrance": "../In"}}},
                    {"name": "Still", "components": {"ScenePortal": {"closestEntrance": "../In",
                                                                     "forceNoMovement": true}}},
                    {"name": "Free", "components": {"ScenePortal": {}}})");
    EXPECT_EQ(Scenes::Find("Out")->GetComponent<ScenePortal>()->ExitDirection(), Vec3(-1, 0, 0));
    EXPECT_EQ(Scenes::Find("Still")->GetComponent<ScenePortal>()->ExitDirection(), Vec3(0));
    EXPECT_EQ(Scenes::Find("Free")->GetComponent<ScenePortal>()->ExitDirection(), std::nullopt);
}

TEST_F(ScenePortalTest, AnArrivalFromIndoorsTellsTheDoorWhenItStartsAndEnds) {
    MonoSceneManager::Instance()->PortalEntrance = "porch";
    // LoadScene is used directly because LoadGameplay would run a frame before the listeners are
    // in place.
    LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
                  {"name": "Player", "template": "templates/player"},
                  {"name": "Porch", "position": [4, 0], "components": {"SceneEntrance": {
                      "id": "porch", "fromIndoor": true, "arriveMovementDirection": [1, 0], "arriveDistance": 1}}}])");
    std::vector<std::string> fired;
    Common::IdTriggerContext& doors = *Player()->body->idTrigger;
    for (const std::string id : {"portal-door-exit-start", "portal-door-exit-finished"})
        doors.Register(
            id, Common::IdTriggerContext::IdAction(owner, [&](const std::string& heard) { fired.push_back(heard); }));
    Step();
    Advance(1.0);
    EXPECT_EQ(fired, std::vector<std::string>{"portal-door-exit-finished"}) << "the start came before anyone listened";
    EXPECT_EQ(Player()->Position2D(), Vec2(4, 0));
}

TEST_F(ScenePortalTest, ASceneChangeTriggerLoadsBehindTheFadeOrAtOnceWhenTheScreenIsBlack) {
    for (const bool black : {false, true}) {
        LoadGameplay(R"({"name": "Well", "components": {"SceneChangeTrigger": {"targetScene": "grove"}}})");
        if (black)
            FadeOutOverlay::Instance()->FadeShow({}, 0.0f);
        Step();
        const Ref<SceneChangeTrigger> well = Scenes::FindFirst<SceneChangeTrigger>();
        well->Fire();
        // With the screen in sight, Fire first begins the fade: nothing is loading yet and the
        // trigger stays enabled. With the screen black there is nothing to wait for, so the load
        // starts and the trigger is disabled within the call.
        EXPECT_EQ(MonoSceneManager::Instance()->IsLoading(), black) << black;
        EXPECT_EQ(well->IsEnabled(), !black) << black;
        Advance(1.0);
        EXPECT_EQ(Scenes::CurrentName(), "grove") << black;
        EXPECT_EQ(MonoSceneManager::Instance()->LatestSceneTransition, Common::SceneTransitionMode::None);
        Advance(1.0);
    }
}

TEST_F(ScenePortalTest, TheMeadowsViewTakesInTheNorthRoadAndTheHedgeAsThePlayerWalksUpIt) {
    LoadScene(std::string(R"([])"));
    MonoSceneManager::Instance()->SpawnAt("meadow");
    Step(2);
    const Vec2 road = Scenes::Find("To Training")->Position2D();
    Player()->GetObject().SetPosition(road - Vec2(0, 1.5f));
    Advance(2);
    // The player's figure is two units tall; a unit of the ground beyond it is in sight.
    constexpr float SeenAbove = 3;
    // Both bounds can hold together while the player's y is at most 10: there the view must reach
    // 10 + 3 = 13, which is also the highest top allowed.
    const Rect view = Camera::Main()->ViewRect();
    EXPECT_GE(view.max.y, Player()->Position2D().y + SeenAbove) << "the view stops at " << view.max.y;
    EXPECT_LE(view.max.y, 13) << "and not beyond the ground";
}

TEST_F(ScenePortalTest, TheArrivalDirectionPointsAwayFromTheNearestPortalInSteps) {
    // The door lies at the origin, so each position is also the vector away from it. Its angle is
    // taken in steps of 15 degrees: (3, 1) lies at about 18.4 and becomes 15, (10, 1) at about 5.7
    // and becomes 0.
    const struct {
        Vec2 entrance;
        float degrees;
    } cases[] = {{{3, 0}, 0}, {{0, 2}, 90}, {{-1, -1}, -135}, {{10, 1}, 0}, {{3, 1}, 15}};
    for (const auto& c : cases) {
        // Far is the more distant portal in every case, so an entrance that measured from it would
        // point the wrong way.
        LoadScene(fmt::format(R"([{{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
                                  {{"name": "Door", "components": {{"ScenePortal": {{}}}}}},
                                  {{"name": "Far", "position": [50, 50], "components": {{"ScenePortal": {{}}}}}},
                                  {{"name": "In", "position": [{}, {}], "components": {{"SceneEntrance": {{"id": "in"}}}}}}])",
                              c.entrance.x, c.entrance.y));
        const Ref<SceneEntrance> entrance = Scenes::FindFirst<SceneEntrance>();
        entrance->CaluclateArriveDirection();
        const float radians = glm::radians(c.degrees);
        EXPECT_NEAR(entrance->arriveMovementDirection.x, std::cos(radians), 1e-5f) << c.degrees;
        EXPECT_NEAR(entrance->arriveMovementDirection.y, std::sin(radians), 1e-5f) << c.degrees;
    }
}

} // namespace Velmora
