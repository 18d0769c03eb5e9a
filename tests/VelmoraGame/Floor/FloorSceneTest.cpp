/*
 * Loads the "floors" scene and moves its Walker by setting positions, checking music, ambience,
 * floor type, splash particles, footstep emitters, stairs and bus volumes in one continuous run.
 * Later checks lean on earlier ones: the loudness measured while the music plays is the yardstick
 * for the silenced mix at the end. Sound is judged from the samples of the last mix, so time has
 * to run before a measurement means anything.
 */
#include "Common/Floors2D/StairsWalker.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Audio/VelmoraAmbiences.h"
#include "VelmoraGame/Floor/FloorBasedSoundPlayer.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"

#include <cmath>

namespace Velmora::Game {
namespace {

// Root mean square of the last mix: samples 0.3 and -0.4 give sqrt(0.25 / 2), about 0.35. An empty
// mix counts as silence, which avoids dividing by zero.
double Loudness() {
    double sum = 0;
    for (const float sample : Audio::LastMixed())
        sum += static_cast<double>(sample) * sample;
    return Audio::LastMixed().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Audio::LastMixed().size()));
}

bool Playing(const Audio::EventInstance& instance) {
    // Starts as Stopped, so a query that writes no state reads as not playing.
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    instance.GetPlaybackState(state);
    return state == Audio::PlaybackState::Playing;
}

using FloorSceneTest = GameTest;

TEST_F(FloorSceneTest, TheYardPlaysMusicAmbienceAndStepsByFloorAtTheVolumesSet) {
    Scenes::Load("floors");
    Step(3);
    EXPECT_TRUE(MusicManager::Instance()->IsPlayedMusic("title"));
    EXPECT_TRUE(Playing(VelmoraAmbiences::Instance()->generalAmbience));
    // Long tunes are decoded over their first frames, and heard within a second.
    Advance(1);
    const double withMusic = Loudness();
    EXPECT_GT(withMusic, 0.01);

    const Ref<SceneObject> walker = Scenes::Find("Walker");
    const auto footsteps = walker->GetComponent<FootstepSoundPlayer>();
    const auto splash = walker->Find("Splash")->GetComponent<ParticleSystem>();
    const struct {
        Vec2 at;
        FloorType type;
        const char* heard;
        bool splashing;
    } path[] = {
        {{-6, 0}, FloorType::Stone, "Steps/Stone", false},
        {{-2, -3}, FloorType::WaterPuddle, "Steps/Puddle", true},
        {{0, 3}, FloorType::Grass, "Steps/Grass", false},
        {{6, 4}, FloorType::WaterDeep, "Steps/Water", true},
        {{6, 0}, FloorType::WoodBridge, "Steps/Bridge", false},
    };
    // The heard path doubles as the failure message, telling which stretch of the walk went wrong.
    for (const auto& [at, type, heard, splashing] : path) {
        walker->SetPosition(at);
        Advance(0.2);
        EXPECT_EQ(walker->GetComponent<FloorPlacedObject>()->CurrentType(), type) << heard;
        EXPECT_EQ(splash->IsEmitting(), splashing) << heard;
        footsteps->PlayFootstepSound();
        EXPECT_TRUE(walker->Find(heard)->GetComponent<AudioEventEmitter>()->IsPlaying()) << heard;
    }

    // Up the terrace stairs: the walker rises a level, and the bridge's railings take over from the stones below.
    const auto deckCollider = [&](std::string_view path) {
        return Scenes::Find("Bridge Deck")->Find(path)->GetComponent<Collider2D>()->IsEnabled();
    };
    EXPECT_FALSE(deckCollider("Railing North"));
    EXPECT_TRUE(deckCollider("Stones/Pebble"));
    // Small moves with a frame after each, so the walker is seen on its way across; one jump to x
    // 3 would skip the positions between.
    for (const float x : {-0.4f, 0.0f, 0.6f, 3.0f}) {
        walker->SetPosition(Vec2(x, -5));
        Step();
    }
    EXPECT_EQ(walker->GetComponent<Common::StairsWalker>()->CurrentFloor(), 1);
    // 0.5 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(walker->Position().z, 0.5f);
    EXPECT_TRUE(deckCollider("Railing North"));
    EXPECT_FALSE(deckCollider("Stones"));
    EXPECT_FALSE(deckCollider("Stones/Pebble"));

    // The options' volumes reach the buses: with music and ambience silenced, only the steps are heard.
    for (const char* path : {"bus:/Music", "bus:/Ambience"}) {
        Audio::Bus bus;
        ASSERT_EQ(Audio::GetBus(path, bus), Audio::Result::Ok);
        bus.SetVolume(0);
    }
    // The mix read next must have been made after the volumes changed.
    Advance(0.5);
    EXPECT_LT(Loudness(), withMusic * 0.01);
    footsteps->PlayFootstepSound();
    Step(2);
    // The same walker's step still gets through, so the silence above came from the two buses and
    // not from a dead mixer.
    EXPECT_GT(Loudness(), 0.001);
}

} // namespace
} // namespace Velmora::Game
