#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <vector>

namespace Velmora {

/// A sound file, ".wav" (8- or 16-bit PCM, or 32-bit float) or ".ogg", decoded once into 16-bit samples.
class AudioClip : public Asset {
public:
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Frames of one sample per channel.
    std::int64_t Frames() const { return channels_ ? static_cast<std::int64_t>(samples_.size()) / channels_ : 0; }
    /// Seconds.
    float Length() const { return sampleRate_ ? static_cast<float>(Frames()) / static_cast<float>(sampleRate_) : 0; }
    /// Interleaved.
    const std::vector<std::int16_t>& Samples() const { return samples_; }

    void ReadFile(std::string bytes, LoadContext& context) override;
    /// For sounds made by code: interleaved samples.
    void SetSamples(std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    std::vector<std::int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
};

} // namespace Velmora
