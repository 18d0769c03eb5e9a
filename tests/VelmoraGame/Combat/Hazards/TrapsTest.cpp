/*
 * Checks trap sets from trigger to rearm: a plate or an eternal trigger fires the set, its traps
 * run through their states, and the set arms itself again after a delay. The fixture keeps the
 * player away from the origin until a test moves it onto the plate, and it records the changes of
 * the armed flag in order. Spike traps are checked by state, by animator parameter and by the look
 * of their template, while a graph trap is checked by the events around its command. Times are
 * chosen to fall just before or after a change.
 */
#include "Support/GameTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hazards/Traps/GraphBasedTrap.h"
#include "VelmoraGame/Combat/Hazards/Traps/SpikeTrap.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapButton.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapSet.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;
using Spikes = SpikeTrap::SpikeTrapStates;

class TrapsTest : public GameTest {
protected:
    TrapsTest() {
        LoadScene(R"([
            {"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player", "position": [-5, 0]}])");
        player = Common::GetSceneComponent<PlayerCharacter>();
        // Lets the scene start before any trap is spawned into it.
        Step();
    }

    /// A set of two spike traps and a plate at the origin, with `extra` components beside the set.
    Ref<TrapSet> SpikeSet(const std::string& extra = "", const std::string& rowChildren = "[]") {
        // The extra text lands after the TrapSet component inside the same object, so a non-empty
        // one must begin with a comma. The row children replace a whole JSON array, hence the
        // default of an empty one.
        const Ref<TrapSet> set = Spawn<TrapSet>(R"({"name": "Spikes", "components": {"TrapSet": {"rearmTime": 1})" +
                                                extra + R"(},
            "children": [
                {"name": "Plate", "components": {"BoxCollider2D": {"isTrigger": true, "size": [1, 1]},
                                                 "TrapButton": {}}},
                {"name": "Row A", "position": [1, 0], "components": {"SpikeTrap": {"timeToTrigger": 0.5}},
                 "children": )" + rowChildren + R"(},
                {"name": "Row B", "position": [2, 0], "components": {"SpikeTrap": {"timeToTrigger": 0.5}}}]})");
        // Subscribed before the step, because a set with an eternal trigger disarms as it starts
        // and that first change must be recorded.
        set->ArmedChanged.Subscribe(owner, [this](bool armed) { armedChanges.push_back(armed); });
        Step();
        return set;
    }
    Spikes RowState(const Ref<TrapSet>& set, const char* row) {
        return set->GetObject().Find(row)->GetComponent<SpikeTrap>()->State();
    }
    Ref<Collider2D> Plate(const Ref<TrapSet>& set) {
        return set->GetObject().Find("Plate")->GetComponent<Collider2D>();
    }
    void StepOnPlate() {
        // The player is put on the plate directly; the two steps give physics time to notice the
        // overlap and the button time to fire the set.
        player->GetObject().SetPosition(Vec2(0, 0));
        Step(2);
    }

    Ref<PlayerCharacter> player;
    std::vector<bool> armedChanges;
};

TEST_F(TrapsTest, SteppingOnThePlateFiresEverySpikeAndTheSetRearmsAfterItsTime) {
    const Ref<TrapSet> set = SpikeSet();
    EXPECT_EQ(RowState(set, "Row A"), Spikes::Idle);
    StepOnPlate();
    EXPECT_FALSE(set->IsArmed());
    EXPECT_FALSE(Plate(set)->IsEnabled()) << "a disarmed plate cannot be touched";
    EXPECT_EQ(RowState(set, "Row A"), Spikes::Pressed);
    EXPECT_EQ(RowState(set, "Row B"), Spikes::Pressed);

    // Takes the player off the plate, so that the set stays armed once it rearms instead of being
    // fired again.
    player->GetObject().SetPosition(Vec2(-5, 0));
    Advance(0.5);
    EXPECT_EQ(RowState(set, "Row A"), Spikes::Active);
    EXPECT_EQ(RowState(set, "Row B"), Spikes::Active);
    // The rearm time runs from when the spikes are up, not from the press: 0.5 s plus 1 s makes
    // 1.5 s. At 1.4 s the set is still disarmed, and at 1.6 s it is armed.
    Advance(0.9);
    EXPECT_FALSE(set->IsArmed());
    Advance(0.2);
    EXPECT_TRUE(set->IsArmed());
    EXPECT_TRUE(Plate(set)->IsEnabled());
    EXPECT_EQ(armedChanges, (std::vector<bool>{false, true}));

    StepOnPlate();
    EXPECT_FALSE(set->IsArmed()) << "a rearmed plate fires again";
}

