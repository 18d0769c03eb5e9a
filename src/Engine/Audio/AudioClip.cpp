#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstring>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Velmora {

VELMORA_TYPE(AudioClip, Asset) {
    type.FromFiles(".wav");
    type.FromFiles(".ogg");
}

namespace {

constexpr int MaxChannels = 2;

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
    std::string_view TakeUpTo(std::size_t count) { return Take(std::min(count, bytes_.size() - at_)); }
    std::uint32_t U32() { return Little(Take(4)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(Take(2))); }

private:
    static std::uint32_t Little(std::string_view bytes) {
        std::uint32_t value = 0;
        for (std::size_t i = bytes.size(); i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::int16_t FromFloat(float value) {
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
        samples.resize(data.size() / 2);
        std::memcpy(samples.data(), data.data(), samples.size() * 2);
    } else if (format.encoding == Pcm && format.bits == 8) {
        for (const char byte : data)
            samples.push_back(static_cast<std::int16_t>((static_cast<unsigned char>(byte) - 128) * 256));
    } else if (format.encoding == Float && format.bits == 32) {
        for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
            float value;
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
    if (!reader.HasMore(12) || reader.Take(4) != "RIFF" || (reader.U32(), reader.Take(4)) != "WAVE")
        throw ContentError("this is neither a WAVE nor an Ogg Vorbis sound");
    WaveFormat format;
    while (reader.HasMore(8)) {
        const std::string_view chunk = reader.Take(4);
        const std::uint32_t size = reader.U32();
        if (chunk == "fmt ") {
            ByteReader fields(reader.Take(size));
            format.encoding = fields.U16();
            format.channels = fields.U16();
            format.sampleRate = fields.U32();
            fields.Take(6); // bytes per second and per frame follow from the rest
            format.bits = fields.U16();
        } else if (chunk == "data") {
            if (format.channels == 0)
                throw ContentError("the sound's data comes before its format");
            return {DecodeWaveData(reader.TakeUpTo(size), format), format.channels,
                    static_cast<int>(format.sampleRate)};
        } else {
            reader.TakeUpTo(size + (size & 1u));
        }
    }
    throw ContentError("the sound has no data");
}

} // namespace

void AudioClip::SetSamples(std::vector<std::int16_t> samples, int channels, int sampleRate) {
    if (channels < 1 || channels > MaxChannels || sampleRate <= 0)
        throw ArgumentError("a clip has one or two channels and a positive sample rate");
    samples_ = std::move(samples);
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels));
    stream_.reset();
    encoded_ = {};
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

bool AudioClip::DecodeSome(std::int64_t frames) const {
    if (decoded_)
        return true;
    if (origin_ == Origin::Wave) {
        ReadWaveAgain();
        return true;
    }
    if (!stream_) {
        std::optional<std::string> file = Content::ReadFile(ContentPath());
        encoded_ = file ? std::move(*file) : std::string();
        int error = 0;
        stream_.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded_.data()),
                                             static_cast<int>(encoded_.size()), &error, nullptr));
        if (!stream_ || stb_vorbis_get_info(stream_.get()).channels != channels_) {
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
        samples_.reserve(static_cast<std::size_t>(frames_ * channels_));
    }
    const std::int64_t wanted = std::min(frames, frames_ - static_cast<std::int64_t>(samples_.size()) / channels_);
    for (std::int64_t left = wanted; left > 0;) {
        constexpr std::int64_t Piece = 4096;
        const std::size_t at = samples_.size();
        const auto asked = static_cast<int>(std::min(left, Piece));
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
    int error = 0;
    reader->stream_.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(reader->file_.data()),
                                                 static_cast<int>(reader->file_.size()), &error, nullptr));
    if (!reader->stream_ || stb_vorbis_get_info(reader->stream_.get()).channels != channels_) {
        Log::Error("{}: the Ogg Vorbis sound cannot be decoded", ContentPath());
        return nullptr;
    }
    reader->channels_ = channels_;
    return reader;
}

void AudioClip::Reader::Seek(std::int64_t frame) {
    stb_vorbis_seek(stream_.get(), static_cast<unsigned int>(std::max<std::int64_t>(frame, 0)));
}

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
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream)
        throw ContentError("this is no readable Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const auto frames = static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(stream));
    stb_vorbis_close(stream);
    if (info.channels < 1 || info.channels > MaxChannels || info.sample_rate == 0 || frames <= 0)
        throw ContentError("this is no readable Ogg Vorbis sound");
    samples_.clear();
    stream_.reset();
    encoded_ = {};
    origin_ = Origin::Ogg;
    decoded_ = false;
    channels_ = info.channels;
    sampleRate_ = static_cast<int>(info.sample_rate);
    frames_ = frames;
}

void AudioClip::ReadFile(std::string bytes, LoadContext& context) {
    context.Try([&] {
        if (bytes.starts_with("OggS"))
            return ReadOgg(bytes);
        WaveSound wave = ReadWave(bytes);
        SetSamples(std::move(wave.samples), wave.channels, wave.sampleRate);
        if (!ContentPath().empty()) {
            origin_ = Origin::Wave;
            ReleaseSamples();
        }
    });
}

void AudioClip::ReadWaveAgain() const {
    decoded_ = true;
    try {
        const std::optional<std::string> file = Content::ReadFile(ContentPath());
        if (!file)
            throw ContentError("the file cannot be read");
        WaveSound wave = ReadWave(*file);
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
