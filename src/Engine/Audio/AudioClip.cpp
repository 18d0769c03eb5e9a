/*
 * Reads WAV and Ogg Vorbis files into interleaved 16-bit samples, and puts off the costly part
 * until the samples are wanted. Loading finds the channels, rate and length: a WAV is decoded for
 * this and, if it has a content path, emptied again, while an Ogg has only its first and last
 * pages read. DecodeSome later reads the file again, a WAV in one go and an Ogg piece by piece,
 * until `decoded_` is set. ReleaseSamples takes a clip that came from a file back to the undecoded
 * state. OpenReader instead streams an Ogg through a decoder of its own, apart from the clip's
 * samples.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Velmora {

VELMORA_TYPE(AudioClip, Asset) {
    type.FromFiles(".wav");
    type.FromFiles(".ogg");
}

namespace {

constexpr int MaxChannels = 2;

// Walks forward over bytes that it does not own, so they must outlive it and the views it hands
// out. `at_` never passes the end, which keeps the subtraction in HasMore from wrapping round.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool HasMore(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::string_view Take(std::size_t count) {
        if (!HasMore(count))
            throw ContentError("the file ends early");
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    // Gives what is left instead of throwing when the file ends before `count` bytes.
    std::string_view TakeUpTo(std::size_t count) { return Take(std::min(count, bytes_.size() - at_)); }
    std::uint64_t U64() { return Little(Take(8)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(Take(4))); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(Take(2))); }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(Take(1))); }

private:
    static std::uint64_t Little(std::string_view bytes) {
        std::uint64_t value = 0;
        // Numbers are stored lowest byte first, so the loop starts at the last byte: 0x44 0xAC
        // becomes 0xAC44, which is 44100. Testing before the decrement lets the unsigned index
        // stop at 0.
        for (std::size_t i = bytes.size(); i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::int16_t FromFloat(float value) {
    // Without the clamp, 1.5 would become about 49151, which does not fit in 16 bits. The scale is
    // the same both ways, so -1 gives -32767.
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * std::numeric_limits<std::int16_t>::max()));
}

struct WaveFormat {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
};

std::vector<std::int16_t> DecodeWaveData(std::string_view data, const WaveFormat& format) {
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t Float = 3;
    std::vector<std::int16_t> samples;
    if (format.encoding == Pcm && format.bits == 16) {
        // The halving drops an odd last byte. The samples are copied as they stand, which counts
        // on a little-endian machine.
        samples.resize(data.size() / 2);
        std::memcpy(samples.data(), data.data(), samples.size() * 2);
    } else if (format.encoding == Pcm && format.bits == 8) {
        // 8-bit sound is unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512. The cast to unsigned comes first because `char` may be signed.
        for (const char byte : data)
            samples.push_back(static_cast<std::int16_t>((static_cast<unsigned char>(byte) - 128) * 256));
    } else if (format.encoding == Float && format.bits == 32) {
        for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
            float value;
            // Copied rather than read through a float pointer, since the data may lie at any
            // alignment.
            std::memcpy(&value, data.data() + at, 4);
            samples.push_back(FromFloat(value));
        }
    } else {
        throw ContentError("only 8- and 16-bit PCM and 32-bit float sound is supported");
    }
    return samples;
}

struct WaveSound {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

WaveSound ReadWave(std::string_view bytes) {
    ByteReader reader(bytes);
    // The operands run from left to right, so "RIFF" is taken first, then the comma skips the
    // 4-byte size before "WAVE" is compared. Asking for 12 bytes first gives a very short file
    // this message instead of the one for an early end.
    if (!reader.HasMore(12) || reader.Take(4) != "RIFF" || (reader.U32(), reader.Take(4)) != "WAVE")
        throw ContentError("this is neither a WAVE nor an Ogg Vorbis sound");
    WaveFormat format;
    while (reader.HasMore(8)) {
        const std::string_view chunk = reader.Take(4);
        const std::uint32_t size = reader.U32();
        if (chunk == "fmt ") {
            // A reader of its own keeps the fields within their chunk; whatever a longer format
            // chunk holds after them is passed over, since the outer reader already stands behind
            // it.
            ByteReader fields(reader.Take(size));
            format.encoding = fields.U16();
            format.channels = fields.U16();
            format.sampleRate = fields.U32();
            fields.Take(6); // bytes per second and per frame follow from the rest
            format.bits = fields.U16();
        } else if (chunk == "data") {
            // A channel count of 0 means that no format has been read yet, and the data cannot be
            // decoded without one.
            if (format.channels == 0)
                throw ContentError("the sound's data comes before its format");
            return {DecodeWaveData(reader.TakeUpTo(size), format), format.channels,
                    static_cast<int>(format.sampleRate)};
        } else {
            // Chunks are padded to an even length: one of 5 bytes takes up 6.
            reader.TakeUpTo(size + (size & 1u));
        }
    }
    throw ContentError("the sound has no data");
}

/// What an Ogg Vorbis file's first and last pages tell of its sound, read without setting up a decoder: that costs
/// more than the rest of a sound's loading, and only a clip that plays needs one.
struct OggSound {
    int channels = 0;
    int sampleRate = 0;
    // Counted per channel: one second of stereo at 48000 is 48000 frames but 96000 samples.
    std::int64_t frames = 0;
};

constexpr std::string_view OggCapture = "OggS";
// The fixed part of a page, as OggPageAt reads it: 4 bytes of capture, 1 of version, 1 of flags, 8
// of position, 4 of serial, 4 of page number, 4 of checksum and 1 that counts the lacing values.
// That makes 27, with the checksum starting at 22.
constexpr std::size_t OggPageHeader = 27;
constexpr std::size_t OggChecksumAt = 22;
constexpr std::uint8_t OggFirstPage = 0x02;
/// A page on which no packet ends has no position.
constexpr std::uint64_t OggNoPosition = ~std::uint64_t{0};
constexpr std::string_view VorbisIdentification = "\x01vorbis";
// The 7 bytes of the mark above, then 4 of version, 1 of channels, 4 of rate, 12 of bit rates, 1
// of block sizes and 1 of framing.
constexpr std::size_t VorbisIdentificationSize = 30;
// Block sizes are stored as powers of two: 6 means 64 samples and 13 means 8192.
constexpr int SmallestBlock = 6;
constexpr int LargestBlock = 13;

/// The page checksum: CRC-32 with the polynomial 0x04C11DB7, most significant bit first, over the page with its own
/// checksum field taken as zero.
std::uint32_t OggChecksum(std::string_view page) {
    // Built once, at the first call; each entry is the effect of one top byte on the checksum, so
    // the loop below can take whole bytes.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < made.size(); ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
            made[i] = value;
        }
        return made;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const bool inChecksum = i >= OggChecksumAt && i < OggChecksumAt + 4;
        const auto byte = inChecksum ? 0u : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFFu];
    }
    return crc;
}

struct OggPage {
    std::uint8_t flags = 0;
    std::uint64_t position = 0;
    std::uint32_t serial = 0;
    /// The length of its first packet, or of as much of it as the page holds.
    std::size_t firstPacket = 0;
    std::string_view body;
};

/// The whole, unbroken page that starts at `at`, if there is one.
std::optional<OggPage> OggPageAt(std::string_view bytes, std::size_t at) {
    // The first test must come before the subtraction, which would wrap for a start beyond the
    // end.
    if (at > bytes.size() || bytes.size() - at < OggPageHeader || bytes.substr(at, OggCapture.size()) != OggCapture)
        return std::nullopt;
    // A page that is cut short makes the reader throw; here that just means there is no page, and
    // the search in ReadOggSound can go on.
    try {
        ByteReader header(bytes.substr(at));
        header.Take(OggCapture.size());
        OggPage page;
        if (header.U8() != 0)
            return std::nullopt;
        page.flags = header.U8();
        page.position = header.U64();
        page.serial = header.U32();
        header.U32(); // the page's number in its stream
        const std::uint32_t checksum = header.U32();
        // The inner call reads the count and the outer one takes that many lacing values. A packet
        // runs until a value below 255: with 255, 255, 10, 40 the first packet has 520 bytes and
        // the body 560.
        const std::string_view lacing = header.Take(header.U8());
        std::size_t size = 0;
        bool packetEnded = false;
        for (const char value : lacing) {
            const auto length = static_cast<unsigned char>(value);
            size += length;
            if (!packetEnded)
                page.firstPacket += length;
            packetEnded = packetEnded || length < 255;
        }
        page.body = header.Take(size);
        // The capture letters can also turn up by chance within sound data; the checksum tells a
        // real page from such a match.
        if (OggChecksum(bytes.substr(at, OggPageHeader + lacing.size() + size)) != checksum)
            return std::nullopt;
        return page;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// The stream's channels and rate from its identification header, which the first page holds alone, and its length
/// from the position of the last page that has one: the number of frames decoded up to its end.
std::optional<OggSound> ReadOggSound(std::string_view bytes) {
    const std::optional<OggPage> first = OggPageAt(bytes, 0);
    // Asking for the full size of the first packet means that the reads below stay within the
    // page's body and cannot run out.
    if (!first || !(first->flags & OggFirstPage) || first->firstPacket < VorbisIdentificationSize ||
        !first->body.starts_with(VorbisIdentification))
        return std::nullopt;
    ByteReader identification(first->body.substr(VorbisIdentification.size()));
    OggSound sound;
    if (identification.U32() != 0)
        return std::nullopt;
    sound.channels = identification.U8();
    // Limited before the cast, so a rate too large for an int does not come out negative.
    sound.sampleRate = static_cast<int>(std::min<std::uint32_t>(identification.U32(), std::numeric_limits<int>::max()));
    identification.Take(12); // the bit rates, which decoding does not need
    // One byte holds both sizes, the short one in its low half: 0xB8 gives 8 and 11, so blocks of
    // 256 and 2048. The byte after it must have its lowest bit set.
    const std::uint8_t blocks = identification.U8();
    const int shortBlock = blocks & 0x0F;
    const int longBlock = blocks >> 4;
    if (shortBlock < SmallestBlock || longBlock > LargestBlock || shortBlock > longBlock || !(identification.U8() & 1))
        return std::nullopt;
    // Searches backwards, so the first page that fits is the last one of the stream. Stopping at 0
    // leaves out the first page and keeps `at - 1` from wrapping. Pages with another serial belong
    // to other streams and are passed over.
    for (std::size_t at = bytes.rfind(OggCapture); at != std::string_view::npos && at > 0;
         at = bytes.rfind(OggCapture, at - 1)) {
        const std::optional<OggPage> page = OggPageAt(bytes, at);
        if (page && page->serial == first->serial && page->position != OggNoPosition) {
            sound.frames = static_cast<std::int64_t>(std::min<std::uint64_t>(
                page->position, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
            return sound;
        }
    }
    return std::nullopt;
}

/// A decoder for an Ogg file whose channels and rate are those that its clip read when it loaded; null if there is
/// none.
stb_vorbis* OpenVorbis(std::string_view bytes, int channels, int sampleRate) {
    int error = 0;
    // The decoder reads from `bytes` for as long as it is open, so the caller must keep them in
    // place and close the stream first.
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream)
        return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    // The file may differ from the one that was loaded; a decoder with another layout would not
    // match the clip's channels and rate.
    if (info.channels == channels && static_cast<std::int64_t>(info.sample_rate) == sampleRate)
        return stream;
    stb_vorbis_close(stream);
    return nullptr;
}

} // namespace

void AudioClip::SetSamples(std::vector<std::int16_t> samples, int channels, int sampleRate) {
    if (channels < 1 || channels > MaxChannels || sampleRate <= 0)
        throw ArgumentError("a clip has one or two channels and a positive sample rate");
    samples_ = std::move(samples);
    // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels));
    stream_.reset();
    encoded_ = {};
    // With this origin there is no file to read again, so ReleaseSamples leaves the samples alone.
    origin_ = Origin::Memory;
    decoded_ = true;
    channels_ = channels;
    sampleRate_ = sampleRate;
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels;
}

void AudioClip::StreamClose::operator()(stb_vorbis* stream) const {
    stb_vorbis_close(stream);
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    DecodeSome(std::numeric_limits<std::int64_t>::max());
    return samples_;
}

// Decodes up to `frames` more frames and tells whether the clip is now complete. The count matters
// only for an Ogg, as a WAV is read whole.
bool AudioClip::DecodeSome(std::int64_t frames) const {
    if (decoded_)
        return true;
    if (origin_ == Origin::Wave) {
        ReadWaveAgain();
        return true;
    }
    if (!stream_) {
        std::optional<std::string> file = Content::ReadFile(ContentPath());
        // The bytes must be in their member before the decoder opens, because it goes on reading
        // from there in later calls.
        encoded_ = file ? std::move(*file) : std::string();
        stream_.reset(OpenVorbis(encoded_, channels_, sampleRate_));
        if (!stream_) {
            // A clip that cannot be decoded becomes an empty one in memory that counts as decoded,
            // so later calls return at once and the error is logged once.
            samples_.clear();
            frames_ = 0;
            stream_.reset();
            encoded_ = {};
            origin_ = Origin::Memory;
            decoded_ = true;
            Log::Error("{}: the Ogg Vorbis sound cannot be decoded", ContentPath());
            return true;
        }
        samples_.clear();
        // Room for the whole clip is set aside now, so adding pieces does not move the samples
        // already there.
        samples_.reserve(static_cast<std::size_t>(frames_ * channels_));
    }
    // Never asks for more than is left: with 8000 of 10000 frames decoded, a request for 4096
    // becomes 2000.
    const std::int64_t wanted = std::min(frames, frames_ - static_cast<std::int64_t>(samples_.size()) / channels_);
    for (std::int64_t left = wanted; left > 0;) {
        constexpr std::int64_t Piece = 4096;
        const std::size_t at = samples_.size();
        const auto asked = static_cast<int>(std::min(left, Piece));
        // Grown by what is asked so the decoder can write in place, then cut back below to what it
        // gave.
        samples_.resize(at + static_cast<std::size_t>(asked) * channels_);
        const int got =
            stb_vorbis_get_samples_short_interleaved(stream_.get(), channels_, samples_.data() + at, asked * channels_);
        samples_.resize(at + static_cast<std::size_t>(std::max(got, 0)) * channels_);
        if (got <= 0) {
            FinishDecoding();
            return true;
        }
        left -= got;
    }
    if (static_cast<std::int64_t>(samples_.size()) / channels_ >= frames_)
        FinishDecoding();
    return decoded_;
}

std::unique_ptr<AudioClip::Reader> AudioClip::OpenReader() const {
    if (origin_ != Origin::Ogg)
        return nullptr;
    std::unique_ptr<Reader> reader(new Reader());
    if (std::optional<std::string> file = Content::ReadFile(ContentPath()))
        reader->file_ = std::move(*file);
    // The reader keeps the bytes itself, so releasing the clip's samples does not disturb it. A
    // file that could not be read leaves them empty, and opening then fails.
    reader->stream_.reset(OpenVorbis(reader->file_, channels_, sampleRate_));
    if (!reader->stream_) {
        Log::Error("{}: the Ogg Vorbis sound cannot be decoded", ContentPath());
        return nullptr;
    }
    reader->channels_ = channels_;
    return reader;
}

void AudioClip::Reader::Seek(std::int64_t frame) {
    // A negative frame would become a huge unsigned number, so it is taken as 0.
    stb_vorbis_seek(stream_.get(), static_cast<unsigned int>(std::max<std::int64_t>(frame, 0)));
}

// `into` must have room for `frames` times the channel count. A result below `frames` means that
// the decoder had no more to give.
int AudioClip::Reader::Read(std::int16_t* into, int frames) {
    int read = 0;
    while (read < frames) {
        const int got = stb_vorbis_get_samples_short_interleaved(stream_.get(), channels_, into + read * channels_,
                                                                 (frames - read) * channels_);
        if (got <= 0)
            break;
        read += got;
    }
    return read;
}

void AudioClip::ReleaseSamples() const {
    if (origin_ == Origin::Memory)
        return;
    samples_ = {};
    // The decoder goes before the bytes it reads from.
    stream_.reset();
    encoded_ = {};
    decoded_ = false;
}

/// The header's length may promise more than the stream holds: the clip is as long as what was decoded.
void AudioClip::FinishDecoding() const {
    frames_ = std::min<std::int64_t>(static_cast<std::int64_t>(samples_.size()) / channels_, frames_);
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));
    samples_.shrink_to_fit();
    stream_.reset();
    encoded_ = {};
    decoded_ = true;
}

void AudioClip::ReadOgg(std::string_view bytes) {
    // Everything is checked before any member changes, so a throw leaves the clip as it was.
    const std::optional<OggSound> sound = ReadOggSound(bytes);
    if (!sound || sound->channels < 1 || sound->channels > MaxChannels || sound->sampleRate <= 0 || sound->frames <= 0)
        throw ContentError("this is no readable Ogg Vorbis sound");
    samples_.clear();
    stream_.reset();
    encoded_ = {};
    origin_ = Origin::Ogg;
    decoded_ = false;
    channels_ = sound->channels;
    sampleRate_ = sound->sampleRate;
    frames_ = sound->frames;
}

void AudioClip::Check(LoadContext& context) const {
    if (origin_ != Origin::Ogg)
        return;
    context.Try([&] {
        const std::optional<std::string> file = Content::ReadFile(ContentPath());
        // Loading read only the pages, so this opens a decoder to find out whether the sound can
        // be played. It is declared after the file's bytes and so closes before they go.
        const std::unique_ptr<stb_vorbis, StreamClose> stream(file ? OpenVorbis(*file, channels_, sampleRate_)
                                                                   : nullptr);
        if (!stream)
            throw ContentError("the Ogg Vorbis sound cannot be decoded");
    });
}

void AudioClip::ReadFile(std::string bytes, LoadContext& context) {
    context.Try([&] {
        if (bytes.starts_with("OggS"))
            return ReadOgg(bytes);
        WaveSound wave = ReadWave(bytes);
        SetSamples(std::move(wave.samples), wave.channels, wave.sampleRate);
        // Only a clip with a path can be read again later. The origin must change first, since
        // SetSamples has set it to Memory and ReleaseSamples does nothing for that; the channels,
        // rate and length stay known.
        if (!ContentPath().empty()) {
            origin_ = Origin::Wave;
            ReleaseSamples();
        }
    });
}

void AudioClip::ReadWaveAgain() const {
    // Set at the start because both outcomes count as decoded: a failure leaves an empty clip in
    // memory, which is not read again.
    decoded_ = true;
    try {
        const std::optional<std::string> file = Content::ReadFile(ContentPath());
        if (!file)
            throw ContentError("the file cannot be read");
        WaveSound wave = ReadWave(*file);
        // Only the layout must match; a changed length is accepted, and the frame count is taken
        // anew at the end.
        if (wave.channels != channels_ || wave.sampleRate != sampleRate_)
            throw ContentError("the file has changed");
        samples_ = std::move(wave.samples);
        samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    } catch (const ContentError& error) {
        Log::Error("{}: {}", ContentPath(), error.what());
        samples_.clear();
        origin_ = Origin::Memory;
    }
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
}

} // namespace Velmora
