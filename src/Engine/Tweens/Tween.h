#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Curve.h"
#include "Engine/Tweens/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

/// What a tween does at the end of each loop but the last: start again, or run back the way it came.
enum class LoopType { Restart, Yoyo };
VELMORA_ENUM(LoopType, Restart, Yoyo);

/// Whether a tween moves on with the frames or with the physics steps.
enum class TweenStep { Frame, Physics };
VELMORA_ENUM(TweenStep, Frame, Physics);

/// A change over time that the engine steps: a tween of one value, or a TweenSequence of tweens.
///
///     Tweens::Move(gate, {0, 2, 0}, 0.5f)->SetEase(Ease::InOutSine).OnComplete({this, &Gate::OnOpened});
///
/// It starts on the next step after it was made, reads its start values when its delay is over, and dies with its
/// target (and with the owner given to SetLink) without calling anything. Settings are meant for before it starts.
/// Its callbacks are guarded: one that throws is logged and the tween goes on.
class Tween : public SharedObject {
public:
    static constexpr int Endless = -1;

    Tween& SetEase(Ease ease);
    /// A curve from (0, 0) to (1, 1) in place of an ease.
    Tween& SetEase(AnimationCurve curve);
    /// Waited once, before the first loop only.
    Tween& SetDelay(float seconds);
    /// `loops` passes in all, or Endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on unscaled time, so it goes on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetStep(TweenStep step);
    /// Also dies with this owner.
    Tween& SetLink(Owner owner);
    /// Whether it is dropped once complete (the default), or stays for Restart.
    Tween& SetAutoKill(bool autoKill);
    /// The duration given is a speed, in units per second; the duration follows from the distance when it starts.
    Tween& SetSpeedBased(bool speedBased = true);
    /// The end value given is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Runs from the end value given to the present value instead, and jumps to that end value at once.
    Tween& From();

    Tween& OnStart(Callback<> callback);
    Tween& OnUpdate(Callback<> callback);
    /// At the end of every loop, the last one included.
    Tween& OnStepComplete(Callback<> callback);
    Tween& OnComplete(Callback<> callback);
    /// When it dies for any reason but its target's end.
    Tween& OnKill(Callback<> callback);

    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    bool IsPlaying() const { return playing_ && !completed_ && !killed_; }
    /// Goes back to the start values and plays again; only a tween that is still alive can.
    void Restart(bool includeDelay = true);
    /// Jumps to the end at once and calls back before it returns. An endless tween ends its present loop.
    void Complete();
    /// Stops it where it is. Unless `complete`, it calls no completion callback.
    void Kill(bool complete = false);
    /// Shows the tween `seconds` after its delay, across loops, calling back for the loops it passes.
    void Goto(float seconds);

    /// Neither killed nor complete, unless it was told to stay after completing.
    bool IsActive() const { return !killed_ && !(completed_ && autoKill_); }
    bool IsComplete() const { return completed_; }
    /// Of one loop, or of all of them (infinite for an endless tween). A speed-based tween knows it once started.
    float Duration(bool includeLoops = false) const;
    /// Seconds since its delay ended, across loops.
    float Elapsed() const { return total_; }
    int CompletedLoops() const;
    Handle Target() const { return target_; }
    /// Whether this tween, or one nested in it, changes `target`.
    virtual bool Involves(Handle target) const { return target_ == target; }

protected:
    Tween(Owner target, float duration) : duration_(duration), target_(target.Identity()) {}

    /// Called once, when its delay is over: read start values here.
    virtual void Prepare() {}
    /// Shows the tween `position` seconds into one pass, from 0 to its duration.
    virtual void Show(float position) = 0;
    /// The start of a new pass after a restart.
    virtual void Rewind() {}
    virtual void MakeFrom() {}
    /// How far a speed-based tween goes; called after Prepare.
    virtual float Distance() const { return 0; }

    /// The eased progress from 0 to 1 at `position` seconds into a pass.
    float Progress(float position) const;
    bool IsRelative() const { return relative_; }

