/*
 * Builds playable graphs by hand and checks clip timing, events, weights and lifetime. The fixture
 * connects two clips to a mixer and adds a small behaviour that chooses which clip has weight.
 * Each frame the behaviour's PrepareFrame counts down the running clip and sets the weights, and
 * the graph then writes the weighted pose to the probe. Tests start clips through PlayOnce and
 * move time with Step, Advance or a forced Evaluate.
 */
#include "AnimatedProbe.h"

#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Core/Time.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

/// Plays one clip of a mixer at a time, once, and calls back when it ends: the smallest player by id.
class OncePlayer : public PlayableBehaviour {
public:
    // Must be set before the graph runs, because PrepareFrame uses it even when no clip has been
    // chosen.
    AnimationMixer* mixer = nullptr;
    std::vector<ClipPlayable*> clips;
    // Index into clips and also the mixer input. It stays set after a clip has ended, which keeps
    // that clip's weight at 1 and its last frame shown.
    int current = -1;
    // Time left before the callback is due, already divided by the clip's speed.
    float left = 0;
    std::function<void()> done;
    int destroyed = 0;

    // Replaces the running clip. A callback still waiting is called first, so an interrupted clip
    // also reports its end.
    void PlayOnce(int index, std::function<void()> callback) {
        if (current >= 0) {
            clips[static_cast<std::size_t>(current)]->Pause();
            if (auto previous = std::exchange(done, {}))
                previous();
        }
        current = index;
        done = std::move(callback);
        ClipPlayable& clip = *clips[static_cast<std::size_t>(index)];
        // For swing, length 1 at speed 2 gives 0.5 s.
        left = clip.Clip().Length() / clip.Speed();
        clip.SetTime(0);
        // The second call makes the previous time zero as well. With a single call the jump back
        // would count as a stretch of played time, and its events could fire.
        clip.SetTime(0);
        clip.Play();
    }

    void PrepareFrame(const PlayableFrame& frame) override {
        if (current >= 0) {
            left -= frame.deltaTime * frame.effectiveSpeed;
            if (left <= 0) {
                ClipPlayable& clip = *clips[static_cast<std::size_t>(current)];
                clip.Pause();
                // Set once on purpose, unlike in PlayOnce: the stretch up to the end counts as
                // played, so an event at the very end is still met.
                clip.SetTime(clip.Clip().Length());
                // The callback is moved out before it runs. It may then call PlayOnce and store a
                // new one without destroying itself, and it cannot be called twice.
                if (auto finished = std::exchange(done, {}))
                    finished();
                // A callback may have changed the current clip, so the weights wait for the next
                // frame.
                return;
            }
        }
        for (int i = 0; i < mixer->InputCount(); ++i)
            mixer->SetInputWeight(i, i == current ? 1.0f : 0.0f);
    }

    void OnPlayableDestroy() override { ++destroyed; }
};

class PlayableGraphTest : public GameTest {
public:
    PlayableGraphTest() {
        const char* swing = R"({"type": "AnimationClip", "length": 1,
            "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 0], [1, 10]]}],
            "events": [{"time": 0, "call": "Say", "with": "start"}, {"time": 1, "trigger": "end"}]})";
        const char* rest = R"({"type": "AnimationClip", "length": 2,
            "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "rest"]]}],
            "events": [{"time": 0.5, "call": "Say", "with": "rest"}]})";
        AddAsset<AnimationClip>("anims/swing", swing);
        AddAsset<AnimationClip>("anims/rest", rest);
        probe = Spawn<AnimatedProbe>(R"({"name": "Npc", "components": {"AnimatedProbe": {}}})");
        graph = PlayableGraph("Callback Animator - Npc", *probe);
        player = std::make_shared<OncePlayer>();
        player->mixer = &graph.CreateMixer(2);
        for (const char* path : {"anims/swing", "anims/rest"}) {
            ClipPlayable& clip = graph.CreateClip(*Content::Load<AnimationClip>(path));
            // The list size before the push is the input index, so swing gets 0 and rest gets 1,
            // matching the indexes that PlayOnce takes.
            player->mixer->Connect(static_cast<int>(player->clips.size()), clip);
            player->clips.push_back(&clip);
        }
        player->clips[0]->SetSpeed(2);
        graph.AddBehaviour(player);
        graph.SetOutput(probe->GetObject(), *player->mixer);
        graph.Play();
    }

    Ref<AnimatedProbe> probe;
    PlayableGraph graph;
    std::shared_ptr<OncePlayer> player;
};

TEST_F(PlayableGraphTest, OnceClipEndsAfterItsLengthOverSpeedInGameTimeAndHoldsItsLastFrame) {
    struct Case {
        float timeScale;
        double realSeconds;
    };
    // Both cases cover 0.5 s of game time: 0.5 real seconds at scale 1, and 1 real second at scale
    // 0.5. The checks sit 0.05 s either side of the end.
    for (const Case c : {Case{1, 0.5}, Case{0.5f, 1.0}}) {
        Time::SetScale(c.timeScale);
        Step();
        int calls = 0;
        probe->heard.clear();
        player->PlayOnce(0, [&] { ++calls; });
        Advance(c.realSeconds - 0.05);
        EXPECT_EQ(calls, 0) << c.timeScale;
        Advance(0.1);
        EXPECT_EQ(calls, 1) << c.timeScale;
        EXPECT_FLOAT_EQ(probe->glow, 10) << c.timeScale;
        Advance(0.5);
        EXPECT_EQ(calls, 1) << c.timeScale;
        EXPECT_FLOAT_EQ(probe->glow, 10) << c.timeScale;
        // The start is met on the first frame, the end on the last one, each once.
        EXPECT_EQ(probe->heard, (std::vector<std::string>{"start", "#end"})) << c.timeScale;
    }
    Time::SetScale(1);
}

