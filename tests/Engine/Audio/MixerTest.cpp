/*
 * Drives the audio engine frame by frame and checks instance states, parameters, clip decoding and
 * the sound that comes out. Test sounds are built in memory as WAVE files and registered with
 * AddFile, next to JSON banks that name them; loading a bank makes its events available by path. A
 * test then starts an instance, moves time on with Step or Advance, and reads either a state or
 * the last frame's mix, which Loudness turns into one number. Checks on the mix depend on a
 * loopback output, so they are skipped or bypassed when Audio::HasOutput() is false. Since
 * LastMixed() covers a single frame, anything longer has to be collected step by step.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Content.h"
#include "Support/GameTest.h"

#include <AL/alc.h>

#include <cmath>

namespace Velmora {
namespace {

using Audio::PlaybackState;
using Audio::Result;

/// A WAVE file of interleaved 16-bit samples.
std::string WaveFile(const std::vector<std::int16_t>& samples, int channels, int rate) {
    const auto bytesOfData = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    // Writes the lowest byte first, as WAVE files need, whatever the byte order of the machine:
    // 48000 is 0xBB80, so four bytes of it come out as 80 BB 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    bytes += "RIFF";
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk with
    // its header, and 8 of data header make 36, plus the samples.
    put(36 + bytesOfData, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    // Format 1 is plain PCM, for which the format chunk is 16 bytes long.
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame across all channels: mono at 48000 gives 96000 and 2.
    put(static_cast<std::uint32_t>(rate * channels) * 2, 4);
    put(static_cast<std::uint32_t>(channels) * 2, 2);
    put(16, 2);
    bytes += "data";
    put(bytesOfData, 4);
    // Negative samples go out in two's complement: -2 becomes 0xFFFE, written as FE FF.
    for (const std::int16_t sample : samples)
        put(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

/// A 16-bit mono WAVE file of a sine tone.
std::string SineWave(float seconds, float frequency = 440, int rate = 48000) {
    // Half a second at the default rate makes 24000 frames, a length that later tests count on.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * i / rate;
        // The peak of 16000 is a little under half of full scale (32767), which leaves headroom
        // when sounds are mixed. The first sample is sin(0), so exactly zero, which matters to
        // tests that look for the onset.
        samples.push_back(static_cast<std::int16_t>(std::lround(std::sin(phase) * 16000)));
    }
    return WaveFile(samples, 1, rate);
}

// Root mean square of the samples, summed in double so that long mixes lose little precision. An
// empty list counts as silence instead of dividing by zero, so a check for zero loudness also
// passes when there is no mix at all.
float Loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Fixture with a loaded bank whose events each serve a purpose: Loop has a half-second fade, Blip
// ends by itself after half a second, Layered is silent until its Mix parameter rises, Far gets
// quieter between distances 1 and 10, and Quiet is a snapshot that halves the Music bus. Changing
// a number in the bank changes the timings and ratios that the tests expect.
class AudioTest : public GameTest {
public:
    AudioTest() {
        AddFile("sounds/tone.wav", SineWave(0.5f));
        AddFile("sounds/long.wav", SineWave(2.0f));
        AddFile("audio/banks/Test.json", R"({
            "type": "AudioBank",
            "buses": [{"path": "bus:/Music"}, {"path": "bus:/SFX"}],
            "parameters": [{"name": "Location", "minimum": 0, "maximum": 5}],
            "events": [
                {"path": "event:/Loop", "bus": "bus:/Music", "fadeOut": 0.5, "properties": {"name": "theme"},
                 "layers": [{"clip": "sounds/long.wav", "loop": true}]},
                {"path": "event:/Blip", "bus": "bus:/SFX", "layers": [{"clip": "sounds/tone.wav"}]},
                {"path": "event:/Layered", "bus": "bus:/SFX",
                 "parameters": [{"name": "Mix", "minimum": 0, "maximum": 1},
                                {"name": "Gust", "minimum": 0, "maximum": 4, "seekSpeed": 2}],
                 "layers": [{"clip": "sounds/long.wav", "loop": true, "parameter": "Mix",
                             "volumeByParameter": [[0, 0], [1, 1]]}]},
                {"path": "event:/Far", "bus": "bus:/SFX", "spatial": true, "minDistance": 1, "maxDistance": 10,
                 "layers": [{"clip": "sounds/long.wav", "loop": true}]},
                {"path": "snapshot:/Quiet", "busVolumes": {"bus:/Music": 0.5}}
            ]})");
        // The files have to be added first, since the bank is looked up by name among them. EXPECT
        // is used because googletest's ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(Audio::LoadBank("bank:/Test", bank), Result::Ok);
    }

    // Creates and starts an instance without stepping, so the caller still sees the state from
    // before the first frame. It is not released here; a test that wants the instance freed calls
    // Release itself.
    Audio::EventInstance Started(std::string_view path) {
        Audio::EventInstance instance;
        EXPECT_EQ(Audio::CreateInstance(path, instance), Result::Ok);
        instance.Start();
        return instance;
    }

    static PlaybackState StateOf(Audio::EventInstance instance) {
        // Begins with a state that no test here expects, so a call that failed to write its result
        // could not pass by chance.
        PlaybackState state = PlaybackState::Sustaining;
        EXPECT_EQ(instance.GetPlaybackState(state), Result::Ok);
        return state;
    }

    // Kept as a member because the listing test asks it for its events; the other tests need just
    // the loading.
    Audio::Bank bank;
};

TEST_F(AudioTest, InstancesPassThroughTheirStatesFrameByFrame) {
    const Audio::EventInstance music = Started("event:/Loop");
    // Start alone leaves the instance in Starting; it takes a frame to reach Playing.
    EXPECT_EQ(StateOf(music), PlaybackState::Starting);
    Step();
    EXPECT_EQ(StateOf(music), PlaybackState::Playing);
    music.Stop(Audio::StopMode::AllowFadeOut);
    EXPECT_EQ(StateOf(music), PlaybackState::Stopping);
    // Loop fades out over 0.5 seconds: after 0.4 it is still stopping, and after 0.2 more, 0.6 in
    // all, it has ended.
    Advance(0.4);
    EXPECT_EQ(StateOf(music), PlaybackState::Stopping);
    Advance(0.2);
    EXPECT_EQ(StateOf(music), PlaybackState::Stopped);

    music.Start();
    Step();
    // An immediate stop skips the fade, so the state is Stopped without another frame.
    music.Stop(Audio::StopMode::Immediate);
    EXPECT_EQ(StateOf(music), PlaybackState::Stopped);
}

TEST_F(AudioTest, AReleasedInstanceStaysUsableUntilItStops) {
    const Audio::EventInstance blip = Started("event:/Blip");
    // Releasing a playing instance marks it to be freed once it stops. The handle keeps working
    // until then, and the 0.6 seconds below take the half-second tone past its end.
    blip.Release();
    Step();
    EXPECT_TRUE(blip.IsValid());
    EXPECT_EQ(StateOf(blip), PlaybackState::Playing);
    Advance(0.6);
    EXPECT_FALSE(blip.IsValid());
    PlaybackState state;
    EXPECT_EQ(blip.GetPlaybackState(state), Result::InvalidHandle);
    EXPECT_EQ(blip.Start(), Result::InvalidHandle);

    // The slot is reused without bringing the old handle back.
    const Audio::EventInstance next = Started("event:/Blip");
    // The old handle must stay invalid even when a new instance of the same event takes over its
    // place.
    EXPECT_FALSE(blip.IsValid());
    EXPECT_TRUE(next.IsValid());
}

TEST_F(AudioTest, AStoppedInstanceLeftWaitingStillAnswersEveryCall) {
    const Audio::EventInstance wind = Started("event:/Layered");
    // The layer's volume follows Mix from 0 to 1, so without this the restarted sound could not be
    // heard further down.
    wind.SetParameter("Mix", 1);
    Step(2);
    wind.Stop(Audio::StopMode::Immediate);
    Step(10);
    // Its parameters go on moving, it starts again and is heard, and once released it is freed.
    wind.SetParameter("Gust", 2);
    // Gust moves by 2 a second, so half a second takes it from 0 to 1, halfway to the requested 2,
    // even though the instance is stopped.
    Advance(0.5);
    float gust = 0;
    wind.GetParameter("Gust", gust);
    EXPECT_NEAR(gust, 1, 0.05f);
    wind.Start();
    Step(3);
    EXPECT_EQ(StateOf(wind), PlaybackState::Playing);
    EXPECT_TRUE(!Audio::HasOutput() || Loudness(Audio::LastMixed()) > 0.05f);
    wind.Stop(Audio::StopMode::Immediate);
    // Leaves the instance stopped for a second before its release, so that what gets freed is an
    // idle instance and not one still finishing.
    Advance(1);
    wind.Release();
    Step();
    EXPECT_EQ(wind.Start(), Result::InvalidHandle) << "its slot is free";
}

TEST_F(AudioTest, BanksListTheirEventsWithTheirProperties) {
    std::vector<Audio::EventDescription> events;
    ASSERT_EQ(bank.GetEventList(events), Result::Ok);
    // Four events and one snapshot, listed in the order of the bank's JSON; the indexes below rely
    // on that order.
    ASSERT_EQ(events.size(), 5u);
    std::string path, name;
    events[0].GetPath(path);
    EXPECT_EQ(path, "event:/Loop");
    EXPECT_EQ(events[0].GetUserProperty("name", name), Result::Ok);
    EXPECT_EQ(name, "theme");
    // Blip declares no properties, so the lookup fails, while the same key on Loop succeeds.
    EXPECT_EQ(events[1].GetUserProperty("name", name), Result::NotFound);
    EXPECT_TRUE(events[4].IsSnapshot());

    Audio::EventDescription missing;
    EXPECT_EQ(Audio::GetEvent("event:/Nothing", missing), Result::NotFound);
    Audio::EventDescription fromMaster;
    EXPECT_EQ(Audio::GetEvent("event:/Music/Title", fromMaster), Result::Ok) << "the master bank loads by itself";
    Audio::EventInstance none;
    EXPECT_EQ(Audio::CreateInstance("event:/Nothing", none), Result::NotFound);
    EXPECT_EQ(Audio::LoadBank("bank:/Nothing", bank), Result::NotFound);
}

TEST_F(AudioTest, ParametersAreFoundByNameAndKeptInRange) {
    const Audio::EventInstance layered = Started("event:/Layered");
    EXPECT_EQ(layered.SetParameter("Nothing", 1), Result::NotFound);
    // A value out of range is accepted and clamped: 7 becomes 1, the maximum of Mix. Mix has no
    // seek speed, so the new value can be read back without a frame passing.
    EXPECT_EQ(layered.SetParameter("Mix", 7), Result::Ok);
    float value = 0;
    layered.GetParameter("Mix", value);
    EXPECT_EQ(value, 1);

    // Location is declared at the top level of the bank and not inside an event, which makes it a
    // global parameter.
    EXPECT_EQ(Audio::SetGlobalParameter("Location", 3), Result::Ok);
    EXPECT_EQ(Audio::GetGlobalParameter("Location", value), Result::Ok);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Audio::SetGlobalParameter("Nothing", 1), Result::NotFound);
}

TEST_F(AudioTest, AParameterWithASeekSpeedMovesTowardsItsValueUnlessToldToJump) {
    const Audio::EventInstance wind = Started("event:/Layered");
    // Starts from -1, outside the parameter's range, so a read that wrote nothing would show.
    const auto gust = [&] {
        float value = -1;
        EXPECT_EQ(wind.GetParameter("Gust", value), Result::Ok);
        return value;
    };
    EXPECT_EQ(wind.SetParameter("Gust", 3), Result::Ok);
    EXPECT_EQ(gust(), 0) << "nothing moves before the next frame";
    Advance(0.5);
    EXPECT_NEAR(gust(), 1, 0.05f) << "two a second";
    // The remaining 2 units need one second at this speed. Two seconds pass, and the exact
    // comparison shows that the value does not overshoot its target.
    Advance(2);
    EXPECT_EQ(gust(), 3) << "it stops at the value";
    // The third argument skips the seek speed, but clamping still applies: 9 becomes 4.
    wind.SetParameter("Gust", 9, true);
    EXPECT_EQ(gust(), 4) << "at once, still in range";
    wind.SetParameter("Gust", 0);
    // From 4, half a second at 2 a second leads down to 3.
    Advance(0.5);
    EXPECT_NEAR(gust(), 3, 0.05f) << "down as well as up";
}

TEST_F(AudioTest, TheMixIsHeardOnlyWhereVolumesAllowIt) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    Step();
    // Exactly zero, not just quiet: with nothing playing the mix must hold no noise that later
    // comparisons would pick up.
    EXPECT_EQ(Loudness(Audio::LastMixed()), 0);

    const Audio::EventInstance music = Started("event:/Loop");
    Step(2);
    // Serves as the reference for the ratios below, so it is taken at full bus volume and before
    // any snapshot starts.
    const float full = Loudness(Audio::LastMixed());
    EXPECT_GT(full, 0.05f);

    Audio::Bus bus;
    ASSERT_EQ(Audio::GetBus("bus:/Music", bus), Result::Ok);
    // The output eases volume changes over a few milliseconds, so each change is measured a frame later.
    bus.SetVolume(0);
    Step(2);
    EXPECT_LT(Loudness(Audio::LastMixed()), full * 0.01f);
    bus.SetVolume(1);

    // The snapshot sets the Music bus to 0.5 while it plays, and a halved amplitude halves the
    // root mean square, hence the ratio of 0.5.
    const Audio::EventInstance quiet = Started("snapshot:/Quiet");
    Step(3);
    EXPECT_NEAR(Loudness(Audio::LastMixed()) / full, 0.5f, 0.05f);
    quiet.Stop(Audio::StopMode::Immediate);

    const Audio::EventInstance layered = Started("event:/Layered");
    // With the music gone only Layered is left, and its Mix has not been raised yet, so it plays
    // on without being heard.
    music.Stop(Audio::StopMode::Immediate);
    Step(2);
    EXPECT_LT(Loudness(Audio::LastMixed()), 0.001f);
    layered.SetParameter("Mix", 1);
    Step(2);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.05f);
}

TEST_F(AudioTest, SpatialEventsFadeWithDistanceFromTheListener) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const Audio::EventInstance far = Started("event:/Far");
    // Inside the minimum distance of 1, where the event has its full volume; this is the reference
    // level.
    far.SetPosition({0.5f, 0, 0});
    Step(2);
    const float near = Loudness(Audio::LastMixed());
    // Volume falls linearly from distance 1 to 10: (10 - 5.5) / (10 - 1) = 0.5. The last position,
    // at 12, is past the maximum and must be fully silent.
    far.SetPosition({0, 5.5f, 0});
    Step(2);
    EXPECT_NEAR(Loudness(Audio::LastMixed()) / near, 0.5f, 0.06f);
    far.SetPosition({0, 12, 0});
    Step(2);
    EXPECT_EQ(Loudness(Audio::LastMixed()), 0);
}

/// How much louder the right channel is than the left, in the last frame's mix.
float RightOverLeft(const std::vector<float>& stereo) {
    std::vector<float> left, right;
    // The mix is interleaved, left sample first. The bound i + 1 drops an unpaired last sample
    // instead of reading past the end.
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        left.push_back(stereo[i]), right.push_back(stereo[i + 1]);
    // The floor on the left channel avoids dividing by zero when the sound is entirely on the
    // right.
    return Loudness(right) / std::max(Loudness(left), 1e-6f);
}

TEST_F(AudioTest, AVoiceMovedToTheOtherSideAtTheSameDistanceIsHeardThere) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    // Only the side changes: the distance, and so the volume, stay as they were.
    const Audio::EventInstance far = Started("event:/Far");
    far.SetPosition({-5, 0, 0});
    Step(3);
    const float level = Loudness(Audio::LastMixed());
    // The limits 0.8 and 1.25 are reciprocals, so both sides are held to the same amount of
    // panning.
    EXPECT_LT(RightOverLeft(Audio::LastMixed()), 0.8f);
    far.SetPosition({5, 0, 0});
    Step(2);
    EXPECT_GT(RightOverLeft(Audio::LastMixed()), 1.25f);
    EXPECT_NEAR(Loudness(Audio::LastMixed()) / level, 1, 0.05f);
}

TEST_F(AudioTest, AScheduledSourceStartsOnItsSample) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const Ref<AudioSource> source = Make<AudioSource>();
    source->clip = Content::Load<AudioClip>("sounds/tone.wav");
    Step();
    // Five milliseconds ahead falls inside the next frame, so the single frame rendered below
    // contains the onset.
    const double start = Audio::Clock() + 0.005;
    source->PlayScheduled(start);
    EXPECT_TRUE(source->IsPlaying());
    // The clock has to be read before the step, which moves it on: the mix of that step begins at
    // this time.
    const double frameStart = Audio::Clock();
    Step();
    const std::vector<float>& mixed = Audio::LastMixed();
    std::size_t first = 0;
    // Counts samples, not frames; halving the count below turns it into a position in the stereo
    // mix. If nothing sounded, the count would be the whole mix and the check on the time would
    // fail.
    while (first < mixed.size() && mixed[first] == 0)
        ++first;
    // The tone's first sample is zero; its second is not.
    const double heardAt = frameStart + static_cast<double>(first / 2) / Audio::SampleRate();
    // Two samples of tolerance cover the silent first sample of the tone and one of rounding.
    EXPECT_NEAR(heardAt, start, 2.0 / Audio::SampleRate());

    Advance(0.6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, BrokenSoundFilesAreReportedNotPlayed) {
    const std::string wave = SineWave(0.1f);
    const std::string ogg = *Content::ReadFile("sounds/music-title.ogg");
    // One bit of the sample rate flipped: only the page's checksum tells.
    std::string bent = ogg;
    // Byte 40 is the lowest byte of the sample rate: 28 bytes of page header with one segment,
    // then 12 bytes of the Vorbis identification packet before the rate. The flipped bit shifts
    // the rate by 2 Hz, which still looks plausible.
    bent[40] = static_cast<char>(bent[40] ^ 0x02);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"sounds/tiny.wav", "R"},
        {"sounds/text.wav", "not a sound at all"},
        {"sounds/cut.wav", wave.substr(0, 30)},
        {"sounds/bad.ogg", "OggS and then nothing"},
        {"sounds/first-page.ogg", ogg.substr(0, ogg.find("OggS", 4))},
        {"sounds/bent-first-page.ogg", bent},
    };
    // The expected error is announced before the load that logs it. Loading still returns a usable
    // clip, one with zero frames, so callers have no null to deal with.
    for (const auto& [name, bytes] : files) {
        AddFile(name, bytes);
        ExpectError(name);
        const AudioClip* clip = Content::Load<AudioClip>(name);
        EXPECT_EQ(clip->Frames(), 0) << name;
    }
    // Losing the last 100 bytes, 50 samples, leaves the headers whole, so the clip loads with the
    // samples that remain and no error is expected.
    AddFile("sounds/short.wav", wave.substr(0, wave.size() - 100));
    EXPECT_GT(Content::Load<AudioClip>("sounds/short.wav")->Frames(), 0);
}

TEST_F(AudioTest, AnOggClipKnowsItsLengthWhenItLoadsAndIsDecodedOnlyWhenItsSamplesAreAsked) {
    // Loading reads only an Ogg file's headers and last page: for every shipped one, that must agree with what the
    // decoder finds (which logs an error where channels or rate differ) to the frame.
    int files = 0;
    for (const std::string& name : Content::ListFiles("sounds")) {
        if (!name.ends_with(".ogg"))
            continue;
        SCOPED_TRACE(name);
        ++files;
        const AudioClip* clip = Content::Load<AudioClip>(name);
        ASSERT_FALSE(clip->IsDecoded());
        // The length, channels and rate are noted before anything is decoded, to be compared with
        // the decoder's count and then with what the clip says after decoding.
        const std::int64_t frames = clip->Frames();
        const int channels = clip->Channels();
        const int rate = clip->SampleRate();
        EXPECT_GT(clip->Length(), 1.0f);
        const std::unique_ptr<AudioClip::Reader> reader = clip->OpenReader();
        ASSERT_TRUE(reader);
        // Room for 4096 frames, which is that many samples for each channel; Read takes and
        // returns frames.
        std::vector<std::int16_t> piece(static_cast<std::size_t>(4096 * channels));
        std::int64_t read = 0;
        for (int got; (got = reader->Read(piece.data(), 4096)) > 0;)
            read += got;
        EXPECT_EQ(read, frames);
        // Asking for the samples decodes the whole clip, which is why the undecoded state is
        // checked before this.
        EXPECT_EQ(static_cast<std::int64_t>(clip->Samples().size()), frames * channels);
        EXPECT_TRUE(clip->IsDecoded());
        EXPECT_EQ(clip->Frames(), frames);
        EXPECT_EQ(clip->Channels(), channels);
        EXPECT_EQ(clip->SampleRate(), rate);
    }
    // Guards against a loop that finds no files and so checks nothing.
    EXPECT_GT(files, 5);
}

TEST_F(AudioTest, AnOggFileThatLoadsButCannotBeDecodedIsNamedByTheCheckAndPlaysNothing) {
    std::string file = *Content::ReadFile("sounds/music-title.ogg");
    // The second page holds the comment and setup headers: with it gone, the first and last pages still say what the
    // sound is.
    const std::size_t second = file.find("OggS", 4);
    const std::size_t third = file.find("OggS", second + 4);
    file.erase(second, third - second);
    AddFile("sounds/headless.ogg", file);
    const std::vector<std::string> mistakes = Content::CheckAll();
    // Both phrases must be in the same message, and exactly one message may match, so the fault is
    // reported once.
    EXPECT_EQ(std::ranges::count_if(mistakes,
                                    [](const std::string& m) {
                                        return m.find("sounds/headless.ogg") != std::string::npos &&
                                               m.find("cannot be decoded") != std::string::npos;
                                    }),
              1);
    const AudioClip* clip = Content::Load<AudioClip>("sounds/headless.ogg");
    // The length is still the one read from the first and last pages. Once decoding fails, the
    // clip has no samples and its length drops to zero, so the two Frames() checks differ on
    // purpose.
    EXPECT_GT(clip->Frames(), 0);
    ExpectError("sounds/headless.ogg: the Ogg Vorbis sound cannot be decoded");
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_EQ(clip->Frames(), 0);
}

/// An engine whose mix is not made until a test asks for a sound.
class EarlyOutputTest : public GameTest {
public:
    // Just adds files: loading the bank here would already ask for a sound and make the mix,
    // before a test could open its device early.
    EarlyOutputTest() {
        AddFile("sounds/tone.wav", SineWave(ToneSeconds));
        AddFile("audio/banks/Early.json", R"({"type": "AudioBank",
            "events": [{"path": "event:/Blip", "layers": [{"clip": "sounds/tone.wav"}]}]})");
    }

    // The handles go out of scope on return, yet the sound plays on, so a handle does not own the
    // instance or the bank.
    static void LoadAndStartBlip() {
        Audio::Bank bank;
        EXPECT_EQ(Audio::LoadBank("bank:/Early", bank), Result::Ok);
        Audio::EventInstance blip;
        EXPECT_EQ(Audio::CreateInstance("event:/Blip", blip), Result::Ok);
        blip.Start();
    }

    /// Frames from the first sample that can be heard to the last, over a second of frames.
    std::pair<std::size_t, std::size_t> HeardFrames() {
        std::vector<float> heard;
        // Sixty frames last a second, enough for the half-second tone and some silence after it.
        // The mixes are joined because a sound may begin in one frame and end in another.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            heard.insert(heard.end(), Audio::LastMixed().begin(), Audio::LastMixed().end());
        }
        const auto loud = [](float sample) { return std::abs(sample) > 0.01f; };
        const auto first = std::ranges::find_if(heard, loud);
        // Searches from the back, so rend() - last is one more than the index of the last loud
        // sample.
        const auto last = std::ranges::find_if(heard.rbegin(), heard.rend(), loud);
        if (first == heard.end())
            return {0, 0};
        // With loud samples from index 100 to 299, the onset is 100 / 2 = 50 frames and the length
        // (300 - 100) / 2 = 100 frames. When nothing is heard both are zero, so it is the length
        // that tells silence from an immediate start.
        return {static_cast<std::size_t>(first - heard.begin()) / 2,
                static_cast<std::size_t>(heard.rend() - last - (first - heard.begin())) / 2};
    }

    static constexpr float ToneSeconds = 0.5f;
};

TEST_F(EarlyOutputTest, ASoundAskedForWhileTheDeviceOpensOnItsThreadIsHeardWholeFromTheFirstFrame) {
    EarlyAudioOutput early(false);
    // The case depends on no mix existing yet; one made earlier would have its output already and
    // leave the early device untaken.
    ASSERT_EQ(Mixer::IfMade(), nullptr);
    // Asked for at once: the mix made for it waits for the device.
    LoadAndStartBlip();
    EXPECT_TRUE(early.Taken());
    // There should be output exactly where OpenAL offers the loopback extension, so a mix that
    // failed to take the device is not mistaken for a platform without one.
    ASSERT_EQ(Audio::HasOutput(), static_cast<bool>(alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")));
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const auto [onset, length] = HeardFrames();
    EXPECT_LT(onset, static_cast<std::size_t>(Audio::SampleRate() * FrameSeconds)) << "heard in the first frame";
    const auto whole = static_cast<std::size_t>(ToneSeconds * static_cast<float>(Audio::SampleRate()));
    // Four frames of slack, since samples near the start and end of the sine lie below the
    // loudness threshold.
    EXPECT_NEAR(static_cast<double>(length), static_cast<double>(whole), 4);
}

TEST_F(EarlyOutputTest, ADeviceThatNoMixTakesIsClosedWithoutSilencingTheMixThatPlays) {
    LoadAndStartBlip();
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    {
        // Opened while the mix plays, and closed untaken.
        EarlyAudioOutput unused(false);
    }
    const auto [onset, length] = HeardFrames();
    EXPECT_GT(length, 0u);
}

TEST_F(AudioTest, AWaveClipHoldsNoSamplesUntilTheyAreAskedForNorOnceTheDeviceHasThem) {
    const AudioClip* clip = Content::Load<AudioClip>("sounds/tone.wav");
    EXPECT_FALSE(clip->IsDecoded());
    // Known before decoding: half a second at 48000 a second.
    EXPECT_EQ(clip->Frames(), 24000);
    EXPECT_EQ(clip->Samples().size(), 24000u);
    clip->ReleaseSamples();
    if (Audio::HasOutput()) {
        Started("event:/Blip");
        Step();
        EXPECT_GT(Loudness(Audio::LastMixed()), 0.01f);
        EXPECT_FALSE(clip->IsDecoded()) << "the device holds its copy";
    }
    AudioClip made;
    // These samples have no file behind them, so releasing them must leave them in place, unlike
    // those of a loaded clip.
    made.SetSamples({1, 2, 3}, 1, 48000);
    made.ReleaseSamples();
    EXPECT_EQ(made.Samples().size(), 3u) << "samples made in memory cannot be read again";
}

TEST_F(AudioTest, AnOggClipDecodedPieceByPieceOrAgainHoldsWhatItWouldAllAtOnce) {
    // The same bytes under a second name give a separate clip, so one can be decoded in pieces
    // while the other is decoded in one go.
    AddFile("sounds/twice.ogg", *Content::ReadFile("sounds/music-title.ogg"));
    const AudioClip* whole = Content::Load<AudioClip>("sounds/music-title.ogg");
    const AudioClip* pieces = Content::Load<AudioClip>("sounds/twice.ogg");
    // Starts at 1 because the loop counts the calls that return false, and the last call, which
    // finishes the clip, returns true.
    int calls = 1;
    while (!pieces->DecodeSome(10000))
        ++calls;
    EXPECT_GT(calls, 10);
    EXPECT_TRUE(pieces->IsDecoded());
    EXPECT_EQ(pieces->Frames(), whole->Frames());
    EXPECT_TRUE(pieces->Samples() == whole->Samples());

    // Samples let go of, once the device has its copy, come back when asked for.
    pieces->ReleaseSamples();
    EXPECT_FALSE(pieces->IsDecoded());
    EXPECT_TRUE(pieces->Samples() == whole->Samples());
    EXPECT_EQ(pieces->Frames(), whole->Frames());
}

TEST_F(AudioTest, ALongTuneIsHeardAtOnceFromPiecesAndLoopsOrEndsWithoutBeingDecodedWhole) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    AddFile("audio/banks/Tunes.json", R"({"type": "AudioBank", "events": [
        {"path": "event:/Tunes/Looped", "layers": [{"clip": "sounds/music-title.ogg", "loop": true}]},
        {"path": "event:/Tunes/Once", "layers": [{"clip": "sounds/music-battle.ogg"}]},
        {"path": "event:/Tunes/Faded", "parameters": [{"name": "Mix"}],
         "layers": [{"clip": "sounds/music-yard.ogg", "loop": true, "parameter": "Mix",
                     "volumeByParameter": [[0, 0], [1, 1]]}]}]})");
    Audio::Bank tunes;
    ASSERT_EQ(Audio::LoadBank("bank:/Tunes", tunes), Result::Ok);
    const AudioClip* looped = Content::Load<AudioClip>("sounds/music-title.ogg");
    const AudioClip* once = Content::Load<AudioClip>("sounds/music-battle.ogg");
    // The step counts below need this order: the second one is worked out from the difference in
    // length.
    ASSERT_LT(once->Length(), looped->Length());

    const Audio::EventInstance loop = Started("event:/Tunes/Looped");
    const Audio::EventInstance single = Started("event:/Tunes/Once");
    Step(2);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.01f) << "heard from the first frame on";
    // Frames as long as the engine runs them, past the end of the one and round the start of the other.
    constexpr double LongFrame = 1.0 / 3;
    // Six frames more than the tune's length. A tune of 50.5 seconds makes 151 + 6 = 157 frames of
    // a third of a second, about 52.3 seconds.
    Step(static_cast<int>(once->Length() / LongFrame) + 6, LongFrame);
    EXPECT_EQ(StateOf(single), PlaybackState::Stopped);
    EXPECT_EQ(StateOf(loop), PlaybackState::Playing);
    Step();
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.01f) << "the looped tune plays on";
    // Together with the earlier steps this passes the end of the longer tune by more than three
    // seconds, even after both divisions are rounded down.
    Step(static_cast<int>((looped->Length() - once->Length()) / LongFrame) + 6, LongFrame);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.01f) << "and round its start";
    // Both tunes were played without their clips ever holding decoded samples: the pieces live
    // with the stream.
    EXPECT_EQ(looped->DecodedFrames(), 0);
    EXPECT_EQ(once->DecodedFrames(), 0);

    // A layer that cannot be heard streams nothing, and is heard again in the frame it can be.
    loop.Stop(Audio::StopMode::Immediate);
    const Audio::EventInstance faded = Started("event:/Tunes/Faded");
    for (const float mix : {0.0f, 1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(mix);
        faded.SetParameter("Mix", mix);
        // Thirty frames give the sound time to fade out and the stream time to let go, while
        // coming back is allowed a single frame.
        Step(mix > 0 ? 1 : 30);
        EXPECT_EQ(Loudness(Audio::LastMixed()) > 0.01f, mix > 0);
    }
}

TEST_F(AudioTest, AMixRenderedOnItsOwnThreadKeepsItsClockAndStatesAndStopsWithTheEngine) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    AddFile("audio/banks/Tune.json", R"({"type": "AudioBank", "events": [
        {"path": "event:/Tune", "layers": [{"clip": "sounds/music-title.ogg", "loop": true}]}]})");
    Audio::Bank tunes;
    ASSERT_EQ(Audio::LoadBank("bank:/Tune", tunes), Result::Ok);
    Mixer::Get().RenderOnThread();
    // Read after the switch to the thread, as the start for the clock check at the end.
    const double from = Audio::Clock();
    const Audio::EventInstance tune = Started("event:/Tune");
    const Audio::EventInstance blip = Started("event:/Blip");
    Step(2);
    EXPECT_EQ(StateOf(tune), PlaybackState::Playing);
    EXPECT_EQ(StateOf(blip), PlaybackState::Playing);
    EXPECT_TRUE(Audio::LastMixed().empty()) << "what the thread renders is not kept";
    // Past the blip's end and the stream's first queue, in frames long and short.
    Step(10, 1.0 / 5);
    Step(30);
    EXPECT_EQ(StateOf(blip), PlaybackState::Stopped);
    EXPECT_EQ(StateOf(tune), PlaybackState::Playing);
    // The clock follows the frame times that were asked for, not the speed of the thread. At 60
    // frames a second the sum is 0.033 + 2 + 0.5, about 2.53 seconds.
    EXPECT_NEAR(Audio::Clock() - from, 2 * FrameSeconds + 10.0 / 5 + 30 * FrameSeconds, 1e-5);
    // The engine ends while the thread may still be rendering.
}

TEST_F(AudioTest, AStreamedTuneSoundsAsTheSameTuneHeldWholeAcrossPiecesLoopsStopsSilencesAndPitch) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const AudioClip* tune = Content::Load<AudioClip>("sounds/ambience-wind.ogg");
    // Decodes the tune once and stores the same samples as a WAVE file, so any difference between
    // the two mixes comes from how they are played and not from decoding.
    AddFile("sounds/held.wav", WaveFile(tune->Samples(), tune->Channels(), tune->SampleRate()));
    // Lets the samples go again; a tune still held decoded would not put streaming to the test.
    tune->ReleaseSamples();
    struct Case {
        float pitch;
        double frameSeconds;
    };
    int bankNumber = 0;
    for (const auto [pitch, frameSeconds] : {Case{1, FrameSeconds}, Case{1.5f, FrameSeconds}, Case{0.75f, 1.0 / 4}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", frames of " << frameSeconds << " s");
        // A new bank name in each round keeps the event paths of one case apart from those of the
        // last.
        const std::string bankName = fmt::format("Heard{}", ++bankNumber);
        // Doubled braces stand for single ones in the JSON. The finished event is passed to the
        // outer format as an argument, so its braces are not read as placeholders.
        constexpr std::string_view Event = R"({{"path": "event:/{0}/{1}", "parameters": [{{"name": "Mix"}}],
            "layers": [{{"clip": "{2}", "loop": true, "pitch": {3}, "parameter": "Mix",
                         "volumeByParameter": [[0, 0], [1, 1]]}}]}})";
        AddFile(fmt::format("audio/banks/{}.json", bankName),
                fmt::format(R"({{"type": "AudioBank", "events": [{}, {}]}})",
                            fmt::format(Event, bankName, "Streamed", "sounds/ambience-wind.ogg", pitch),
                            fmt::format(Event, bankName, "Held", "sounds/held.wav", pitch)));
        Audio::Bank heard;
        ASSERT_EQ(Audio::LoadBank("bank:/" + bankName, heard), Result::Ok);
        // Twice round the loop; then silent for a while, when a stream lets its pieces go, and heard again from
        // where its clock has reached; then stopped and started again.
        const auto looping = static_cast<int>(2.2 * tune->Length() / pitch / frameSeconds);
        constexpr int Silent = 10, HeardAgain = 20, Again = 30;
        const auto play = [&](std::string_view name) {
            std::vector<std::vector<float>> mixed;
            const Audio::EventInstance instance = Started(fmt::format("event:/{}/{}", bankName, name));
            instance.SetParameter("Mix", 1);
            const auto step = [&](int frames) {
                for (int frame = 0; frame < frames; ++frame) {
                    // One frame at a time, because LastMixed() holds no more than the latest step.
                    Step(1, frameSeconds);
                    mixed.push_back(Audio::LastMixed());
                }
            };
            step(looping);
            instance.SetParameter("Mix", 0);
            step(Silent);
            instance.SetParameter("Mix", 1);
            step(HeardAgain);
            instance.Stop(Audio::StopMode::Immediate);
            // Lets the stop take effect before the restart. This frame is not recorded, so the
            // indexes below leave it out.
            Step(1, frameSeconds);
            instance.Start();
            step(Again);
            instance.Stop(Audio::StopMode::Immediate);
            instance.Release();
            // Clears the released instance out of the mix, so the second run is not heard together
            // with the first.
            Step(2);
            return mixed;
        };
        const std::vector<std::vector<float>> streamed = play("Streamed");
        const std::vector<std::vector<float>> held = play("Held");
        ASSERT_EQ(streamed.size(), held.size());
        const auto joined = [](const std::vector<std::vector<float>>& mixed, int from, int to) {
            std::vector<float> samples;
            for (int frame = from; frame < to; ++frame)
                samples.insert(samples.end(), mixed[static_cast<std::size_t>(frame)].begin(),
                               mixed[static_cast<std::size_t>(frame)].end());
            return samples;
        };
        const auto same = [&](int from, int to) {
            const std::vector<float> a = joined(streamed, from, to), b = joined(held, from, to);
            if (a.size() != b.size())
                return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (std::abs(a[i] - b[i]) > 1e-6f)
                    return false;
            // Two silent stretches would also match, so equality counts only if something is
            // heard.
            return Loudness(a) > 0.01f;
        };
        // Positions in the recorded frames. With 880 looping frames: silence from 881, heard again
        // from 890, restarted from 910 and done at 940. The silent stretch skips one frame, in
        // which the volume is still easing down.
        const int silent = looping + 1, heardAgain = looping + Silent, again = heardAgain + HeardAgain;
        EXPECT_TRUE(same(0, looping)) << "across pieces and loops, sample for sample";
        EXPECT_TRUE(same(again, again + Again)) << "started again";
        EXPECT_LT(Loudness(joined(streamed, silent, heardAgain)), 1e-4f);
        // From the clock, where the whole clip's source has drifted by a few milliseconds: as loud.
        const float wholeLoudness = Loudness(joined(held, heardAgain, again));
        EXPECT_NEAR(Loudness(joined(streamed, heardAgain, again)), wholeLoudness, 0.1f * wholeLoudness);
        // Without this, two silent stretches would satisfy the loudness comparison above.
        EXPECT_GT(wholeLoudness, 0.01f);
    }
}

TEST_F(AudioTest, EmittersPlayAndStopAtTheMomentsTheyAreGiven) {
    const Ref<AudioEventEmitter> emitter = Spawn<AudioEventEmitter>(R"({"name": "Radio", "position": [3, 4],
        "components": {"AudioEventEmitter": {"event": "event:/Loop", "playEvent": "ObjectStart",
                                             "stopEvent": "ObjectDisable", "triggerOnce": true}}})");
    EXPECT_FALSE(emitter->IsPlaying());
    // ObjectStart comes with the first frame, which is why the emitter is silent until here.
    Step();
    ASSERT_TRUE(emitter->IsPlaying());
    const Audio::EventInstance first = emitter->Instance();

    emitter->Play();
    EXPECT_EQ(emitter->Instance(), first) << "plays only once";
    // Deactivating the object raises the emitter's stop event. Loop has a fade, so its instance is
    // Stopping and not yet Stopped.
    emitter->GetObject().SetActive(false);
    EXPECT_EQ(StateOf(first), PlaybackState::Stopping);

    emitter->GetObject().Destroy();
    // A second is longer than the half-second fade, after which the released instance is freed.
    Advance(1);
    EXPECT_FALSE(first.IsValid()) << "released with its emitter";
}

TEST_F(AudioTest, AnEmittersSoundFollowsItsObjectWhileTheEmitterIsOn) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const Ref<AudioEventEmitter> emitter = Spawn<AudioEventEmitter>(R"({"name": "Radio", "position": [0.5, 0],
        "components": {"AudioEventEmitter": {"event": "event:/Far", "playEvent": "ObjectStart"}}})");
    SceneObject& radio = emitter->GetObject();
    Step(3);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.05f);
    // Distance 12 lies past Far's maximum of 10, and 0.5 lies within its minimum of 1, so the
    // sound goes between silence and full volume.
    radio.SetPosition(Vec2(0, 12));
    Step(2);
    EXPECT_EQ(Loudness(Audio::LastMixed()), 0) << "out of hearing";
    radio.SetPosition(Vec2(0.5f, 0));
    Step(2);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.05f) << "back";

    // Switched off, the emitter leaves its sound where it was.
    emitter->SetEnabled(false);
    radio.SetPosition(Vec2(0, 12));
    Step(2);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.05f);
    // Turning the emitter back on makes the sound catch up with the object, which was moved out of
    // hearing in the meantime.
    emitter->SetEnabled(true);
    Step(2);
    EXPECT_EQ(Loudness(Audio::LastMixed()), 0);
}

TEST_F(AudioTest, AnEmitterThatPlaysOnDestructionIsLeftToFinish) {
    if (!Audio::HasOutput())
        GTEST_SKIP() << "no loopback output";
    const Ref<AudioEventEmitter> emitter = Spawn<AudioEventEmitter>(R"({"name": "Pop",
        "components": {"AudioEventEmitter": {"event": "event:/Blip", "playEvent": "ObjectDestroy"}}})");
    Step();
    // The sound starts as its object goes away, so it must not be stopped along with the emitter.
    // It does not loop and ends by itself within the 0.6 seconds below.
    emitter->GetObject().Destroy();
    Step(3);
    EXPECT_GT(Loudness(Audio::LastMixed()), 0.05f);
    Advance(0.6);
    EXPECT_EQ(Loudness(Audio::LastMixed()), 0);
}

TEST_F(AudioTest, EmittersHearTriggerContacts) {
    const Ref<AudioEventEmitter> emitter = Spawn<AudioEventEmitter>(R"({"name": "Bell", "components": {
        "BoxCollider2D": {"isTrigger": true, "size": [2, 2]},
        "AudioEventEmitter": {"event": "event:/Loop", "playEvent": "TriggerEnter2D", "stopEvent": "TriggerExit2D"}}})");
    const Ref<SceneObject> walker = Spawn(R"({"name": "Walker", "position": [5, 0], "components": {
        "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.5}}})");
    // The bell's box reaches 1 from its centre and the walker's circle 0.5, so at a distance of 5
    // they are well apart, and at the origin they overlap.
    Step(2);
    EXPECT_FALSE(emitter->IsPlaying());
    walker->SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_TRUE(emitter->IsPlaying());
    walker->SetPosition(Vec2(5, 0));
    Step(2);
    // Two frames after the walker leaves, the half-second fade is still running.
    EXPECT_EQ(StateOf(emitter->Instance()), PlaybackState::Stopping);
}

TEST_F(AudioTest, TheContentCheckFindsEventsAndParametersThatNoBankHas) {
    AddFile("templates/bad-radio.json", R"({"components": {
        "AudioEventEmitter": {"event": "event:/Lopo", "parameters": [{"name": "Mix"}]},
        "GlobalParameterTrigger": {"parameter": "Locaton"}}})");
    // Mix belongs to Layered and Volume does not, so the complaint has to name the parameter and
    // not the whole event.
    AddFile("templates/good-radio.json", R"({"components": {
        "AudioEventEmitter": {"event": "event:/Layered", "parameters": [{"name": "Mix"}, {"name": "Volume"}]}}})");
    const std::vector<std::string> mistakes = Content::CheckAll();
    const auto has = [&](std::string_view text) {
        // Matches part of a message, so the text may have more before or after it.
        return std::ranges::any_of(mistakes, [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(
        has("templates/bad-radio.json: bad-radio/AudioEventEmitter: no audio event \"event:/Lopo\" (did you mean "
            "\"event:/Loop\"?)"))
        << testing::PrintToString(mistakes);
    EXPECT_TRUE(has("no global audio parameter \"Locaton\"")) << testing::PrintToString(mistakes);
    EXPECT_TRUE(
        has("templates/good-radio.json: good-radio/AudioEventEmitter: the event \"event:/Layered\" has no parameter "
            "\"Volume\""))
        << testing::PrintToString(mistakes);
}

} // namespace
} // namespace Velmora
