/*
 * Shows what a wallet gains and then counts its balance label up, driven by a state machine. Start
 * finds the wallet, listens for gains and begins in HiddenState. A gain leads to CollectState,
 * which shows the sum gained, counts the balance up and moves on to ShowingBalanceState, and that
 * one fades back to hidden. AlwaysShownState stands outside this cycle and is entered through
 * SetForceShow. The component forwards updates and gains to the current state, and the states
 * reach its group, labels and wallet through Context().
 */
#include "VelmoraGame/UI/Shops/WalletNotificationDisplay.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/Timers/Stopwatch.h"
#include "Common/Tweens/TweenExtensions.h"
#include "Common/UI/Widgets/Labels.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

std::shared_ptr<Tween> FadeGroup(CanvasGroup& group, float alpha, float duration) {
    return Tweens::Field<float>(group, "alpha", alpha, duration);
}

/// A fade to full at the counter's speed: a whole fade takes `fadeDuration`.
std::shared_ptr<Tween> FadeIn(WalletNotificationDisplay& display) {
    // The time shrinks with the alpha still missing: from 0.25, with a fadeDuration of 0.4, the
    // fade takes 0.75 * 0.4 = 0.3 seconds.
    CanvasGroup& group = *display.cg;
    return FadeGroup(group, 1, (1 - group.alpha) * display.fadeDuration);
}

void SetGroupAlpha(const Common::GenericLabel& label, float alpha) {
    if (label.canvasGroup)
        label.canvasGroup->alpha = alpha;
}

void WriteBalance(WalletNotificationDisplay& display) {
    display.balanceLabel->text->SetText(fmt::format("{}", display.Wallet().Balance()));
}

void KillTween(std::shared_ptr<Tween>& tween) {
    if (tween)
        tween->Kill();
    tween.reset();
}

// Writes the balance as it begins, which gives the next CollectState its starting number: that
// state leaves the label alone until its count starts. With animate false the group vanishes at
// once, as at startup and when a forced show ends.
class HiddenState final : public WalletNotificationState {
public:
    explicit HiddenState(bool animate) : animate_(animate) {}

private:
    void Begin() override {
        WalletNotificationDisplay& display = *Context();
        WriteBalance(display);
        if (animate_)
            hideTween_ = FadeGroup(*display.cg, 0, display.fadeDuration);
        else
            display.cg->alpha = 0;
    }
    // Without this, a gain during the hide would leave the fade to 0 running against
    // CollectState's fade to 1.
    void End() override { KillTween(hideTween_); }

    bool animate_;
    std::shared_ptr<Tween> hideTween_;
};

// Keeps the finished balance on screen for hideBalanceTime. A gain in that time takes the base
// class's path into a new CollectState, whose sum starts over.
class ShowingBalanceState final : public WalletNotificationState {
    void Update() override {
        if (TimeInState() > Context()->hideBalanceTime)
            ExitTo(std::make_shared<HiddenState>(true));
    }
};

// Follows the balance directly instead of playing the gain sequence, and has no timer of its own.
class AlwaysShownState final : public WalletNotificationState {
    void Begin() override {
        WalletNotificationDisplay& display = *Context();
        FadeIn(display);
        SetGroupAlpha(*display.gainLabel, 1);
        display.Wallet().BalanceChanged.Subscribe(this, &AlwaysShownState::Refresh);
    }
    // Pairs with the subscription in Begin; left in place, it would go on calling a state that has
    // been replaced.
    void End() override { Context()->Wallet().BalanceChanged.Unsubscribe(this, &AlwaysShownState::Refresh); }
    void Refresh() { WriteBalance(*Context()); }
    // Replaces the base version, which would leave for CollectState. The label is kept up to date
    // by the BalanceChanged listener.
    void OnBalanceGained(int) override {}
};

// Adds up gains that arrive close together, so 5 followed by 10 shows 5 and then 15. One
// stopwatch, restarted by each gain, times two steps: past hideGainTime the gain label fades out,
// and past collectTime the balance counts up.
class CollectState final : public WalletNotificationState {
public:
    explicit CollectState(int gain) : gain_(gain) {}

private:
    void Begin() override {
        WalletNotificationDisplay& display = *Context();
        FadeIn(display);
        SetGroupAlpha(*display.gainLabel, 1);
        stopwatch_ = Common::Stopwatch::CreateAndStart();
        ShowGain();
    }
    void End() override {
        KillTween(hideTween_);
        if (balanceTween_)
            balanceTween_->Kill();
    }

    void OnBalanceGained(int value) override {
        gain_ += value;
        stopwatch_.Restart();
        ShowGain();
        // A gain during the count starts it again from the number on screen.
        if (balanceTween_)
            StartCountUp();
    }

