/*
 * Plays timelines on a scene with a hero and a smoke object and checks the playhead, the stopped
 * event and what tracks do to their bound objects. A custom track stands in for real content: its
 * mixer writes the time and clip weights of each processed frame to a static log, which the
 * fixture empties before every test. Tests choose a timeline, call Play, step frames, and then
 * compare the log, the player's state and the number of stops.
 */
#include "AnimatedProbe.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Type.h"

#include "Support/GameTest.h"

namespace Velmora {

/// A custom track whose mixer notes what it hears, and can hold the playhead while a clip is live.
class ProbeTrack : public TimelineTrack {
public:
    struct Heard {
        float time;
        std::vector<float> weights;
    };
    struct Log {
        int mixers;
        int destroyed;
        std::vector<Heard> frames;
    };
    // Static because the player creates the mixers itself and tests have no handle on them. It
    // outlives each play, so the counts add up over a whole test.
    static inline Log log{};

    // When set, the mixer stops the playhead at the first frame in which a clip has more than half
    // weight.
    bool holdInClips = false;

    // Called for each play, which is how the log can tell fresh mixers from reused ones.
    std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer&, Object*, int) const override {
        ++log.mixers;
        return std::make_shared<Mixer>(holdInClips);
    }

private:
    VELMORA_DESCRIBED;

    class Mixer : public TrackMixer {
    public:
        explicit Mixer(bool hold) : hold_(hold) {}

        void ProcessFrame(const TrackFrame& frame) override {
            Heard heard{frame.player.Time(), {}};
            for (const TrackInput& input : frame.inputs)
                heard.weights.push_back(input.weight);
            log.frames.push_back(heard);
            if (hold_ && std::ranges::any_of(heard.weights, [](float w) { return w > 0.5f; }))
                frame.player.SetRootSpeed(0);
        }
        void OnPlayableDestroy() override { ++log.destroyed; }

    private:
        bool hold_;
    };
};

// Makes the track known by name, so that timeline JSON can say "type": "ProbeTrack" and set
// holdInClips.
VELMORA_TYPE(ProbeTrack, TimelineTrack) {
    type.Field("holdInClips", &ProbeTrack::holdInClips);
}

namespace {

class TimelineTest : public GameTest {
public:
    TimelineTest() {
        // The log is shared by all tests in the process, so counts from an earlier one must be
        // cleared here.
        ProbeTrack::log = ProbeTrack::Log{0, 0, {}};
        AddAsset<AnimationClip>("anims/rise", R"({"type": "AnimationClip", "length": 1,
            "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 0], [1, 10]]}],
            "events": [{"time": 0.5, "call": "OnKeyframe"}]})");
        // No duration is given, so the end of the last clip decides it: 0.7 plus 0.3 gives 1 s.
        // Between 0.5 and 0.7 no clip is live.
        AddAsset<TimelineAsset>("cutscenes/probe", R"({"type": "TimelineAsset", "tracks": [
            {"type": "ProbeTrack", "name": "Probe", "clips": [{"start": 0, "duration": 0.5}, {"start": 0.7, "duration": 0.3}]}]})");
        AddAsset<TimelineAsset>("cutscenes/hold", R"({"type": "TimelineAsset", "tracks": [
            {"type": "ProbeTrack", "name": "Probe", "holdInClips": true, "clips": [{"start": 0.2, "duration": 0.2}]}]})");
        AddAsset<TimelineAsset>("cutscenes/blink", R"({"type": "TimelineAsset", "duration": 1, "tracks": [
            {"type": "ProbeTrack", "name": "Probe", "clips": [{"start": 0.1, "duration": 0.02}]}]})");
        AddAsset<TimelineAsset>("cutscenes/scene", R"({"type": "TimelineAsset", "tracks": [
            {"type": "AnimationTrack", "name": "Hero",
             "clips": [{"start": 0, "duration": 1, "asset": {"type": "AnimationTrackClip", "clip": "anims/rise"}}]},
            {"type": "ActivationTrack", "name": "Smoke", "clips": [{"start": 0.25, "duration": 0.5}]}]})");
        root = Spawn(R"({"name": "Cutscene", "components": {"TimelinePlayer": {"timeline": "cutscenes/probe",
                            "bindings": {"Hero": "Hero", "Smoke": "Smoke"}}},
            "children": [{"name": "Hero", "components": {"AnimatedProbe": {}}}, {"name": "Smoke", "active": false}]})");
        player = root->GetComponent<TimelinePlayer>();
        player->stopped.Subscribe(owner, [this] { ++stops; });
    }
    // The engine ends after this fixture, and stops what still plays.
    ~TimelineTest() override { player->stopped.Clear(); }

    // Tests call this before Play, in place of the fixture's default timeline.
    void Use(const char* path) { player->timeline = Content::Load<TimelineAsset>(path); }

    Ref<SceneObject> root;
    Ref<TimelinePlayer> player;
    int stops = 0;
};

