/*
 * Drives the music manager by id and by event path and watches the playing instances, the
 * snapshot, a blackboard flag and the log. Requests take effect over the following frames, so the
 * tests step or advance time between asking for music and checking its state. The later tests
 * reach the same manager through an emitter component, measure the mixed output against the bus
 * volume, and map a blackboard variable onto a global parameter. Instance handles are compared to
 * tell a track that kept playing from one that was started again.
 */
#include "VelmoraGame/Audio/MusicManager.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Audio/Audio.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/MusicEventEmitter.h"
#include "VelmoraGame/Audio/MusicLayersByVariable.h"

#include <cmath>

namespace Velmora::Game {
namespace {

using Audio::PlaybackState;

// The result starts as Stopped, so that is what comes back if the query writes nothing.
PlaybackState StateOf(const Audio::EventInstance& instance) {
    PlaybackState state = PlaybackState::Stopped;
    instance.GetPlaybackState(state);
    return state;
}

// Reads an integer in the system scope, where a value above zero means active. A variable that
// does not exist yet is created with 0 and so reads as inactive.
bool MusicActive() {
    return Common::BlackboardManager::Instance()->GetValueOrCreateDefault<std::int32_t>(
               "music-active", Common::BlackboardScope::System, 0) > 0;
}

using MusicManagerTest = GameTest;

TEST_F(MusicManagerTest, FromSilenceTheSnapshotAndFlagFollowTheMusicUntilItHasStopped) {
    const Ref<MusicManager> music = MusicManager::Instance();
    music->PlayMusic("battle", true);
    // Right after the request the instance is still Starting; it takes the two steps below to
    // reach Playing.
    EXPECT_EQ(StateOf(music->Music()), PlaybackState::Starting);
    Step(2);
    EXPECT_EQ(StateOf(music->Music()), PlaybackState::Playing);
    EXPECT_EQ(StateOf(music->Snapshot()), PlaybackState::Playing);
    EXPECT_TRUE(MusicActive());
    EXPECT_TRUE(music->IsPlayedMusic("battle"));
    EXPECT_TRUE(music->IsPlayedMusic("event:/Music/Battle"));

    music->StopMusic();
    Step(2);
    // Fading out: no longer the played music, but the flag stays up until the track has stopped.
    EXPECT_FALSE(music->IsPlayedMusic("battle"));
    EXPECT_TRUE(MusicActive());
    // Long enough for the fade to end, which is when the flag drops and the state change is
    // logged.
    Advance(2.0);
    EXPECT_FALSE(MusicActive());
    EXPECT_EQ(Logged("Music State Changed from STOPPING to STOPPED"), 1);
}

TEST_F(MusicManagerTest, ARepeatedRequestIsIgnoredOrRestartsTheTrack) {
    const Ref<MusicManager> music = MusicManager::Instance();
    music->PlayMusic("title", true);
    Step(2);
    // Held to tell the cases apart: an ignored request leaves this instance in place, a restart
    // puts a new one in the manager.
    const Audio::EventInstance first = music->Music();

    music->PlayMusic("title", true);
    EXPECT_EQ(music->Music(), first);
    EXPECT_EQ(Logged("Ignoring request to play title because it's already playing"), 1);

    // With false the same id is started afresh. The old instance fades out while the new one is
    // already playing, so for a while the two overlap.
    music->PlayMusic("title", false);
    EXPECT_NE(music->Music(), first);
    Step(2);
    EXPECT_EQ(StateOf(first), PlaybackState::Stopping);
    EXPECT_EQ(StateOf(music->Music()), PlaybackState::Playing);
}

TEST_F(MusicManagerTest, AnEventPathPlaysAndAnUnknownIdKeepsTheCurrentMusic) {
    const Ref<MusicManager> music = MusicManager::Instance();
    music->PlayMusic("event:/Music/Title", true);
    EXPECT_EQ(Logged("Music will play sucessfully."), 1);
    Step(2);
    const Audio::EventInstance playing = music->Music();

    // Announced before the call that raises it. The failed lookup must leave the running instance
    // untouched, not stop it first.
    ExpectError("Music nowhere cannot be played: NOT_FOUND");
    music->PlayMusic("nowhere", true);
    Step(2);
    EXPECT_EQ(music->Music(), playing);
    EXPECT_TRUE(music->IsPlayedMusic("event:/Music/Title"));
    EXPECT_FALSE(music->IsPlayedMusic("nowhere"));
}

TEST_F(MusicManagerTest, IsPlayedMusicIsFalseBeforeAnyMusic) {
    EXPECT_FALSE(MusicManager::Instance()->IsPlayedMusic("title"));
}

TEST_F(MusicManagerTest, AnEmitterWithTriggerOncePlaysOnlyOnce) {
    const Ref<MusicEventEmitter> emitter = Spawn<MusicEventEmitter>(R"({"name": "Music", "components": {
        "MusicEventEmitter": {"Event": "battle", "PlayEvent": "ObjectStart", "TriggerOnce": true,
                              "ignoreIfSameMusic": false}}})");
    Step(2);
    const Audio::EventInstance first = MusicManager::Instance()->Music();
    EXPECT_EQ(StateOf(first), PlaybackState::Playing);
    // Repeats the start event by hand. As ignoreIfSameMusic is false, a second play would have
    // made a new instance, so an unchanged instance shows that TriggerOnce held it back.
    emitter->HandleGameEvent(EmitterGameEvent::ObjectStart);
    EXPECT_EQ(MusicManager::Instance()->Music(), first);
    emitter->Stop();
    Step(2);
    EXPECT_EQ(StateOf(first), PlaybackState::Stopping);
}

