#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <vector>

namespace Velmora {

/// A sound file, ".wav" (8- or 16-bit PCM, or 32-bit float) or ".ogg", as 16-bit samples. A wave file is read at
/// once; an Ogg file is only checked when it loads and is decoded the first time its samples are asked for, so that
/// long music costs neither launch time nor memory until it plays.
class AudioClip : public Asset {
public:
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Frames of one sample per channel.
    std::int64_t Frames() const { return frames_; }
    /// Seconds.
    float Length() const { return sampleRate_ ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0; }
    /// Interleaved. Decodes a compressed clip the first time.
    const std::vector<std::int16_t>& Samples() const;
    bool IsDecoded() const { return encoded_.empty(); }

    void ReadFile(std::string bytes, LoadContext& context) override;
    /// For sounds made by code: interleaved samples.
    void SetSamples(std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    void ReadOgg(std::string bytes);

    mutable std::vector<std::int16_t> samples_;
    /// The Ogg file until it is decoded.
    mutable std::string encoded_;
    /// From the Ogg file's header until it is decoded, then from its samples.
    mutable std::int64_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

} // namespace Velmora
