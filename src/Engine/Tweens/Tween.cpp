/*
 * Keeps a tween's time as one running total across its loops and turns that total into a pass
 * number and a position inside the pass. Advance uses up the delay, Begin prepares the start
 * values once, and SetTotal walks over the passes crossed, shows the result and calls back. A
 * sequence is itself a tween: its Show turns its own eased position into SetTotal calls on the
 * tweens placed in it, forwards or backwards.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora {

namespace {

// Keeps the quotient in SetTotal inside the range of int, where a larger float could not be
// converted.
constexpr float MaxPasses = 1e9f;
constexpr int MaxPassesPerStep = 100;

} // namespace

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Progress prefers a curve when there is one, so a leftover curve would hide the new ease.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    if (!started_)
        delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? Endless : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetStep(TweenStep step) {
    step_ = step;
    return *this;
}

Tween& Tween::SetLink(Owner owner) {
    link_ = owner.Identity();
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::From() {
    MakeFrom();
    return *this;
}

Tween& Tween::OnStart(Callback<> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback<> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback<> callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Restart(bool includeDelay) {
    if (!IsActive())
        return;
    // started_ stays true, so the start values read the first time are kept and onStart is not
    // called again.
    if (started_) {
        completed_ = false;
        Rewind();
        SetTotal(0);
    }
    total_ = 0;
    delayLeft_ = includeDelay ? delay_ : 0;
    playing_ = true;
}

void Tween::Complete() {
    if (killed_ || completed_)
        return;
    // Callbacks may drop the last outside reference; the pin keeps the tween alive until this
    // returns.
    const auto pin = shared_from_this();
    Begin();
    if (loops_ == Endless) {
        // An endless tween has no last pass, so it ends the one it is in: with a duration of 2 and
        // a total of 5 that is pass 2.
        ShowPass(CompletedLoops(), duration_);
        Fire(onStepComplete_);
        Finish();
    } else {
        SetTotal(FullDuration());
    }
}

void Tween::Kill(bool complete) {
    if (killed_)
        return;
    const auto pin = shared_from_this();
    if (complete)
        Complete();
    killed_ = true;
    Fire(onKill_);
}

void Tween::Goto(float seconds) {
    if (killed_)
        return;
    const auto pin = shared_from_this();
    Begin();
    SetTotal(seconds);
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? FullDuration() : duration_;
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0)
        return completed_ ? std::max(loops_, 1) : 0;
    const int passes = static_cast<int>(total_ / duration_);
    return loops_ == Endless ? passes : std::min(passes, loops_);
}

float Tween::Progress(float position) const {
    // A tween with no length counts as being at its end, so it shows the end value and not the
    // start.
    const float t = duration_ > 0 ? Clamp01(position / duration_) : 1.0f;
    return curve_ ? curve_->Evaluate(t) : EaseValue(ease_, t);
}

float Tween::FullDuration() const {
    return loops_ == Endless ? Infinity : duration_ * static_cast<float>(loops_);
}

bool Tween::TargetsAreAlive() const {
    return (target_.IsAbsent() || target_.IsAlive()) && (link_.IsAbsent() || link_.IsAlive());
}

void Tween::Advance(float delta) {
    if (killed_ || completed_ || !playing_)
        return;
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0)
            return;
        // The time beyond the delay goes into the first pass: 0.1 left and a delta of 0.25 give
        // 0.15.
        delta = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        Begin();
        if (killed_ || completed_)
            return;
    }
    SetTotal(total_ + delta);
}

void Tween::Begin() {
    if (started_)
        return;
    // Set first, so that onStart may call Goto or Complete without preparing the tween again.
    started_ = true;
    delayLeft_ = 0;
    Prepare();
    if (speedBased_) {
        // Until now duration_ held the speed: 10 units at a speed of 5 last 2 seconds. Prepare has
        // to come first because Distance uses the start value.
        const float speed = duration_;
        duration_ = speed > 0 ? Distance() / speed : 0.0f;
    }
    Fire(onStart_);
}

void Tween::ShowPass(int pass, float position) {
    // Odd passes of a yoyo mirror the position, so the ease runs in reverse too: 0.5 into a pass
    // of 2 shows 1.5.
    const bool backwards = loopType_ == LoopType::Yoyo && pass % 2 == 1;
    Show(backwards ? duration_ - position : position);
}

void Tween::SetTotal(float total) {
    const float full = FullDuration();
    total = std::clamp(total, 0.0f, full);
    const auto passAt = [&](float time) {
        if (duration_ <= 0)
            return 0;
        const int pass = static_cast<int>(std::min(time / duration_, MaxPasses));
        // Holds the index at the last pass when the total reaches the end: 3 seconds into 3 loops
        // of 1 second is pass 2, not 3.
        return loops_ == Endless ? pass : std::min(pass, loops_ - 1);
    };
    const int to = passAt(total);
    // A pass so short that one step crosses very many of them only needs to show the last few.
    const int from = std::max(passAt(total_), to - MaxPassesPerStep);
    const bool forward = total >= total_;
    total_ = total;
    if (forward) {
        // With 3 loops of 1 second, going from 0.5 to 2.25 ends passes 0 and 1 here, and pass 2 is
        // then shown at 0.25. A callback may kill the tween on the way.
        for (int pass = from; pass < to && !killed_; ++pass) {
            ShowPass(pass, duration_);
            Fire(onStepComplete_);
            if (loopType_ == LoopType::Restart)
                Rewind();
        }
    }
    if (killed_)
        return;
    ShowPass(to, total >= full ? duration_ : total - static_cast<float>(to) * duration_);
    Fire(onUpdate_);
    if (total >= full && forward && !completed_ && !killed_) {
        Fire(onStepComplete_);
        Finish();
    }
}

void Tween::Finish() {
    // Set before the callback so that a Restart from onComplete, which clears it, is not undone.
    completed_ = true;
    Fire(onComplete_);
}

void Tween::Fire(const Callback<>& callback) {
    if (callback)
        Guarded(callback.OwnerIdentity().Get(), [&] { callback(); });
}

TweenSequence::TweenSequence(Owner target) : Tween(target, 0) {
    // The default ease would bend the time of the tweens inside.
    SetEase(Ease::Linear);
}

TweenSequence& TweenSequence::Append(std::shared_ptr<Tween> tween) {
    // Taken before Place lengthens the sequence: after 2 seconds, a tween of 1 second starts at 2,
    // the length becomes 3, and a Join goes to 2.
    lastStart_ = duration_;
    Place(duration_, std::move(tween));
    return *this;
}

TweenSequence& TweenSequence::Join(std::shared_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, std::shared_ptr<Tween> tween) {
    Place(at, std::move(tween));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback<> callback) {
    return InsertCallback(duration_, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float at, Callback<> callback) {
    calls_.push_back({at, std::move(callback)});
    duration_ = std::max(duration_, at);
    return *this;
}

bool TweenSequence::Involves(Handle target) const {
    return Tween::Involves(target) ||
           std::ranges::any_of(tweens_, [&](const Placed& placed) { return placed.tween->Involves(target); });
}

void TweenSequence::Place(float at, std::shared_ptr<Tween> tween) {
    if (!tween)
        throw ArgumentError("A sequence was given no tween");
    if (tween->nested_ || tween->started_)
        throw InvalidOperationError("A tween can join one sequence, before it starts");
    if (tween->speedBased_)
        throw InvalidOperationError(
            "A speed-based tween knows its duration only when it starts, too late for a sequence");
    tween->nested_ = true;
    // An endless tween would make the sequence infinitely long.
    if (tween->loops_ == Endless)
        tween->loops_ = 1;
    // The delay becomes part of the place, since the sequence does not go through Advance, where
    // delays are counted down. At 1 with a delay of 0.5 the tween starts at 1.5.
    const float start = std::max(at, 0.0f) + tween->delay_;
    tween->delay_ = tween->delayLeft_ = 0;
    duration_ = std::max(duration_, start + tween->FullDuration());
    tweens_.push_back({start, std::move(tween)});
}

void TweenSequence::Show(float position) {
    const float eased = Progress(position) * duration_;
    if (eased < shown_)
        ShowBackward(eased);
    else
        ShowForward(shown_, eased);
    shown_ = eased;
}

void TweenSequence::ShowForward(float from, float to) {
    for (const Placed& placed : tweens_) {
        Tween& tween = *placed.tween;
        if (placed.start > to || tween.killed_ || !tween.TargetsAreAlive())
            continue;
        // A finished tween is left alone, or it would keep writing its end value over another
        // tween on the same target.
        if (tween.completed_ && to >= placed.start + tween.FullDuration())
            continue;
        tween.Begin();
        tween.SetTotal(to - placed.start);
    }
    // `from` is left out and `to` included, so a call on the border of two steps fires once. Calls
    // come after the tweens and so see the new values.
    for (const Call& call : calls_)
        if (call.at > from && call.at <= to)
            Fire(call.callback);
}

void TweenSequence::ShowBackward(float to) {
    // The last placed goes first, so of several tweens on one value the earliest placed writes
    // last and its start value stands.
    for (auto placed = tweens_.rbegin(); placed != tweens_.rend(); ++placed) {
        Tween& tween = *placed->tween;
        if (!tween.started_ || tween.killed_ || !tween.TargetsAreAlive())
            continue;
        tween.completed_ = false;
        tween.SetTotal(std::max(to - placed->start, 0.0f));
    }
}

void TweenSequence::Rewind() {
    ShowBackward(0);
    for (const Placed& placed : tweens_)
        placed.tween->Rewind();
    // Below zero, so that calls placed at 0 fire again in the next pass.
    shown_ = -1;
}

int Interpolate(int from, int to, float t) {
    return RoundToInt(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

std::string Interpolate(const std::string& from, const std::string& to, float t) {
    // Going from "Goodbye" to "Hello" at 0.4 takes 2 characters of the new text and gives
    // "Heodbye". The clamp is for eases that overshoot.
    const auto shown = static_cast<std::size_t>(RoundToInt(static_cast<float>(to.size()) * Clamp01(t)));
    std::string text = to.substr(0, shown);
    if (from.size() > shown && t < 1)
        text += from.substr(shown);
    return text;
}

float DistanceBetween(float from, float to) {
    return std::abs(to - from);
}

float DistanceBetween(int from, int to) {
    return std::abs(static_cast<float>(to) - static_cast<float>(from));
}

float DistanceBetween(Vec2 from, Vec2 to) {
    return glm::length(to - from);
}

float DistanceBetween(Vec3 from, Vec3 to) {
    return glm::length(to - from);
}

float DistanceBetween(Color from, Color to) {
    return glm::length(Vec4(to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a));
}

// The longer text counts, so a speed is in characters per second.
float DistanceBetween(const std::string& from, const std::string& to) {
    return static_cast<float>(std::max(from.size(), to.size()));
}

} // namespace Velmora
