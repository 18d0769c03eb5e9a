/*
 * Checks small level components that pass game state on: a watch on the player's control, a proxy
 * that leads to the player's id triggers, and a debug trigger bound to an input action. The first
 * two need a real player, whose scene is loaded behind a shown fade. Control comes only as the
 * fade clears, which leaves a test time to attach its listeners.
 */
#include "Support/GameTest.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Interactables/InteractionUtils.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/SystemServices.h"
#include "VelmoraGame/LevelScripting/LevelTriggers.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

class LevelTriggersTest : public GameTest {
protected:
    /// A gameplay scene with the player, loaded behind a shown fade, so that the player gains control as it clears.
    void LoadBehindFade() {
        // The fade has to be up before the scene loads, or the player could have control before a
        // test attaches its watch.
        FadeOutOverlay::Instance()->FadeShow({}, 0.0f);
        Step();
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player"}])");
    }
    // One step sees the key down and one sees it up, so each call is a full press and the next one
    // starts from a released key.
    void Press(std::string_view key) {
        Input::Key(key, true);
        Step();
        Input::Key(key, false);
        Step();
    }
    /// Starts with the next step.
    Ref<SceneObject> SpawnWatch() {
        return Spawn(
            R"({"name": "Watch", "components": {"PlayerHasControlTrigger": {}, "PlayerTriggerContextProxy": {}}})");
    }
};

TEST_F(LevelTriggersTest, AControlWatchTellsItsStartAndEveryChangeOfThePlayersControl) {
    std::vector<std::string> heard;
    LoadBehindFade();
    const Ref<PlayerHasControlTrigger> watch = SpawnWatch()->GetComponent<PlayerHasControlTrigger>();
    // Subscribed before the step that starts the watch, or its first report would be lost.
    watch->HasControlEvent.Subscribe(owner, [&] { heard.push_back("control"); });
    watch->HasNoControlEvent.Subscribe(owner, [&] { heard.push_back("none"); });
    watch->OnChange.Subscribe(owner, [&](bool control) { heard.push_back(control ? "on" : "off"); });
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "off"})) << "once at start";
    // Long enough for the fade to clear. The gain of control is told once, first by its own event
    // and then by OnChange.
    Advance(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "off", "control", "on"}));
}

TEST_F(LevelTriggersTest, AProxyStandsForThePlayersIdTriggers) {
    LoadBehindFade();
    const Ref<SceneObject> watch = SpawnWatch();
    Step();
    // The watch carries no context of its own; the lookup goes through its proxy to the one on the
    // player's body.
    const Ref<Common::IdTriggerContext> found =
        Common::InteractionUtils::GetComponentOrOwner<Common::IdTriggerContext>(*watch);
    EXPECT_EQ(found, Common::GetSceneComponent<PlayerCharacter>()->Body()->idTrigger);
    Scenes::Find("Player")->Destroy();
    Step();
    EXPECT_FALSE(Common::InteractionUtils::GetComponentOrOwner<Common::IdTriggerContext>(*watch))
        << "none without a player";
}

TEST_F(LevelTriggersTest, ADebugTriggerFiresOnItsInputWhileEnabledAndAliveAndOnlyInDevelopmentUnlessAllowed) {
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release);
        // Doubled braces are how fmt writes literal ones. The single pair takes the bool, which
        // fmt prints as true or false, just as JSON needs it.
        const Ref<DebugTrigger> trigger = Spawn<DebugTrigger>(fmt::format(
            R"({{"name": "Debug", "components": {{"DebugTrigger": {{"worksOnReleaseBuild": {},
                "input": "input/VelmoraInput#System/Pause"}}}}}})",
            release));
        int fired = 0;
        trigger->effect.Subscribe(owner, [&] { ++fired; });
        Step();
        // The condition groups as (development or release) ? 1 : 0. A development build expects 1
        // in both rounds; a release build expects 0 in the first round and 1 in the second.
        const int expected = Platform::IsDevelopmentBuild() || release ? 1 : 0;
        Press("escape");
        EXPECT_EQ(fired, expected);

        trigger->SetEnabled(false);
        Press("escape");
        EXPECT_EQ(fired, expected) << "disabled";
        // Enabled again first, so that the silence after the next press must come from the
        // destruction and not from the disabled state.
        trigger->SetEnabled(true);
        trigger->GetObject().Destroy();
        Step();
        Press("escape");
        EXPECT_EQ(fired, expected) << "destroyed";
    }
}

} // namespace
} // namespace Velmora::Game
