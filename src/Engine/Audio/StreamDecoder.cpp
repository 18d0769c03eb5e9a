#include "Engine/Audio/StreamDecoder.h"

#include <algorithm>
#include <array>

namespace Velmora {

struct StreamDecoder::Feed {
    // Set when it opens, then used by the decoder's thread alone.
    std::unique_ptr<AudioClip::Reader> reader;
    int channels = 1;
    int pieceFrames = 0;
    bool loop = false;
    std::int64_t startFrame = 0;
    /// The clip's length in frames, as its voice's clock counts it.
    std::int64_t length = 0;
    bool started = false;
    /// Where the reader is.
    std::int64_t at = 0;

    /// A ring of pieces: `ready` of them from `first` on. The decoder's thread writes the samples of the room after
    /// them outside the lock, and the frame's thread reads the first one until it pops it; the rest is under the lock.
    std::array<std::vector<std::int16_t>, Ahead> pieces;
    std::array<int, Ahead> frames{};
    int first = 0;
    int ready = 0;
    bool decoding = false;
    bool ended = false;
    bool closed = false;

    /// Frames read into `into`; none at the end of a clip that does not loop, or of one that gives nothing.
    int Decode(std::vector<std::int16_t>& into) {
        if (!std::exchange(started, true))
            reader->Seek(startFrame);
        int read = 0;
        for (bool rewound = false; read < pieceFrames;) {
            const int got =
                reader->Read(into.data() + static_cast<std::ptrdiff_t>(read) * channels, pieceFrames - read);
            read += got;
            if (got > 0) {
                rewound = false;
                continue;
            }
            if (!loop || rewound)
                break;
            SeekTo(0);
            rewound = true;
        }
        return read;
    }

    void SeekTo(std::int64_t frame) {
        reader->Seek(frame);
        at = frame;
    }
};

StreamDecoder::Stream& StreamDecoder::Stream::operator=(Stream&& other) noexcept {
    if (this != &other) {
        Close();
        decoder_ = other.decoder_;
        feed_ = std::move(other.feed_);
    }
    return *this;
}

StreamDecoder::Stream::~Stream() {
    Close();
}

std::span<const std::int16_t> StreamDecoder::Stream::Next(bool wait) {
    std::unique_lock lock(decoder_->mutex_);
    if (wait)
        decoder_->ready_.wait(lock, [&] { return feed_->ready > 0 || feed_->ended; });
    if (feed_->ready == 0)
        return {};
    const auto first = static_cast<std::size_t>(feed_->first);
    return {feed_->pieces[first].data(), static_cast<std::size_t>(feed_->frames[first] * feed_->channels)};
}

void StreamDecoder::Stream::Pop() {
    {
        const std::scoped_lock lock(decoder_->mutex_);
        if (feed_->ready == 0)
            return;
        feed_->first = (feed_->first + 1) % Ahead;
        --feed_->ready;
    }
    decoder_->work_.notify_one();
}

void StreamDecoder::Stream::Close() {
    if (!feed_)
        return;
    {
        const std::scoped_lock lock(decoder_->mutex_);
        feed_->closed = true;
        // One being decoded is let go of by the thread once its piece is done.
        if (!feed_->decoding)
            std::erase(decoder_->feeds_, feed_);
    }
    feed_.reset();
}

StreamDecoder::StreamDecoder() : thread_([this] { Run(); }) {}

StreamDecoder::~StreamDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        quit_ = true;
    }
    work_.notify_one();
    thread_.join();
}

StreamDecoder::Stream StreamDecoder::Open(std::unique_ptr<AudioClip::Reader> reader, int channels, std::int64_t length,
                                          std::int64_t frame, int pieceFrames, bool loop) {
    auto feed = std::make_shared<Feed>();
    feed->reader = std::move(reader);
    feed->channels = channels;
    feed->length = length;
    feed->pieceFrames = pieceFrames;
    feed->loop = loop;
    feed->startFrame = frame;
    for (std::vector<std::int16_t>& piece : feed->pieces)
        piece.resize(static_cast<std::size_t>(pieceFrames * channels));
    {
        const std::scoped_lock lock(mutex_);
        feeds_.push_back(feed);
    }
    work_.notify_one();
    Stream stream;
    stream.decoder_ = this;
    stream.feed_ = std::move(feed);
    return stream;
}

std::shared_ptr<StreamDecoder::Feed> StreamDecoder::Neediest() const {
    std::shared_ptr<Feed> neediest;
    for (const std::shared_ptr<Feed>& feed : feeds_)
        if (!feed->closed && !feed->ended && !feed->decoding && feed->ready < Ahead &&
            (!neediest || feed->ready < neediest->ready))
            neediest = feed;
    return neediest;
}

void StreamDecoder::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::shared_ptr<Feed> feed;
        work_.wait(lock, [&] { return quit_ || (feed = Neediest()); });
        if (quit_)
            return;
        const auto room = static_cast<std::size_t>((feed->first + feed->ready) % Ahead);
        feed->decoding = true;
        lock.unlock();
        const int frames = feed->Decode(feed->pieces[room]);
        lock.lock();
        feed->decoding = false;
        if (frames == 0) {
            feed->ended = true;
        } else {
            feed->frames[room] = frames;
            ++feed->ready;
        }
        if (feed->closed || feed->ended)
            std::erase(feeds_, feed);
        ready_.notify_all();
    }
}

} // namespace Velmora
