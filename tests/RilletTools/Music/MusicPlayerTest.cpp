/*
 * Follows the music manager through its states by looking at the track players under it and at
 * those waiting in the pool. A request from silence plays at once, a later one fades the old track
 * out, and a stinger gives way to its loop. The tests rely on the order of the players, and on
 * finished players going back to the pool exactly once.
 */
#include "RilletTools/Music/MusicManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Pooling/ObjectPool.h"
#include "RilletTools/Music/MusicManagerInternal.h"
#include "RilletTools/Music/MusicManagerSettings.h"
#include "RilletTools/Music/MusicTrack.h"
#include "RilletTools/Music/TrackPlayer.h"
#include "Support/GameTest.h"

namespace Velmora::RilletTools {
namespace {

class MusicPlayerTest : public GameTest {
public:
    // The base fixture is constructed first and starts the engine, which the content and the
    // manager need.
    MusicPlayerTest()
        : title(Content::Load<MusicTrack>("music/title")), battle(Content::Load<MusicTrack>("music/battle")),
          stinger(Content::Load<MusicTrack>("music/stinger")), music(MusicManager::Instance()) {}

    /// The track players that play now, in the order they were made.
    std::vector<Ref<TrackPlayer>> Playing() const {
        return music->GetObject().GetComponentsInChildren<TrackPlayer>(Inactive::Skip);
    }
    // Asks for the state by its type, since the manager's interface does not name its states.
    template <class State>
    bool In() const {
        return dynamic_cast<State*>(music->Internal().StateMachine().CurrentState().get()) != nullptr;
    }
    // The pool is asked by template, so the count covers only players made from the one in the
    // settings.
    int Waiting() const {
        return ObjectPool::WaitingCount(
            &Content::Load<MusicManagerSettings>("MusicManagerSettings")->trackPlayerTemplate->GetObject());
    }

    const MusicTrack* title;
    const MusicTrack* battle;
    const MusicTrack* stinger;
    Ref<MusicManager> music;
};

TEST_F(MusicPlayerTest, FromSilenceATrackPlaysAtOnceAndAskingAgainChangesNothing) {
    music->SetMusic(title);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_TRUE(Playing()[0]->audioSource->IsPlaying());
    EXPECT_EQ(Playing()[0]->audioSource->Volume(), title->Volume());
    EXPECT_TRUE(In<SingleTrackPlayingState>());

    const Ref<TrackPlayer> player = Playing()[0];
    music->SetMusic(title);
    // Adding a stinger to the track that already plays must not restart it either.
    music->SetMusic(title, stinger);
    Step();
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0], player);
}

TEST_F(MusicPlayerTest, ANewTrackDuringAFadeInFadesTheOldOneOutAndIsReleased) {
    music->SetMusic(title);
    music->SetMusic(battle);
    Advance(0.2);
    music->SetMusic(title);
    // Title, battle and title again: the second request for the title gets a new player, although
    // the first is still fading. Index 1 is therefore the battle track, caught partway through its
    // fade in.
    ASSERT_EQ(Playing().size(), 3u);
    const Ref<TrackPlayer> fadingBattle = Playing()[1];
    const float battleVolume = fadingBattle->audioSource->Volume();
    EXPECT_GT(battleVolume, 0);
    EXPECT_LT(battleVolume, battle->Volume());
    Step();
    EXPECT_LT(Playing()[2]->audioSource->Volume(), 0.05f);

    Advance(0.6);
    EXPECT_EQ(Playing().size(), 1u);
    // Of the three players one still plays, so the other two have gone back.
    EXPECT_EQ(Waiting(), 2);
    EXPECT_FLOAT_EQ(Playing()[0]->audioSource->Volume(), title->Volume());
    EXPECT_TRUE(In<SingleTrackPlayingState>());
}

TEST_F(MusicPlayerTest, AStingerHandsOverToItsLoopAtItsEnd) {
    music->SetMusic(title, stinger);
    ASSERT_EQ(Playing().size(), 2u);
    const Ref<TrackPlayer> loop = Playing()[1];
    EXPECT_TRUE(In<RunningStingerState>());
    Advance(stinger->Duration() - 0.1);
    // The loop may be started slightly early, but must not be heard to any extent before the
    // stinger ends.
    EXPECT_FALSE(loop->audioSource->IsPlaying() && loop->audioSource->Time() > 0.05f);
    Advance(0.3);
    EXPECT_TRUE(loop->audioSource->IsPlaying());
    EXPECT_TRUE(In<SingleTrackPlayingState>());
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0], loop);
}

TEST_F(MusicPlayerTest, AStingerFadedOutByANewRequestIsReleasedOnce) {
    music->SetMusic(title, stinger);
    Step();
    music->SetMusic(battle);
    // Runs past the stinger's natural end as well as the fade, so that both have had their chance
    // to release the player.
    Advance(stinger->Duration() + 0.5);
    EXPECT_EQ(Waiting(), 2);
    EXPECT_TRUE(In<SingleTrackPlayingState>());

    // Two new players from the pool are two different objects.
    music->SetMusic(title, stinger);
    const std::vector<Ref<TrackPlayer>> players = Playing();
    ASSERT_EQ(players.size(), 2u);
    // A player released twice would wait in the pool twice, and could be handed out for both the
    // stinger and the loop.
    EXPECT_NE(players[0], players[1]);
}

TEST_F(MusicPlayerTest, TheTriggerAsksForItsTrack) {
    Spawn(
        R"({"name": "Change", "components": {"MusicChangeTrigger": {"track": "music/battle", "fireOnStart": true}}})");
    Step();
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->Track(), battle);
}

} // namespace
} // namespace Velmora::RilletTools
