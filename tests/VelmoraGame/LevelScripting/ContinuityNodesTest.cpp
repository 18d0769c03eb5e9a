/*
 * Fires level scripting actions and checks what they change in the scene, in the audio and in
 * their own status. Most actions are used as plain objects: a test sets the fields, calls
 * FireAction and reads the result, without any graph. The arena step is tested differently, inside
 * a graph in a loaded scene, because its effect is to let the actions after it run or not.
 */
#include "VelmoraGame/LevelScripting/ContinuityNodes.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Content.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Dialogue/Commands/VelmoraDialogueCommands.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Traversal/Gate.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/World/Breakables/Breakable.h"

namespace Velmora::Game {
namespace {

using Common::ContinuityActionNode;
using Common::DialogueTest;

class ContinuityNodesTest : public DialogueTest {};

TEST_F(ContinuityNodesTest, APresetSwitchReplacesTheCharactersLookAndMayKeepWhatItLeavesEmpty) {
    struct Case {
        bool dontOverrideToEmpty;
        std::string walk;
    };
    // With the option on, the empty walkAnimation is skipped and the character keeps "walk", the
    // value it had before the switch. With it off, the empty string overwrites that value. The
    // talk animation is not empty, so it is taken in both rounds.
    for (const Case& test : {Case{true, "walk"}, Case{false, ""}}) {
        SCOPED_TRACE(test.dontOverrideToEmpty);
        UseScript("=== Start\nHello.\n");
        const Ref<Common::DialogueCharacter> tovin = AddCharacter("Tovin");
        CharacterPresetSwitchAction action;
        action.characterId = "Tovin";
        action.dontOverrideToEmpty = test.dontOverrideToEmpty;
        action.talkAnimation = "chatter";
        action.walkAnimation = "";
        action.overrideName = true;
        action.name = "Old Tovin";
        // The idle animation is played within FireAction itself, so the check below needs no step.
        action.resetToIdle = true;
        action.FireAction();
        EXPECT_EQ(action.status, ContinuityActionNode::Status::Sucess);
        EXPECT_EQ(tovin->talkAnimation, "chatter");
        EXPECT_EQ(tovin->walkAnimation, test.walk);
        EXPECT_EQ(tovin->DisplayName(), "Old Tovin");
        EXPECT_EQ(Get<Common::TestAnimator>(tovin).Last(), "idle (loop)");
    }
}

TEST_F(ContinuityNodesTest, AnUnknownCharacterFailsTheActionWithoutStoppingTheGraph) {
    CharacterPresetSwitchAction action;
    action.characterId = "Nobody";
    // The missing character is logged and kept in the status; no exception leaves FireAction, so a
    // graph that runs the action can go on.
    ExpectError("Nobody");
    action.FireAction();
    EXPECT_EQ(action.status, ContinuityActionNode::Status::Error);
}

TEST_F(ContinuityNodesTest, SceneActionsSwitchDoorsOpenCloseAndBreakAGateAndShowPropsBroken) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    const Ref<SceneObject> root = Spawn(R"({"name": "Yard", "children": [
        {"name": "Door", "components": {"DoorToggle": {"startingState": "Close"}}},
        {"name": "Gate", "template": "templates/gate", "components": {"GuidObject": {"objID": "cn-gate"}}},
        {"name": "Crate", "components": {"Breakable": {}}}]})");
    Step();
    const Ref<DoorToggle> door = root->Find("Door")->GetComponent<DoorToggle>();
    DoorToggleAction doors;
    // The second entry is an empty reference, which must not keep the first door from switching.
    // The mode is not set yet, so this also shows that the action opens by default.
    doors.doors = {door, {}};
    doors.FireAction();
    EXPECT_EQ(door->GetState(), DoorToggle::State::Open) << "a broken reference is passed over";
    doors.mode = DoorToggle::State::Close;
    doors.FireAction();
    EXPECT_EQ(door->GetState(), DoorToggle::State::Close);

    // The same object is used before and after it gets a gate, so its status has to go from Error
    // back to Sucess instead of keeping the first result.
    OpenGateAction gate;
    ExpectError("The gate action has no gate");
    gate.FireAction();
    EXPECT_EQ(gate.status, ContinuityActionNode::Status::Error);
    gate.gate = root->Find("Gate")->GetComponent<Gate>();
    // Open is fired twice on purpose: the action sets a state and does not toggle, so an open gate
    // stays open and the action still counts as a success.
    for (const auto& [mode, open] :
         {std::pair(OpenGateAction::Mode::Open, true), std::pair(OpenGateAction::Mode::Open, true),
          std::pair(OpenGateAction::Mode::Close, false)}) {
        gate.mode = mode;
        gate.FireAction();
        EXPECT_EQ(gate.status, ContinuityActionNode::Status::Sucess);
        EXPECT_EQ(gate.gate->IsOpen(), open) << static_cast<int>(mode);
    }
    gate.mode = OpenGateAction::Mode::Break;
    gate.FireAction();
    // Stops the test if the gate has no left door, as the next line goes through that reference.
    ASSERT_TRUE(gate.gate->left);
    EXPECT_FALSE(gate.gate->left->GetObject().ActiveSelf()) << "broken: its doors are gone";

    const Ref<Breakable> crate = root->Find("Crate")->GetComponent<Breakable>();
    int shownBroken = 0;
    // Counts the event, since IsBroken alone would not show that it was sent twice or not at all.
    crate->SetToBrokenEvent.Subscribe(owner, [&] { ++shownBroken; });
    ObjectToBrokenNode broken;
    broken.breakableObjects = {crate};
    broken.FireAction();
    EXPECT_TRUE(crate->IsBroken());
    EXPECT_EQ(shownBroken, 1);
}