TEST_F(MusicManagerTest, MusicIsAudibleAndFollowsTheMusicBusVolume) {
    // Root mean square of the last mixed block, with 0 for an empty block to avoid dividing by
    // zero.
    const auto loudness = [] {
        double sum = 0;
        for (const float sample : Audio::LastMixed())
            sum += static_cast<double>(sample) * sample;
        return Audio::LastMixed().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Audio::LastMixed().size()));
    };
    MusicManager::Instance()->PlayMusic("title", true);
    // A long tune is decoded over its first frames, and heard within a second.
    Advance(1);
    const double full = loudness();
    EXPECT_GT(full, 0.01);

    Audio::Bus bus;
    ASSERT_EQ(Audio::GetBus("bus:/Music", bus), Audio::Result::Ok);
    bus.SetVolume(0);
    Step(2);
    // Compared with the level measured before, so the check does not depend on how loud the track
    // itself is.
    EXPECT_LT(loudness(), full * 0.01);
}

TEST_F(MusicManagerTest, MusicLayersTakeTheLastEntryReached) {
    AddFile("blackboard/intensity.json", R"({"type": "IntegerVariable", "_id": "intensity", "scope": "Scene"})");
    Spawn(R"({"name": "Layers", "components": {"MusicLayersByVariable": {
        "parameterId": "MusicIntensity", "defaultValue": 0.5, "targetVariable": "blackboard/intensity",
        "entries": [{"threshold": 0, "value": 1}, {"threshold": 2, "value": 2}, {"threshold": 5, "value": 3}]}}})");
    Step();
    const auto* intensity = Content::Load<Common::IntegerVariable>("blackboard/intensity");
    // The last threshold at or below the level wins. Level 4 reaches 0 and 2 but not 5 and gives
    // 2; level 5 reaches its threshold exactly and gives 3; level -1 reaches none and gives the
    // default 0.5.
    const struct {
        std::int32_t level;
        float expected;
    } cases[] = {{0, 1}, {4, 2}, {5, 3}, {-1, 0.5f}};
    for (const auto& [level, expected] : cases) {
        intensity->SetValue(level);
        // No case expects -1, so a read that writes nothing cannot pass.
        float value = -1;
        Audio::GetGlobalParameter("MusicIntensity", value);
        EXPECT_EQ(value, expected) << level;
    }
}

} // namespace
} // namespace Velmora::Game