// The callback starts the same clip from within PrepareFrame. The first end comes near 0.5 s and
// the second near 1 s, so at 0.95 s there is still one call and glow is below 10.
TEST_F(PlayableGraphTest, ACallbackThatPlaysTheSameClipAgainWaitsItsFullLength) {
    Step();
    int calls = 0;
    std::function<void()> again = [&] {
        if (++calls == 1)
            player->PlayOnce(0, again);
    };
    player->PlayOnce(0, again);
    Advance(0.55);
    EXPECT_EQ(calls, 1);
    Advance(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(probe->glow, 10);
    Advance(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(PlayableGraphTest, WeightsChooseTheShownClipWithoutBlendingAndPutBackWhatItLeavesAlone) {
    player->PlayOnce(1, nullptr);
    Step();
    EXPECT_EQ(probe->label, "rest");
    player->PlayOnce(0, nullptr);
    Advance(0.25);
    // The first frame of a clip shows its start.
    EXPECT_NEAR(probe->glow, 10 * 2 * 14 / 60.0f, 1e-3f);
    EXPECT_EQ(probe->label, "") << "the field that the shown clip leaves alone goes back";
}

TEST_F(PlayableGraphTest, ResettingTimeMeetsNoSkippedEventsButAJumpDoes) {
    player->PlayOnce(1, nullptr);
    Advance(0.3);
    ClipPlayable& rest = *player->clips[1];
    // Setting the time twice leaves no stretch between the previous and the current time, so the
    // event at 0.5 is not met. The single jump from 0.2 to 0.8 below does cross it.
    rest.SetTime(1.5f);
    rest.SetTime(1.5f);
    graph.Evaluate(0);
    EXPECT_TRUE(probe->heard.empty());
    rest.SetTime(0.2f);
    rest.SetTime(0.2f);
    rest.SetTime(0.8f);
    graph.Evaluate(0);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"rest"}));
}

TEST_F(PlayableGraphTest, ForcedEvaluationShowsThePoseInTheSameFrame) {
    Step();
    player->PlayOnce(0, nullptr);
    player->clips[0]->SetTime(0.5f);
    EXPECT_FLOAT_EQ(probe->glow, 0);
    // Evaluating with zero time still runs PrepareFrame, which gives swing its weight, so the pose
    // at 0.5 appears without a game step.
    graph.Evaluate(0);
    EXPECT_FLOAT_EQ(probe->glow, 5);
}

TEST_F(PlayableGraphTest, StoppedGraphHoldsAndDestroyedGraphTellsItsBehaviours) {
    player->PlayOnce(0, nullptr);
    Advance(0.1);
    graph.Stop();
    const float held = probe->glow;
    Advance(0.3);
    EXPECT_FLOAT_EQ(probe->glow, held);
    graph.Play();
    Advance(0.1);
    EXPECT_GT(probe->glow, held);
    graph.Destroy();
    // A second Destroy must do nothing, and the behaviour hears of it once.
    graph.Destroy();
    EXPECT_EQ(player->destroyed, 1);
    EXPECT_FALSE(graph.IsValid());
}

TEST_F(PlayableGraphTest, GraphEndsWithItsOwner) {
    player->PlayOnce(0, nullptr);
    Step();
    // The graph was created with the probe as owner, so destroying the probe's object ends it
    // without a call to Destroy.
    probe->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(player->destroyed, 1);
}

TEST_F(PlayableGraphTest, AOneClipGraphPlaysItsClip) {
    // The fixture's graph also drives this probe, so it goes first and leaves the new graph as the
    // only writer.
    graph.Destroy();
    PlayableGraph single =
        PlayableGraph::PlayClip(probe->GetObject(), *Content::Load<AnimationClip>("anims/rest"), *probe);
    Step();
    EXPECT_EQ(probe->label, "rest");
    Advance(0.6);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"rest"}));
}

TEST_F(PlayableGraphTest, ClockChoiceDecidesWhatMovesTheGraph) {
    struct Case {
        GraphTime time;
        bool movesWhilePaused;
        bool movesAtAll;
    };
    // Scale 0 stops the game clock but not the unscaled one, and a manual graph does not move
    // under either. The rest clip lasts 2 s, so it cannot end within the 0.4 s of a case.
    for (const Case c : {Case{GraphTime::Game, false, true}, Case{GraphTime::Unscaled, true, true},
                         Case{GraphTime::Manual, false, false}}) {
        graph.SetTimeUpdate(c.time);
        player->PlayOnce(1, nullptr);
        Step();
        const float start = player->clips[1]->Time();
        Time::SetScale(0);
        Advance(0.2);
        EXPECT_EQ(player->clips[1]->Time() > start, c.movesWhilePaused) << static_cast<int>(c.time);
        Time::SetScale(1);
        Advance(0.2);
        EXPECT_EQ(player->clips[1]->Time() > start, c.movesAtAll) << static_cast<int>(c.time);
    }
}

} // namespace
} // namespace Velmora
