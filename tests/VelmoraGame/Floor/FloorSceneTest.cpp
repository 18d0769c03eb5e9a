#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Audio/VelmoraAmbiences.h"
#include "VelmoraGame/Floor/FloorBasedSoundPlayer.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"

#include <cmath>

namespace Velmora::Game {
namespace {

double Loudness() {
    double sum = 0;
    for (const float sample : Audio::LastMixed())
        sum += static_cast<double>(sample) * sample;
    return Audio::LastMixed().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Audio::LastMixed().size()));
}

bool Playing(const Audio::EventInstance& instance) {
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
    for (const auto& [at, type, heard, splashing] : path) {
        walker->SetPosition(at);
        Advance(0.2);
        EXPECT_EQ(walker->GetComponent<FloorPlacedObject>()->CurrentType(), type) << heard;
        EXPECT_EQ(splash->IsEmitting(), splashing) << heard;
        footsteps->PlayFootstepSound();
        EXPECT_TRUE(walker->Find(heard)->GetComponent<AudioEventEmitter>()->IsPlaying()) << heard;
    }

    // The options' volumes reach the buses: with music and ambience silenced, only the steps are heard.
    for (const char* path : {"bus:/Music", "bus:/Ambience"}) {
        Audio::Bus bus;
        ASSERT_EQ(Audio::GetBus(path, bus), Audio::Result::Ok);
        bus.SetVolume(0);
    }
    Advance(0.5);
    EXPECT_LT(Loudness(), withMusic * 0.01);
    footsteps->PlayFootstepSound();
    Step(2);
    EXPECT_GT(Loudness(), 0.001);
}

} // namespace
} // namespace Velmora::Game