TEST_F(TimelineTest, NaturalEndAndStopBothRaiseStoppedAndEachPlayBuildsFreshMixers) {
    player->Play();
    bool sawTimeWhilePlaying = false;
    // The limit of 120 frames, about two seconds, ends the loop even if the 1 s timeline never
    // stops.
    for (int i = 0; i < 120 && player->IsPlaying(); ++i) {
        Step();
        sawTimeWhilePlaying = sawTimeWhilePlaying || (player->IsPlaying() && player->Time() > 0);
    }
    EXPECT_TRUE(sawTimeWhilePlaying);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ProbeTrack::log.mixers, 1);
    EXPECT_EQ(ProbeTrack::log.destroyed, 1);
    // The last processed frame lies exactly at the end, so mixers see the final time before they
    // are destroyed.
    EXPECT_FLOAT_EQ(ProbeTrack::log.frames.back().time, 1);

    player->Play();
    Step(3);
    player->Stop();
    // Stopping a stopped player raises no further event, so the total is 2: one natural end and
    // one Stop.
    player->Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(ProbeTrack::log.mixers, 2);
    EXPECT_EQ(ProbeTrack::log.destroyed, 2);
    EXPECT_FLOAT_EQ(player->Time(), 0);
}

TEST_F(TimelineTest, AStoppedListenerMayPlayAgainAtOnce) {
    int replays = 0;
    // Plays again from within the stopped event. The first run and two replays make three runs of
    // 1 s, which fit into the 4 s below, and the ended run's mixer must still be destroyed each
    // time.
    player->stopped.Subscribe(owner, [&] {
        if (++replays < 3)
            player->Play();
    });
    player->Play();
    Advance(4);
    EXPECT_EQ(replays, 3);
    EXPECT_EQ(ProbeTrack::log.mixers, 3);
    EXPECT_EQ(ProbeTrack::log.destroyed, 3);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TimelineTest, TheFirstFrameShowsTimeZeroWithTheFirstClipLive) {
    player->Play();
    // Play itself processes no frame. The first step then shows time 0 instead of one frame's
    // worth of time.
    EXPECT_TRUE(ProbeTrack::log.frames.empty());
    Step();
    ASSERT_EQ(ProbeTrack::log.frames.size(), 1u);
    EXPECT_FLOAT_EQ(ProbeTrack::log.frames[0].time, 0);
    EXPECT_EQ(ProbeTrack::log.frames[0].weights, (std::vector<float>{1, 0}));
    // Time 0.6 falls in the gap between the two clips, so both weights are 0.
    Advance(0.6);
    EXPECT_EQ(ProbeTrack::log.frames.back().weights, (std::vector<float>{0, 0}));
}