TEST_F(TrapsTest, APlayerWithoutControlDoesNotPressThePlate) {
    const Ref<TrapSet> set = SpikeSet();
    // The condition goes on before the player reaches the plate, and it is taken off again at the
    // end to keep the two calls paired.
    player->AddDisableControlCondition();
    StepOnPlate();
    EXPECT_TRUE(set->IsArmed());
    EXPECT_EQ(RowState(set, "Row A"), Spikes::Idle);
    player->RemoveDisableControlCondition();
}

TEST_F(TrapsTest, AnEternalTriggerKeepsTheSetCyclingWithoutAButton) {
    // The extra component sits on the set itself and fires it without the plate being touched.
    const Ref<TrapSet> set = SpikeSet(R"(, "EternalTrapTrigger": {})");
    Step();
    EXPECT_FALSE(set->IsArmed()) << "it fires as it starts";
    Advance(1.6); // half a second of spikes, a second to rearm
    // One cycle lasts about 1.5 s, so 1.6 s covers one rearm and the firing that follows it, but
    // not a second rearm.
    EXPECT_EQ(armedChanges, (std::vector<bool>{false, true, false})) << "a rearm fires it again at once";
}

TEST_F(TrapsTest, SpikesDriveTheirAnimatorsAndAnnounceEachState) {
    // The controller needs little more than the trapState parameter, as the test reads the number
    // and not the state being played.
    AddFile("anims/test-spikes.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "trapState", "type": "Int"}], "layers": [{"name": "Base", "states": [{"name": "idle"}]}]})");
    const Ref<TrapSet> set =
        SpikeSet("", R"([{"name": "Blades", "components": {"Animator": {"controller": "anims/test-spikes"}}}])");
    const Ref<SpikeTrap> spikes = set->GetObject().Find("Row A")->GetComponent<SpikeTrap>();
    const Ref<Animator> animator = spikes->GetComponentInChildren<Animator>();
    int pressed = 0;
    int activated = 0;
    spikes->onPress.Subscribe(owner, [&] { ++pressed; });
    spikes->onActivated.Subscribe(owner, [&] { ++activated; });

    set->Fire();
    // The parameter is 0 at rest, 1 when pressed and 2 when active. The press is written during
    // Fire itself, so no step is needed before reading it.
    EXPECT_EQ(animator->GetInteger("trapState"), 1);
    Advance(0.5);
    EXPECT_EQ(animator->GetInteger("trapState"), 2);
    // Called on the spikes directly, which returns them to rest without waiting for the set's own
    // rearm time.
    spikes->Rearm();
    EXPECT_EQ(animator->GetInteger("trapState"), 0);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(activated, 1);
}

