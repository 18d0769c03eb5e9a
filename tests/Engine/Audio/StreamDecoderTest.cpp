#include "Engine/Audio/StreamDecoder.h"
#include "Engine/Content/Content.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using StreamDecoderTest = GameTest;

/// A short ambience bed: several pieces long, and not a whole number of them.
constexpr const char* Bed = "sounds/ambience-wind.ogg";
constexpr int PieceFrames = 2000;

/// What a stream from `from` gives over `frames` frames, read as its pieces come.
std::vector<std::int16_t> Heard(StreamDecoder::Stream& stream, std::int64_t frames, int channels, bool wait,
                                std::vector<int>* pieceFrames = nullptr) {
    std::vector<std::int16_t> heard;
    while (static_cast<std::int64_t>(heard.size()) < frames * channels) {
        const std::span<const std::int16_t> piece = stream.Next(wait);
        if (piece.empty()) {
            // Not decoded yet, which the live game takes in a later frame, or the end.
            if (wait || stream.Next(true).empty())
                break;
            continue;
        }
        heard.insert(heard.end(), piece.begin(), piece.end());
        if (pieceFrames)
            pieceFrames->push_back(static_cast<int>(piece.size()) / channels);
        stream.Pop();
    }
    return heard;
}

TEST_F(StreamDecoderTest, AStreamGivesItsClipWholeAndInOrderAcrossPiecesLoopsAndStartsWaitingOrNot) {
    const AudioClip* clip = Content::Load<AudioClip>(Bed);
    const int channels = clip->Channels();
    const std::vector<std::int16_t> whole = clip->Samples();
    const auto frames = static_cast<std::int64_t>(whole.size()) / channels;
    ASSERT_GT(frames, 5 * PieceFrames);
    ASSERT_NE(frames % PieceFrames, 0);
    clip->ReleaseSamples();

    struct Case {
        std::int64_t from;
        bool loop;
        bool wait;
    };
    for (const auto [from, loop, wait] : {Case{0, false, true}, Case{0, false, false}, Case{frames / 3, true, true},
                                          Case{frames / 3, true, false}, Case{frames - 10, true, false}}) {
        SCOPED_TRACE(testing::Message() << "from " << from << (loop ? ", looped" : "") << (wait ? ", waiting" : ""));
        StreamDecoder decoder;
        StreamDecoder::Stream stream =
            decoder.Open(clip->OpenReader(), channels, clip->Frames(), from, PieceFrames, loop);
        // Twice round a looped clip; to the end of one that is not, and past it.
        const std::int64_t asked = loop ? 2 * frames : frames;
        std::vector<int> pieces;
        std::vector<std::int16_t> heard = Heard(stream, asked, channels, wait, &pieces);
        heard.resize(std::min(heard.size(), static_cast<std::size_t>(asked * channels)));

        std::vector<std::int16_t> expected(whole.begin() + from * channels, whole.end());
        while (loop && static_cast<std::int64_t>(expected.size()) < asked * channels)
            expected.insert(expected.end(), whole.begin(), whole.end());
        expected.resize(std::min(expected.size(), heard.size()));
        ASSERT_EQ(heard.size(), loop ? static_cast<std::size_t>(asked * channels)
                                     : static_cast<std::size_t>((frames - from) * channels));
        EXPECT_TRUE(heard == expected) << "the samples differ from those decoded whole";
        // Whole pieces, a looped clip going on from its start within one; only the very last may be short.
        EXPECT_TRUE(std::all_of(pieces.begin(), pieces.end() - 1, [](int n) { return n == PieceFrames; }));
        if (!loop) {
            EXPECT_TRUE(stream.Next(true).empty()) << "a clip that has ended gives nothing more";
            EXPECT_TRUE(stream.Next(false).empty());
        }
    }
}

TEST_F(StreamDecoderTest, StreamsClosedWhileTheyAreDecodedLeaveTheOthersWhole) {
    const AudioClip* clip = Content::Load<AudioClip>(Bed);
    const int channels = clip->Channels();
    const std::vector<std::int16_t> whole = clip->Samples();
    clip->ReleaseSamples();
    StreamDecoder decoder;
    StreamDecoder::Stream kept = decoder.Open(clip->OpenReader(), channels, clip->Frames(), 0, PieceFrames, false);
    for (int i = 0; i < 20; ++i) {
        StreamDecoder::Stream dropped =
            decoder.Open(clip->OpenReader(), channels, clip->Frames(), 0, PieceFrames, true);
        if (i % 2)
            dropped.Next(true);
    }
    const std::vector<std::int16_t> heard = Heard(kept, clip->Frames(), channels, true);
    EXPECT_TRUE(heard == whole);
}

} // namespace
} // namespace Velmora