TEST_F(TimelineTest, ARootSpeedOfZeroHoldsThePlayheadWhileMixersGoOn) {
    Use("cutscenes/hold");
    player->Play();
    Advance(0.5);
    const float held = player->Time();
    const std::size_t frames = ProbeTrack::log.frames.size();
    // The clip starts at 0.2, and the playhead stops on the first frame that finds it live, within
    // about one frame of that time.
    EXPECT_NEAR(held, 0.2f, 0.02f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(player->Time(), held);
    // Half a second is about 30 frames, so more than 20 new entries show that mixers are still
    // called while time stands still.
    EXPECT_GT(ProbeTrack::log.frames.size(), frames + 20);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(TimelineTest, ASlowFrameStopsAtAShortClipInsteadOfSteppingOverIt) {
    Use("cutscenes/blink");
    player->Play();
    Step();
    Step(1, 0.5);
    // The clip covers only 0.1 to 0.12, and a frame of 0.5 s would jump over it. The playhead
    // stops at the clip's start so that the mixer sees it once at full weight, and the next slow
    // frame moves on.
    EXPECT_FLOAT_EQ(player->Time(), 0.1f);
    EXPECT_EQ(ProbeTrack::log.frames.back().weights, (std::vector<float>{1}));
    Step(1, 0.5);
    EXPECT_GT(player->Time(), 0.3f);
}

TEST_F(TimelineTest, WrapDecidesWhatHappensAtTheEnd) {
    struct Case {
        TimelineWrap wrap;
        bool playing;
        int stopped;
    };
    for (const Case c :
         {Case{TimelineWrap::None, false, 1}, Case{TimelineWrap::Hold, true, 0}, Case{TimelineWrap::Loop, true, 0}}) {
        // The Stop at the end of the Hold and Loop cases raises the event too, so the count starts
        // again for each case.
        stops = 0;
        player->wrap = c.wrap;
        player->Play();
        // 1.5 s is half a second past the end, enough to tell the three wraps apart: ended, held
        // at 1, or about halfway through a second pass.
        Advance(1.5);
        EXPECT_EQ(player->IsPlaying(), c.playing) << EnumName(c.wrap);
        EXPECT_EQ(stops, c.stopped) << EnumName(c.wrap);
        if (c.wrap == TimelineWrap::Hold) {
            EXPECT_FLOAT_EQ(player->Time(), 1);
        }
        if (c.wrap == TimelineWrap::Loop) {
            EXPECT_LT(player->Time(), 1);
        }
        player->Stop();
    }
}

TEST_F(TimelineTest, AnimationAndActivationTracksDriveTheirBoundObjectsAndPutThemBack) {
    Use("cutscenes/scene");
    Ref<AnimatedProbe> hero = root->Find("Hero")->GetComponent<AnimatedProbe>();
    Ref<SceneObject> smoke = root->Find("Smoke");
    player->Play();
    Step();
    Advance(0.5);
    // One frame moves glow by about 0.17, so the tolerance of 0.2 allows for one frame of
    // difference. The event at 0.5 has been met by now.
    EXPECT_NEAR(hero->glow, 5, 0.2f);
    EXPECT_TRUE(smoke->ActiveSelf());
    EXPECT_EQ(hero->heard, (std::vector<std::string>{"key"}));
    Advance(0.3);
    // The playhead is near 0.8, past the end of the smoke clip at 0.75.
    EXPECT_FALSE(smoke->ActiveSelf());
    Advance(0.5);
    EXPECT_FALSE(player->IsPlaying());
    // The rise clip ends at 10, so the 0 shows that ending the timeline put back the value from
    // before it played.
    EXPECT_FLOAT_EQ(hero->glow, 0);
    EXPECT_EQ(hero->heard.size(), 1u);
}

// The first fault lies in the timeline itself. The second needs the template as well, since the
// binding name is compared with the track names of the timeline it uses.
TEST_F(TimelineTest, ContentCheckReportsClipsWithoutAClipAndBindingsOfNoTrack) {
    AddFile("cutscenes/broken.json", R"({"type": "TimelineAsset", "tracks": [
        {"type": "AnimationTrack", "name": "Hero", "clips": [{"start": 0, "duration": 1}]}]})");
    AddFile("templates/broken-cutscene.json", R"({"components": {"TimelinePlayer": {"timeline": "cutscenes/broken",
        "bindings": {"Heor": "."}}}})");
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("needs an AnimationTrackClip"), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("no track \"Heor\" (did you mean \"Hero\"?)"), std::string::npos) << mistakes;
}

} // namespace
} // namespace Velmora
