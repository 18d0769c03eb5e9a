/*
 * Checks the music and ambience that scenes bring with them, then the sound files themselves. The
 * scene tests move from scene to scene within one run, so a track must replace the one before it,
 * and they read the ambience through the global "Location" parameter. The file test decodes the
 * clips it lists, measures them in one pass and holds the results against limits for music or for
 * ambience. Its loop check compares the step across the seam with the steps found inside the same
 * clip, so noisy and smooth clips are judged by their own measure.
 */
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/IngameAudioListener.h"
#include "VelmoraGame/Audio/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmora::Game {
namespace {

using SceneMusicTest = GameTest;

// Where the outdoors ambience's beds sit on its "Location" parameter.
constexpr float Meadow = 1, Riverside = 2, Village = 3, Grove = 4, OpenGround = 5;

TEST_F(SceneMusicTest, EveryStorySceneStartsItsOwnTrackAndAmbienceBedAndHearsFromThePlayer) {
    const struct {
        const char* scene;
        const char* music;
        float location;
    } cases[] = {
        {"meadow", "meadow", Meadow},    {"training", "training", Meadow},     {"grove", "grove", Grove},
        {"village", "village", Village}, {"field", "field", OpenGround},       {"ford", "ford", Riverside},
        {"yard", "yard", OpenGround},    {"gauntlet", "gauntlet", OpenGround}, {"riverbank", "ending", Riverside},
    };
    LoadScene();
    for (const auto& c : cases) {
        // Scenes are entered one after another without a reset, so music or a location left over
        // from the previous scene would show up as a failure wherever the two differ.
        Common::MonoSceneManager::Instance()->SpawnAt(c.scene);
        Step(4);
        // Stops the test here, since the checks below would otherwise describe the wrong scene.
        ASSERT_EQ(Scenes::CurrentName(), c.scene);
        EXPECT_TRUE(MusicManager::Instance()->IsPlayedMusic(c.music)) << c.scene;
        float location = 0;
        Audio::GetGlobalParameter("Location", location);
        EXPECT_EQ(location, c.location) << c.scene;
        EXPECT_TRUE(Scenes::FindFirst<IngameAudioListener>()) << c.scene << " hears its spatial sounds from nowhere";
    }
}

TEST_F(SceneMusicTest, TheTitleAndTheCreditsHaveTheirOwnTracksAndTheCreditsSilenceTheOutdoors) {
    constexpr float Silent = 0;
    const struct {
        const char* scene;
        const char* music;
        float location;
    } cases[] = {{"title", "title", Meadow}, {"credits", "ending", Silent}};
    for (const auto& c : cases) {
        Scenes::Load(c.scene);
        Step(4);
        EXPECT_TRUE(MusicManager::Instance()->IsPlayedMusic(c.music)) << c.scene;
        // Starts at -1 because 0 is an expected value here: the credits would pass on an unwritten
        // 0.
        float location = -1;
        Audio::GetGlobalParameter("Location", location);
        EXPECT_EQ(location, c.location) << c.scene;
    }
}

struct Levels {
    // Peak and RMS are fractions of full scale, from 0 to 1.
    float peak = 0;
    float rms = 0;
    /// The jump from the last sample back to the first, and the largest that one in a thousand steps within the
    /// track makes: a clean loop's seam is no worse than its ordinary steps.
    float seamJump = 0;
    float usualJump = 0;
};

// Needs at least two samples: the seam reads the first and last one, and the ranking of jumps
// needs at least one jump to pick from.
Levels Measure(const AudioClip& clip) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    // Maps 16-bit samples to the range from -1 to just under 1: -32768 becomes -1 and 16384
    // becomes 0.5.
    const auto level = [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; };
    Levels levels;
    // Summed in double, as a float would lose small squares once the total over a long clip has
    // grown large.
    double sumOfSquares = 0;
    std::vector<float> jumps;
    jumps.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float value = level(samples[i]);
        levels.peak = std::max(levels.peak, std::abs(value));
        sumOfSquares += static_cast<double>(value) * value;
        if (i > 0)
            jumps.push_back(std::abs(value - level(samples[i - 1])));
    }
    levels.rms = static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(samples.size())));
    levels.seamJump = std::abs(level(samples.front()) - level(samples.back()));
    // Multiplying before dividing matters, since 999 / 1000 alone is 0 in integers. With 48000
    // jumps this is index 47952, leaving 47 jumps ranked above it.
    const auto rare = jumps.begin() + static_cast<std::ptrdiff_t>(jumps.size() * 999 / 1000);
    // Puts just the ranked jump in its final place, which is cheaper than a full sort. It reorders
    // the list, so nothing after this may rely on the jumps being in time order.
    std::nth_element(jumps.begin(), rare, jumps.end());
    levels.usualJump = *rare;
    return levels;
}

// Clip length in seconds and RMS as a fraction of full scale; the test accepts the bounds
// themselves.
struct Limits {
    float minSeconds, maxSeconds, minRms, maxRms;
};

TEST_F(SceneMusicTest, TracksAndAmbienceBedsLoopCleanlyAtSoundLevels) {
    constexpr Limits Music{30, 60, 0.05f, 0.3f};
    constexpr Limits Ambience{10, 30, 0.02f, 0.2f};
    std::vector<std::pair<std::string, Limits>> clips;
    for (const char* name : {"title", "meadow", "training", "grove", "village", "field", "ford", "yard", "gauntlet",
                             "battle", "boss", "ending"})
        clips.emplace_back(std::string("sounds/music-") + name + ".ogg", Music);
    for (const char* name : {"meadow", "river", "village", "grove", "wind"})
        clips.emplace_back(std::string("sounds/ambience-") + name + ".ogg", Ambience);

    for (const auto& [path, limits] : clips) {
        const AudioClip* clip = Content::Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GE(clip->Length(), limits.minSeconds) << path;
        EXPECT_LE(clip->Length(), limits.maxSeconds) << path;
        const Levels levels = Measure(*clip);
        EXPECT_LT(levels.peak, 0.95f) << path << " comes close to clipping";
        EXPECT_GE(levels.rms, limits.minRms) << path << " is too quiet";
        EXPECT_LE(levels.rms, limits.maxRms) << path << " is too loud";
        // A seam as large as the clip's own rare jumps still passes; a larger one would be heard
        // as a click.
        EXPECT_LE(levels.seamJump, levels.usualJump) << path << " clicks where it loops";
    }
}

} // namespace
} // namespace Velmora::Game