    void Update() override {
        WalletNotificationDisplay& display = *Context();
        const float elapsed = stopwatch_.ElapsedSeconds();
        if (!hidGains_ && elapsed > display.hideGainTime) {
            hidGains_ = true;
            if (display.gainLabel->canvasGroup)
                hideTween_ = FadeGroup(*display.gainLabel->canvasGroup, 0, display.fadeDuration);
        }
        // The pointer stays set after the count has ended, so this starts it once; after that only
        // a new gain starts it again.
        if (!balanceTween_ && elapsed > display.collectTime)
            StartCountUp();
        // Leaves once the gain label is hidden and both tweens are over. If the gain label has no
        // canvas group there is no hide tween, and only the count is waited for.
        if (hidGains_ && balanceTween_ && !balanceTween_->IsActive() && !(hideTween_ && hideTween_->IsActive()))
            ExitTo(std::make_shared<ShowingBalanceState>());
    }

    void ShowGain() {
        WalletNotificationDisplay& display = *Context();
        // A gain that comes during the label's fade has to stop it, or it would pull the alpha
        // down again. Clearing the flag lets Update hide the label a second time.
        if (hidGains_) {
            hidGains_ = false;
            KillTween(hideTween_);
        }
        SetGroupAlpha(*display.gainLabel, 1);
        display.gainLabel->text->SetText(fmt::format("{}", gain_));
    }

    void StartCountUp() {
        WalletNotificationDisplay& display = *Context();
        if (balanceTween_)
            balanceTween_->Kill();
        // Maps the gain to 0..1 for the curve, whose value times maxTime is the length of the
        // count. With a maxTimeValueRef of 200, a gain of 50 gives 0.25 and a gain of 300 is
        // clamped to 1; a reference of 0 gives 0 instead of dividing by it.
        const float ratio = display.maxTimeValueRef == 0
                                ? 0
                                : std::clamp(static_cast<float>(gain_) / display.maxTimeValueRef, 0.f, 1.f);
        const float duration = display.animationTime.Evaluate(ratio) * display.maxTime;
        balanceTween_ =
            Common::TweenExtensions::DONumberText(*display.balanceLabel->text, display.Wallet().Balance(), duration);
    }

    int gain_;
    bool hidGains_ = false;
    std::shared_ptr<Tween> hideTween_;
    Common::Stopwatch stopwatch_;
    std::shared_ptr<TweenSequence> balanceTween_;
};

} // namespace

// The way HiddenState and ShowingBalanceState react to a gain; the other two states override it.
void WalletNotificationState::OnBalanceGained(int value) {
    ExitTo(std::make_shared<CollectState>(value));
}

// None of the states here overrides this, so it cuts off whatever is playing. Ending a forced show
// hides the display at once, without a fade.
void WalletNotificationState::SetForceShow(bool show) {
    if (show)
        ExitTo(std::make_shared<AlwaysShownState>());
    else
        ExitTo(std::make_shared<HiddenState>(false));
}

std::shared_ptr<WalletNotificationState> WalletNotificationDisplay::Machine::DefaultState() {
    return std::make_shared<HiddenState>(false);
}

void WalletNotificationDisplay::Awake() {
    if (balanceLabel && balanceLabel->icon && currency)
        balanceLabel->icon->sprite = currency->icon;
}

void WalletNotificationDisplay::Start() {
    wallet_ = &VelmoraEconomy::Instance().walletTable().GetWalletFor(*currency);
    // Only gains wake it. The listener is this component's and ends with it.
    wallet_->GainedBalance.Subscribe(this, &WalletNotificationDisplay::OnGained);
    // Comes after the wallet is found, because HiddenState reads the balance when it begins.
    machine_.Begin(this);
    started_ = true;
}

void WalletNotificationDisplay::Update() {
    // The local pointer keeps the state alive through the call, even when the state exits to
    // another one in the middle of it.
    if (const std::shared_ptr<WalletNotificationState> state = machine_.CurrentState())
        state->Update();
}

void WalletNotificationDisplay::OnGained(int value) {
    if (const std::shared_ptr<WalletNotificationState> state = machine_.CurrentState())
        state->OnBalanceGained(value);
}

void WalletNotificationDisplay::SetForceShow(bool value) {
    // The machine has not begun before Start, so a call made earlier is dropped and not
    // remembered.
    if (const std::shared_ptr<WalletNotificationState> state = started_ ? machine_.CurrentState() : nullptr)
        state->SetForceShow(value);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::WalletNotificationDisplay;

VELMORA_TYPE(WalletNotificationDisplay, MonoBehaviour) {
    type.Field("cg", &WalletNotificationDisplay::cg);
    type.Field("balanceLabel", &WalletNotificationDisplay::balanceLabel);
    type.Field("gainLabel", &WalletNotificationDisplay::gainLabel);
    type.Field("currency", &WalletNotificationDisplay::currency);
    type.Field("collectTime", &WalletNotificationDisplay::collectTime);
    type.Field("hideGainTime", &WalletNotificationDisplay::hideGainTime);
    type.Field("hideBalanceTime", &WalletNotificationDisplay::hideBalanceTime);
    type.Field("fadeDuration", &WalletNotificationDisplay::fadeDuration);
    type.Field("maxTimeValueRef", &WalletNotificationDisplay::maxTimeValueRef);
    type.Field("maxTime", &WalletNotificationDisplay::maxTime);
    type.Field("animationTime", &WalletNotificationDisplay::animationTime);
    type.Method("SetForceShow", &WalletNotificationDisplay::SetForceShow);
}

} // namespace Velmora
