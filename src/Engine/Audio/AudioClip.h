#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace Velmora {

/// A sound file, ".wav" (8- or 16-bit PCM, or 32-bit float) or ".ogg", as 16-bit samples. A file is checked when it
/// loads (an Ogg file only as far as its headers and its last page), and read again when its samples are first asked
/// for, so that content's many sounds cost no memory until they play. The mixer decodes a short clip whole the first
/// time it plays, and lets its samples go once the sound device holds a copy; a long Ogg clip it plays from a Reader, a
/// piece at a time.
class AudioClip : public Asset {
    struct StreamClose {
        void operator()(stb_vorbis* stream) const;
    };

public:
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Frames of one sample per channel.
    std::int64_t Frames() const { return frames_; }
    /// Seconds.
    float Length() const { return sampleRate_ ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0; }
    /// Interleaved. Reads a clip from a file the first time, or what is left of it.
    const std::vector<std::int16_t>& Samples() const;
    bool IsDecoded() const { return decoded_; }
    /// From an Ogg file that can be decoded.
    bool IsCompressed() const { return origin_ == Origin::Ogg; }
    /// Frames decoded so far.
    std::int64_t DecodedFrames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    /// Decodes up to `frames` more frames of a compressed clip; true once it is all decoded.
    bool DecodeSome(std::int64_t frames) const;
    /// Frees the samples of a clip that can decode them again, or what it has decoded so far.
    void ReleaseSamples() const;

    /// Decodes a compressed clip on its own, from any frame, without keeping what it has read: one for each voice
    /// that plays a long clip piece by piece.
    class Reader {
    public:
        /// Moves to a frame counted from the start.
        void Seek(std::int64_t frame);
        /// Interleaved samples of up to `frames` frames; fewer at the end, and none past it.
        int Read(std::int16_t* into, int frames);

    private:
        friend class AudioClip;
        Reader() = default;

        std::string file_;
        std::unique_ptr<stb_vorbis, StreamClose> stream_;
        int channels_ = 1;
    };
    /// Null for a clip that is not compressed, or whose file can no longer be decoded.
    std::unique_ptr<Reader> OpenReader() const;

    void ReadFile(std::string bytes, LoadContext& context) override;
    /// Sets up a decoder for an Ogg clip, which loading does not: its headers and last page are all it reads.
    void Check(LoadContext& context) const override;
    /// For sounds made by code: interleaved samples.
    void SetSamples(std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    void ReadOgg(std::string_view bytes);

    void FinishDecoding() const;
    void ReadWaveAgain() const;

    mutable std::vector<std::int16_t> samples_;
    /// Where the samples can be had again: only those made in memory are always held.
    enum class Origin { Memory, Wave, Ogg };
    mutable Origin origin_ = Origin::Memory;
    /// The Ogg file, while it is being decoded.
    mutable std::string encoded_;
    /// Reads `encoded_` while it is being decoded.
    mutable std::unique_ptr<stb_vorbis, StreamClose> stream_;
    mutable bool decoded_ = true;
    /// From the Ogg file's header until it is decoded, then from its samples.
    mutable std::int64_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

} // namespace Velmora