    float duration_;

private:
    friend class TweenSequence;
    friend class TweenRunner;

    void Advance(float delta);
    void SetTotal(float total);
    void Begin();
    void ShowPass(int pass, float position);
    void Finish();
    void Fire(const Callback<>& callback);
    bool TargetsAreAlive() const;
    float FullDuration() const;

    Handle target_;
    Handle link_;
    Ease ease_ = DefaultEase;
    std::optional<AnimationCurve> curve_;
    float delay_ = 0;
    float delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    TweenStep step_ = TweenStep::Frame;
    bool autoKill_ = true;
    bool speedBased_ = false;
    bool relative_ = false;
    Callback<> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    float total_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

/// Tweens placed on one timeline. Its own ease spans the whole sequence and is linear unless set.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Owner target = nullptr);

    /// Places the tween after everything so far. The tween leaves the engine's list: the sequence steps it.
    /// Throws InvalidOperationError for a tween that has started, is in a sequence already, or is speed-based.
    TweenSequence& Append(std::shared_ptr<Tween> tween);
    /// Places it where the last appended or joined one starts, to run alongside it.
    TweenSequence& Join(std::shared_ptr<Tween> tween);
    TweenSequence& Insert(float at, std::shared_ptr<Tween> tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Callback<> callback);
    TweenSequence& InsertCallback(float at, Callback<> callback);

    bool Involves(Handle target) const override;

private:
    struct Placed {
        float start;
        std::shared_ptr<Tween> tween;
    };
    struct Call {
        float at;
        Callback<> callback;
    };

    void Show(float position) override;
    void Rewind() override;
    void Place(float at, std::shared_ptr<Tween> tween);
    void ShowForward(float from, float to);
    void ShowBackward(float to);

    std::vector<Placed> tweens_;
    std::vector<Call> calls_;
    float lastStart_ = 0;
    float shown_ = -1;
};

// The ways each kind of value moves from one value to another.
inline float Interpolate(float from, float to, float t) {
    return from + (to - from) * t;
}
int Interpolate(int from, int to, float t);
inline Vec2 Interpolate(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Vec3 Interpolate(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
inline Color Interpolate(Color from, Color to, float t) {
    return from + (to - from) * t;
}
/// The end text replaces the start text from the left, one character at a time.
std::string Interpolate(const std::string& from, const std::string& to, float t);

float DistanceBetween(float from, float to);
float DistanceBetween(int from, int to);
float DistanceBetween(Vec2 from, Vec2 to);
float DistanceBetween(Vec3 from, Vec3 to);
float DistanceBetween(Color from, Color to);
float DistanceBetween(const std::string& from, const std::string& to);

/// A tween of one value, read and written through a getter and a setter.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(Owner target, std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

private:
    void Prepare() override {
        if (!fromSet_)
            start_ = get_();
        if (IsRelative() && !fromSet_)
            end_ = start_ + end_;
    }
    void Show(float position) override { set_(Interpolate(start_, end_, Progress(position))); }
    void MakeFrom() override {
        start_ = IsRelative() ? get_() + end_ : end_;
        end_ = get_();
        fromSet_ = true;
        set_(start_);
    }
    float Distance() const override { return DistanceBetween(start_, end_); }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T start_{};
    T end_;
    bool fromSet_ = false;
};

/// A tween that adds its change to the value each step instead of setting it, so that several on one value add up,
/// and whatever else moves the value in between is kept. `offset` gives the change at an eased progress.
template <class T>
class AddingTween : public Tween {
public:
    AddingTween(Owner target, std::function<T()> get, std::function<void(const T&)> set,
                std::function<T(float progress)> offset, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), offset_(std::move(offset)) {}

private:
    void Prepare() override { added_ = T{}; }
    void Show(float position) override {
        const T offset = offset_(Progress(position));
        set_(get_() + (offset - added_));
        added_ = offset;
    }
    float Distance() const override { return DistanceBetween(offset_(0), offset_(1)); }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    std::function<T(float)> offset_;
    T added_{};
};

} // namespace Velmora