TEST_F(TrapsTest, ATrapAnimatorPlaysAStateForEachEventOfItsTrap) {
    // The controller's state names must match what the trap animator plays: "puff" is set through
    // shootId, while "start" and "deactivate" are used without being configured.
    AddFile("anims/test-vent.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "trapState", "type": "Int"}], "layers": [{"name": "Base",
        "states": [{"name": "idle"}, {"name": "start"}, {"name": "puff"}, {"name": "deactivate"}]}]})");
    const Ref<TrapBase> vent = Spawn<TrapBase>(R"({"name": "Vent", "components": {
        "Animator": {"controller": "anims/test-vent"}, "SpikeTrap": {}, "TrapAnimator": {"shootId": "puff"}}})");
    const Ref<Animator> animator = vent->GetComponent<Animator>();
    Step();
    // The pairs hold pointers, so the trap's own events are invoked and not copies without
    // subscribers. Raising them by hand tests the animator apart from any firing of the trap.
    for (const auto& [event, state] : {std::pair(&vent->activeEvent, "start"), std::pair(&vent->shootEvent, "puff"),
                                       std::pair(&vent->inactiveEvent, "deactivate")}) {
        event->Invoke();
        Step();
        EXPECT_EQ(animator->CurrentState().name, state);
    }
}

TEST_F(TrapsTest, AGraphTrapRunsItsGraphsCommandBetweenItsActiveAndInactiveEvents) {
    // The graph does nothing but wait half a second, which gives the command a known length.
    AddFile("graphs/test-trap.json", R"({"type": "CommandGraph", "nodes": {
        "start": {"type": "CommandGraphStartingNode", "startNode": "rest"},
        "rest": {"type": "WaitNode", "time": 0.5}}})");
    const Ref<TrapSet> set = Spawn<TrapSet>(R"({"name": "Vents", "components": {"TrapSet": {"rearmTime": 0.25}},
        "children": [{"name": "Vent", "components": {"GraphBasedTrap": {"graph": "graphs/test-trap"}}}]})");
    const Ref<GraphBasedTrap> vent = set->GetComponentInChildren<GraphBasedTrap>();
    std::vector<std::string> events;
    vent->activeEvent.Subscribe(owner, [&] { events.emplace_back("active"); });
    vent->inactiveEvent.Subscribe(owner, [&] { events.emplace_back("inactive"); });
    Step();

    set->Fire();
    // The active event is raised inside Fire, before any step.
    EXPECT_EQ(events, std::vector<std::string>{"active"});
    Advance(0.55);
    EXPECT_EQ(events, (std::vector<std::string>{"active", "inactive"}));
    // The graph ends at about 0.5 s, and the 0.25 s to rearm count from there. The set is
    // therefore still disarmed at 0.55 s and armed at 0.8 s.
    EXPECT_FALSE(set->IsArmed());
    Advance(0.25);
    EXPECT_TRUE(set->IsArmed());
}

TEST_F(TrapsTest, TheSpikeTemplateShowsItsStatesAndOnlyItsRaisedBladesHurt) {
    const Ref<TrapSet> set = Spawn<TrapSet>(R"({"name": "Spikes", "template": "templates/traps/spikes"})");
    Step();
    const Ref<SceneObject> spikes = set->GetObject().Find("Spikes");
    // The sprites are compared as pointers, which relies on the renderer and the loader below
    // giving the same loaded asset.
    const auto look = [&] { return spikes->Find("West")->GetComponent<SpriteRenderer>()->sprite.Get(); };
    const auto sprite = [](const char* name) {
        return Content::Load<Sprite>(std::string("sprites/world/combat/spikes#") + name);
    };
    const auto bladesUp = [&] { return spikes->Find("Blades")->ActiveSelf(); };
    EXPECT_EQ(look(), sprite("down"));

    StepOnPlate();
    // Moved off at once, so the rearmed plate is not pressed again before the last checks.
    player->GetObject().SetPosition(Vec2(-5, 0));
    Step(2);
    EXPECT_EQ(look(), sprite("pressed"));
    // Pressed spikes already look different, but the object that holds the blades stays inactive
    // until they are up.
    EXPECT_FALSE(bladesUp());
    Advance(0.5);
    EXPECT_EQ(look(), sprite("up"));
    EXPECT_TRUE(bladesUp());
    Advance(1.6);
    EXPECT_TRUE(set->IsArmed());
    EXPECT_EQ(look(), sprite("down")) << "the rearmed plate sinks its spikes";
    EXPECT_FALSE(bladesUp());
}

} // namespace Velmora
