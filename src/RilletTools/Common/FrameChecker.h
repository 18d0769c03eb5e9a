#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Velmora::RilletTools {

/// Work at most once a frame: ask HasTriggeredThisFrame, then call OnTriggered.
class FrameChecker {
public:
    bool HasTriggeredThisFrame() const { return lastFrame_ == Time::Frame(); }
    void OnTriggered() { lastFrame_ = Time::Frame(); }

private:
    // Frames count from 1, so a new checker has not triggered.
    int lastFrame_ = 0;
};

/// Work at most once in `frameIntervalBase` frames plus a random extra of up to `frameIntervalBonusRange`.
class FrameIntervalChecker {
public:
    FrameIntervalChecker(int frameIntervalBase, int frameIntervalBonusRange)
        : frameIntervalBase_(frameIntervalBase), frameIntervalBonusRange_(frameIntervalBonusRange) {}

    bool Available() const { return Time::Frame() >= nextFrame_; }
    void OnTriggered() {
        nextFrame_ = Time::Frame() + frameIntervalBase_ + Random::Range(0, frameIntervalBonusRange_ + 1);
    }
    int FrameIntervalBase() const { return frameIntervalBase_; }
    int FrameIntervalBonusRange() const { return frameIntervalBonusRange_; }

private:
    int nextFrame_ = 0;
    int frameIntervalBase_;
    int frameIntervalBonusRange_;
};

} // namespace Velmora::RilletTools