TEST_F(ContinuityNodesTest, WeatherActionsSwitchTheRainAndSetAGlobalSoundParameter) {
    // The action finds the rain by this id, so the object has to be registered under it before the
    // action fires.
    const Ref<Common::DialogueObject> rain = AddObject(VelmoraDialogueCommands::RainToggleId);
    RainToggleAction toggle;
    for (const bool value : {true, false}) {
        toggle.value = value;
        toggle.FireAction();
        EXPECT_EQ(rain->GetObject().ActiveSelf(), value);
    }
    SetAudioParamAction intensity;
    intensity.param = "RainIntensity";
    intensity.value = 0.75f;
    intensity.FireAction();
    // Starts at a value the action never sets, so a parameter that cannot be read fails the check
    // instead of passing by chance.
    float value = -1;
    Audio::GetGlobalParameter("RainIntensity", value);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(ContinuityNodesTest, StoppingMyMusicLeavesAnotherPlaying) {
    MusicManager& music = *MusicManager::Instance();
    music.PlayMusic("event:/Music/Title", true);
    Step(2);
    MusicToggleAction stop;
    stop.eventId = "event:/Music/Battle";
    // The title music is playing, not the battle event named here. StopMyEvent compares the two
    // and leaves the title alone; StopAnyEvent, used further down with the same eventId, stops
    // whatever is playing.
    stop.mode = MusicToggleAction::Mode::StopMyEvent;
    stop.FireAction();
    Step(2);
    EXPECT_TRUE(music.IsPlayedMusic("event:/Music/Title"));
    stop.mode = MusicToggleAction::Mode::StopAnyEvent;
    stop.FireAction();
    Step(2);
    EXPECT_FALSE(music.IsPlayedMusic("event:/Music/Title"));
}

TEST_F(ContinuityNodesTest, AnArenaStepPassesOnlyWhileItsOwnFightIsFought) {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(VelmoraGameMode::Regular);
    persistence->SetActiveSaveSlotIndex(0);
    persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
    // Held by reference across the scene loads below, so the state manager that owns it must
    // outlive them.
    ArenaProgress& arena = VelmoraGameStateManager::Instance()->Arena();
    const ArenaFightAsset& regular = *Content::Load<ArenaFightAsset>("Arena Fights/regular");
    const ArenaFightAsset& golden = *Content::Load<ArenaFightAsset>("Arena Fights/golden");
    // The cases build on each other and must stay in this order, as the arena progress is not
    // reset between them. The golden fight has been started when the regular one begins, and the
    // loss in the last case ends that regular fight.
    const struct {
        const char* what;
        std::function<void()> act;
        bool passes;
    } cases[] = {
        {"no fight", [] {}, false},
        {"another fight", [&] { arena.OnArenaFightStart(golden); }, false},
        {"its fight", [&] { arena.OnArenaFightStart(regular); }, true},
        {"its fight lost", [&] { arena.OnArenaFightLost(); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The flag object starts inactive, and only the "show" action, listed in the step's
        // continueActions, turns it on. A step that does not pass therefore leaves it inactive.
        // The scene is loaded again in each round, so the flag never carries over.
        test.act();
        // The director evaluates its graph once, when it starts: the flag shows whether the step passed then.
        LoadScene(R"([{"name": "Flag", "active": false},
            {"name": "Continuity", "components": {"VelmoraQuestContext": {}, "DialogueContinuityDirector": {
                "mode": "StartOnly", "graph": {"nodes": {
                    "start": {"type": "DialogueContinuityStartNode", "position": [0, 0], "firstNode": "fight"},
                    "fight": {"type": "ArenaCurrentEncounterContinuityStepNode", "position": [200, 0],
                              "asset": "Arena Fights/regular", "continueActions": ["show"]},
                    "show": {"type": "ToggleSceneObjectAction", "position": [200, 100], "target": "/Flag"}
                }}}}}])");
        Step(2);
        EXPECT_EQ(Scenes::Find("Flag")->ActiveSelf(), test.passes);
    }
    ArenaCurrentEncounterContinuityStepNode unset;
    EXPECT_FALSE(unset.VerifyNodeSetup()) << "a step without its fight is set up wrong";
}

} // namespace
} // namespace Velmora::Game
