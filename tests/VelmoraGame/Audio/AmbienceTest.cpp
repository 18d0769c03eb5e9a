/*
 * Covers the looping ambience and the components that steer single sounds, checked through
 * instance states, global parameters and the mixed samples. The ambience tests load whole scenes:
 * VelmoraAmbiences keeps hold of a loop across a scene change, and the next scene's player decides
 * whether it carries on or gives way. The rain tests add a flag that a RainToggler follows. Much
 * of what is checked waits for a frame or a delay, so the place of each Step and Advance matters
 * as much as the calls around it.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/CharacterVoicePresetSetter.h"
#include "VelmoraGame/Audio/ExtraAmbienceTrigger.h"
#include "VelmoraGame/Audio/IngameAudioListener.h"
#include "VelmoraGame/Audio/UniqueSoundLoopPlayer.h"
#include "VelmoraGame/Audio/VelmoraAmbiences.h"
#include "VelmoraGame/LevelScripting/ContinuityNodes.h"

#include <cmath>

namespace Velmora::Game {
namespace {

using Audio::PlaybackState;

PlaybackState StateOf(const Audio::EventInstance& instance) {
    // Stopped is also the answer when the instance writes no state.
    PlaybackState state = PlaybackState::Stopped;
    instance.GetPlaybackState(state);
    return state;
}

float GlobalParameter(std::string_view name) {
    // Starting from -1 keeps a parameter that was not read apart from one that is 0, a value the
    // rain test expects.
    float value = -1;
    Audio::GetGlobalParameter(name, value);
    return value;
}

// The root mean square of the last mixed block: samples 0.3 and -0.4 give sqrt((0.09 + 0.16) / 2),
// about 0.35. An empty block counts as silence, which also avoids dividing by zero.
double Loudness() {
    double sum = 0;
    for (const float sample : Audio::LastMixed())
        sum += static_cast<double>(sample) * sample;
    return Audio::LastMixed().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Audio::LastMixed().size()));
}

class AmbienceTest : public GameTest {
public:
    /// A scene with a root and the given objects after it.
    void LoadSceneWith(const std::string& objects) {
        // The comma goes in only when objects follow, since JSON allows none before the closing
        // bracket.
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}})" +
                  (objects.empty() ? "" : ", " + objects) + "]");
    }
    static std::string General(std::string_view event, std::string_view location) {
        return fmt::format(R"({{"name": "Ambience", "components": {{"AmbienceSoundLoopPlayer":
            {{"masterAmbienceEvent": "{}", "location": "{}"}}}}}})",
                           event, location);
    }
    Audio::EventInstance GeneralLoop() const { return VelmoraAmbiences::Instance()->generalAmbience; }
};

TEST_F(AmbienceTest, TheSameLoopCarriesOnAcrossScenesAndADifferentOneCrossFades) {
    LoadSceneWith(General("event:/Ambience/Outdoors", "Forest"));
    Step();
    const Audio::EventInstance forest = GeneralLoop();
    EXPECT_EQ(StateOf(forest), PlaybackState::Playing);
    EXPECT_EQ(GlobalParameter("Location"), 1);

    LoadSceneWith(General("event:/Ambience/Outdoors", "Mountain"));
    Step();
    // The event is the same, so the instance is kept and the new location arrives as a parameter,
    // going from 1 to 5.
    EXPECT_EQ(GeneralLoop(), forest);
    EXPECT_EQ(StateOf(forest), PlaybackState::Playing);
    EXPECT_EQ(GlobalParameter("Location"), 5);

    LoadSceneWith(General("event:/Ambience/Rain", "Fishing"));
    Step();
    EXPECT_NE(GeneralLoop(), forest);
    // The old loop is still fading out while the new one already plays, which is the cross-fade.
    EXPECT_EQ(StateOf(forest), PlaybackState::Stopping);
    EXPECT_EQ(StateOf(GeneralLoop()), PlaybackState::Playing);
}

TEST_F(AmbienceTest, PlayRestartsAFadedLoopOfTheSameEvent) {
    LoadSceneWith(General("event:/Ambience/Outdoors", "Forest"));
    const Ref<AmbienceSoundLoopPlayer> player = Common::GetSceneComponent<AmbienceSoundLoopPlayer>();
    Step();
    const Audio::EventInstance loop = GeneralLoop();
    player->FadeOut();
    // Long enough for the fade to finish. Play then has to revive an instance that is fully
    // stopped, not one still on its way out.
    Advance(3.0);
    EXPECT_EQ(StateOf(loop), PlaybackState::Stopped);
    player->Play();
    Step(2);
    EXPECT_EQ(GeneralLoop(), loop);
    EXPECT_EQ(StateOf(loop), PlaybackState::Playing);
}

TEST_F(AmbienceTest, AmbienceIsAudibleAndFollowsItsBusVolume) {
    // The rain: a steady hiss, where the outdoors beds rise and fall with birds and gusts from frame to frame.
    LoadSceneWith(General("event:/Ambience/Rain", "Forest"));
    Step(10);
    const double full = Loudness();
    // Without this floor, silence would pass the comparison below, as 0 is a quarter of 0.
    EXPECT_GT(full, 0.001);
    Audio::Bus bus;
    ASSERT_EQ(Audio::GetBus("bus:/Ambience", bus), Audio::Result::Ok);
    bus.SetVolume(0.25f);
    Step(2);
    // The volume scales the samples in proportion: a full loudness of 0.2 must drop to 0.05, give
    // or take 0.01.
    EXPECT_NEAR(Loudness(), full * 0.25, full * 0.05);
}

TEST_F(AmbienceTest, TheExtraAmbienceTriggerActsAFrameAfterStartUnlessFiredBefore) {
    const std::string objects = R"({"name": "Extra", "components": {"ExtraAmbienceSoundLoopPlayer":
        {"masterAmbienceEvent": "event:/Ambience/Rain"}}}, {"name": "Trigger", "components":
        {"ExtraAmbienceTrigger": {"action": "Stop"}}})";
    LoadSceneWith(objects);
    // One step runs the start and the next is the frame after it, when the trigger carries out its
    // own Stop.
    Step(2);
    EXPECT_EQ(StateOf(VelmoraAmbiences::Instance()->extraAmbience), PlaybackState::Stopping);

    LoadSceneWith(objects);
    // Fired before the first step, while the trigger's own Stop is still to come. The three steps
    // below run past the moment when that Stop would have acted, so a loop still playing shows it
    // was dropped.
    Common::GetSceneComponent<ExtraAmbienceTrigger>()->Fire(ExtraAmbienceTrigger::Action::Play);
    Step(3);
    EXPECT_EQ(StateOf(VelmoraAmbiences::Instance()->extraAmbience), PlaybackState::Playing);
}

TEST_F(AmbienceTest, TheContinuityToggleFiresTheScenesExtraAmbienceTrigger) {
    LoadSceneWith(R"({"name": "Extra", "components": {"ExtraAmbienceSoundLoopPlayer":
        {"masterAmbienceEvent": "event:/Ambience/Rain"}}}, {"name": "Trigger", "components":
        {"ExtraAmbienceTrigger": {"action": "Stop"}}})");
    // The action node is built by hand, outside the scene, and reaches the scene's trigger by
    // itself. Its action is left at the default, which the check below shows to be a play.
    ExtraAmbienceToggleAction toggle;
    toggle.FireAction();
    Step(3);
    EXPECT_EQ(StateOf(VelmoraAmbiences::Instance()->extraAmbience), PlaybackState::Playing)
        << "the toggle's play wins over the trigger's own stop";

    // The trigger has started by now, so this Stop shows after a single step.
    toggle.action = ExtraAmbienceTrigger::Action::Stop;
    toggle.FireAction();
    Step();
    EXPECT_EQ(StateOf(VelmoraAmbiences::Instance()->extraAmbience), PlaybackState::Stopping);
}

// Adds a rain flag to the ambience fixture, along with a scene whose loop and intensity follow it.
// A test may raise the flag before or after LoadRainScene, which decides whether it rains from the
// start.
class RainTest : public AmbienceTest {
public:
    RainTest() {
        // The file has to exist before the load on the next line, and the scene's condition names
        // the flag by the same path.
        AddFile("blackboard/raining.json", R"({"type": "FlagVariable", "_id": "raining", "scope": "Game"})");
        raining = Content::Load<Common::FlagVariable>("blackboard/raining");
    }
    void LoadRainScene() {
        // With autoPlay off, the loop waits for the RainToggler to start it. The children show
        // which event fired: Weak sets RainIntensity to 0.2 and Strong sets it to 1.
        LoadSceneWith(R"({"name": "Rain", "components": {"RainSoundLoopPlayer":
            {"masterAmbienceEvent": "event:/Ambience/Rain", "autoPlay": false}}},
            {"name": "Weather", "components": {"RainToggler": {
                "simpleCondition": {"targetVariable": "blackboard/raining", "check": {"type": "FlagVariable.Check"}},
                "rainWeakEvent": "Weak:GlobalParameterTrigger", "rainStrongEvent": "Strong:GlobalParameterTrigger"}},
             "children": [
                {"name": "Weak", "components": {"GlobalParameterTrigger": {"parameter": "RainIntensity", "value": 0.2}}},
                {"name": "Strong", "components": {"GlobalParameterTrigger": {"parameter": "RainIntensity", "value": 1}}}]})");
    }
    Audio::EventInstance RainLoop() const { return VelmoraAmbiences::Instance()->rainAmbience; }

    const Common::FlagVariable* raining = nullptr;
};

TEST_F(RainTest, RainAtTheStartIsPrewarmedAndRainThatStopsFadesOutLater) {
    raining->ForceValueTo(true);
    LoadRainScene();
    Step();
    EXPECT_EQ(StateOf(RainLoop()), PlaybackState::Playing);
    // The loop runs, but neither event has fired: rain that is there from the start leaves the
    // intensity at 0.
    EXPECT_EQ(GlobalParameter("RainIntensity"), 0);

    Advance(10.0);
    raining->ForceValueTo(false);
    // The weak event fires as the flag falls, with no step between, while the loop itself plays
    // on.
    EXPECT_EQ(GlobalParameter("RainIntensity"), 0.2f);
    // The two advances bracket the delay: at 3.9 seconds after the flag fell the loop still plays,
    // and at 4.1 it is fading.
    Advance(3.9);
    EXPECT_EQ(StateOf(RainLoop()), PlaybackState::Playing);
    Advance(0.2);
    EXPECT_EQ(StateOf(RainLoop()), PlaybackState::Stopping);
}

TEST_F(RainTest, RainThatResumesBeforeTheFadeOutKeepsFalling) {
    LoadRainScene();
    // Lets the start pass first, so the rain below counts as newly begun and fires the strong
    // event.
    Advance(1.0);
    raining->ForceValueTo(true);
    Step();
    EXPECT_EQ(GlobalParameter("RainIntensity"), 1);
    raining->ForceValueTo(false);
    // Two seconds are within the delay before the fade. The five after the flag rises again go
    // past its end, so a fade that was not called off would show.
    Advance(2.0);
    raining->ForceValueTo(true);
    Advance(5.0);
    EXPECT_EQ(StateOf(RainLoop()), PlaybackState::Playing);
}

using AudioComponentsTest = GameTest;

TEST_F(AudioComponentsTest, TheVoicePresetReachesEmittersThatHaveTheParameter) {
    // Random has a single option to pick from, which makes the outcome certain.
    const Ref<SceneObject> character = Spawn(R"({"name": "Npc", "components": {"CharacterVoicePresetSetter":
        {"mode": "Random", "valueOptions": ["Femme_01"]}}, "children": [
        {"name": "Voice", "components": {"AudioEventEmitter": {"event": "event:/Dialogue/Letter",
            "parameters": [{"name": "Voice_Preset", "value": 0}]}}},
        {"name": "Steps", "components": {"AudioEventEmitter": {"event": "event:/Footsteps/Grass"}}}]})");
    Step();
    character->GetComponent<CharacterVoicePresetSetter>()->Fire();
    EXPECT_EQ(character->Find("Voice")->GetComponent<AudioEventEmitter>()->parameters.at(0).value, 1);
    // The setter changes a parameter that is there and adds none where it is missing.
    EXPECT_TRUE(character->Find("Steps")->GetComponent<AudioEventEmitter>()->parameters.empty());
}

TEST_F(AmbienceTest, TheAttenuationPointSitsBetweenListenerAndPlayer) {
    LoadSceneWith(R"({"name": "Player", "position": [8, 4, 2]},
        {"name": "Camera", "position": [0, 0, -10], "components": {"IngameAudioListener": {}}})");
    const Ref<IngameAudioListener> listener = Common::GetSceneComponent<IngameAudioListener>();
    // Set before the first step, so the listener has its player by the time it updates.
    listener->playerTransform = Scenes::Find("Player");
    Step(2);
    // In x and y the point is halfway between the player at (8, 4) and the camera at (0, 0). The
    // depth is the camera's own -10, where halfway would be -4.
    EXPECT_EQ(listener->AttenuationObject()->Position(), Vec3(4, 2, -10));
    EXPECT_EQ(Audio::ListenerPosition(), Vec3(4, 2, -10));
}

TEST_F(AudioComponentsTest, AnIdTriggerPlaysFadesOrStopsItsEmitter) {
    // Each child carries its own trigger, and all three listen to the context on the parent. Fade
    // has allowFadeOut off, yet the FadeOut mode must still let it fade.
    const Ref<SceneObject> npc = Spawn(R"({"name": "Npc", "components": {"IdTriggerContext": {}}, "children": [
        {"name": "Hum", "components": {"AudioEventEmitter": {"event": "event:/Music/Title"},
            "AudioIdTrigger": {"id": "hum", "mode": "Play"}}},
        {"name": "Fade", "components": {"AudioIdTrigger": {"id": "fade", "mode": "FadeOut"},
            "AudioEventEmitter": {"event": "event:/Music/Title", "allowFadeOut": false}}},
        {"name": "Cut", "components": {"AudioIdTrigger": {"id": "cut", "mode": "ForceStop"},
            "AudioEventEmitter": {"event": "event:/Music/Title"}}}]})");
    Step();
    const auto context = npc->GetComponent<Common::IdTriggerContext>();
    const auto state = [&](std::string_view path) {
        return StateOf(npc->Find(path)->GetComponent<AudioEventEmitter>()->Instance());
    };
    context->FireTrigger("hum");
    // These two are started directly, since their ids end a sound and need one that is playing.
    npc->Find("Fade")->GetComponent<AudioEventEmitter>()->Play();
    npc->Find("Cut")->GetComponent<AudioEventEmitter>()->Play();
    Step(2);
    EXPECT_EQ(state("Hum"), PlaybackState::Playing);
    context->FireTrigger("fade");
    context->FireTrigger("cut");
    Step();
    // One step tells the modes apart: a fade is still under way, while a forced stop is already
    // over.
    EXPECT_EQ(state("Fade"), PlaybackState::Stopping);
    EXPECT_EQ(state("Cut"), PlaybackState::Stopped);
}

TEST_F(AudioComponentsTest, AnAreaSoundSitsAtTheAreaEdgeNearestTheCamera) {
    Spawn(R"({"name": "Main Camera", "tag": "MainCamera", "position": [10, 1, -10], "components": {"Camera": {}}})");
    // The box is centred on the origin, so it spans x from -2 to 2 and y from -1 to 1. The camera
    // at (10, 1) is nearest to the edge point (2, 1).
    const Ref<SceneObject> river = Spawn(R"({"name": "River", "components": {
        "BoxCollider2D": {"isTrigger": true, "size": [4, 2]}},
        "children": [{"name": "Sound", "components": {"AreaSpacialAudioPositioner": {}}}]})");
    Step(2);
    const Vec3 sound = river->Find("Sound")->Position();
    EXPECT_NEAR(sound.x, 2, 0.02f);
    EXPECT_NEAR(sound.y, 1, 0.02f);
    // The depth stays that of the river; the camera's -10 is not taken over.
    EXPECT_EQ(sound.z, 0);
}

} // namespace
} // namespace Velmora::Game
