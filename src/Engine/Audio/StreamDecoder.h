#pragma once

#include "Engine/Audio/AudioClip.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace Velmora {

/// Decodes the pieces of long clips ahead of the voices that play them, on a thread of its own, so that a frame only
/// hands pieces that are ready to the device. A stream's pieces come in the order, and hold the samples, that decoding
/// them one after another on the frame's thread would give, however the two threads run.
class StreamDecoder {
    struct Feed;

public:
    /// Pieces decoded ahead of those taken, for each stream.
    static constexpr int Ahead = 4;

    /// One voice's pieces, decoded from its own reader. Closing it (or destroying it) lets the decoder forget it.
    class Stream {
    public:
        Stream() = default;
        Stream(Stream&& other) noexcept = default;
        Stream& operator=(Stream&& other) noexcept;
        ~Stream();

        explicit operator bool() const { return feed_ != nullptr; }
        /// The next piece, or none while it is not decoded yet, or once the clip has ended (a looped one never ends).
        /// With `wait`, none only at the end: it waits for the piece to be decoded.
        std::span<const std::int16_t> Next(bool wait);
        /// Done with the piece that Next gave: its room is decoded into again.
        void Pop();
        void Close();

    private:
        friend class StreamDecoder;
        StreamDecoder* decoder_ = nullptr;
        std::shared_ptr<Feed> feed_;
    };

    StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    /// Outlives its streams.
    ~StreamDecoder();

    /// Pieces of `pieceFrames` frames of `reader`, a clip of `length` frames, from `frame` on; a looped clip goes on
    /// from its start, within the same piece, once it reaches its end.
    Stream Open(std::unique_ptr<AudioClip::Reader> reader, int channels, std::int64_t length, std::int64_t frame,
                int pieceFrames, bool loop);

private:
    void Run();
    /// The stream with the fewest pieces ready, of those with room for another; null if none has.
    std::shared_ptr<Feed> Neediest() const;

    std::mutex mutex_;
    /// The thread has work, or must end.
    std::condition_variable work_;
    /// A piece is ready, or a stream has ended.
    std::condition_variable ready_;
    std::vector<std::shared_ptr<Feed>> feeds_;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace Velmora
