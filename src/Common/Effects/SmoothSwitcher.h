#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"

#include <algorithm>
#include <optional>

namespace Velmora::Common {

/// A preset that knows its own value and how to blend towards another preset of its kind.
template <class T>
class ILerpable {
public:
    virtual ~ILerpable() = default;
    virtual T BaseValue() const = 0;
    /// From this preset at t = 0 to `other` at t = 1.
    virtual T GetLerpTo(const ILerpable<T>& other, float t) const = 0;
};

/// Switches between presets and blends from the one it leaves to the new one over `transitionTime`, handing the
/// value to Apply every frame of the blend (and every frame at all with `alwaysRefresh`):
///
///     class WindSwitcher : public SmoothSwitcher<WindPreset, WindValues> {
///         void Apply(const WindValues& value) override { value.Publish(); }
///     };
///
/// A switch during a blend starts the new blend from the preset that was being reached.
template <class TSource, class TValue>
class SmoothSwitcher : public MonoBehaviour {
public:
    bool alwaysRefresh = false;
    float transitionTime = 1;
    /// Applied at start unless a preset was set before.
    const TSource* startingItem = nullptr;

    /// Transition progress, 0 to 1; 1 without a transition.
    float T() const {
        if (!transitionTimer_)
            return 1;
        return transitionTime > 0 ? std::clamp(transitionTimer_->ElapsedSeconds() / transitionTime, 0.0f, 1.0f) : 1;
    }
    bool TransitionActive() const { return previous_ && transitionTimer_; }
    bool TransitionFinished() const {
        return TransitionActive() && transitionTimer_->ElapsedSeconds() > transitionTime;
    }
    TValue CurrentLerpValue() const {
        return TransitionActive() ? previous_->GetLerpTo(*current_, T()) : current_->BaseValue();
    }
    const TSource* Current() const { return current_; }
    const TSource* Previous() const { return previous_; }

    void TransitionTo(const TSource* item) {
        if (!current_) {
            TransitionInstantlyTo(item);
            return;
        }
        previous_ = current_;
        current_ = item;
        transitionTimer_ = RilletTools::Timer::CreateAndStart();
    }
    void TransitionInstantlyTo(const TSource* item) {
        previous_ = nullptr;
        current_ = item;
        transitionTimer_.reset();
        if (current_)
            Apply(CurrentLerpValue());
    }
    /// Ends a transition whose time is over.
    void CheckTransitionEnd() {
        if (!TransitionFinished())
            return;
        transitionTimer_.reset();
        previous_ = nullptr;
    }

protected:
    virtual void Apply(const TValue& value) = 0;

    void Start() override {
        if (!current_)
            TransitionInstantlyTo(startingItem);
    }
    void Update() override {
        if (!current_ || !(TransitionActive() || alwaysRefresh))
            return;
        CheckTransitionEnd();
        Apply(CurrentLerpValue());
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("alwaysRefresh", &SmoothSwitcher::alwaysRefresh);
        type.Field("transitionTime", &SmoothSwitcher::transitionTime);
        type.Field("startingItem", &SmoothSwitcher::startingItem);
        type.Method("CheckTransitionEnd", &SmoothSwitcher::CheckTransitionEnd);
    }

private:
    std::optional<RilletTools::Timer> transitionTimer_;
    const TSource* previous_ = nullptr;
    const TSource* current_ = nullptr;
};

} // namespace Velmora::Common
