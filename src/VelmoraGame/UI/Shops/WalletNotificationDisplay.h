#pragma once

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"

namespace Velmora {
class CanvasGroup;
class Tween;
class TweenSequence;
} // namespace Velmora

namespace Velmora::Common {
class GenericLabel;
class ShopCurrency;
class Wallet;
} // namespace Velmora::Common

namespace Velmora::Game {

class WalletNotificationDisplay;

/// A state of the counter; every state but the always-shown one answers a gain by collecting it.
class WalletNotificationState : public Common::State<WalletNotificationDisplay*, WalletNotificationState> {
public:
    virtual void Update() {}
    virtual void OnBalanceGained(int value);
    void SetForceShow(bool show);
};

/// The on-screen counter of one currency: hidden until the player gains some, then it shows the gain, counts the
/// balance up to the new figure, holds it a moment and hides again. Spends and resets never wake it.
class WalletNotificationDisplay final : public MonoBehaviour {
public:
    Ref<CanvasGroup> cg;
    Ref<Common::GenericLabel> balanceLabel;
    Ref<Common::GenericLabel> gainLabel;
    const Common::ShopCurrency* currency = nullptr;
    /// After the last gain, before the balance counts.
    float collectTime = 0.5f;
    /// After the last gain, before the gain fades.
    float hideGainTime = 1;
    /// How long the counted balance stays.
    float hideBalanceTime = 1.5f;
    float fadeDuration = 0.25f;
    /// The gain at which the count takes its longest time.
    float maxTimeValueRef = 100;
    float maxTime = 0.5f;
    /// The gain's share of `maxTimeValueRef` -> the share of `maxTime` the count takes.
    AnimationCurve animationTime = DefaultAnimationTime();

    static AnimationCurve DefaultAnimationTime() { return AnimationCurve::Linear(0.5f, 0.5f, 1, 1); }

    /// Keeps the counter shown, or hides it at once.
    void SetForceShow(bool value);
    Common::Wallet& Wallet() const { return *wallet_; }
    const std::shared_ptr<WalletNotificationState>& CurrentState() const { return machine_.CurrentState(); }

private:
    VELMORA_DESCRIBED;
    class Machine final : public Common::StateMachine<WalletNotificationDisplay*, WalletNotificationState> {
        std::shared_ptr<WalletNotificationState> DefaultState() override;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGained(int value);

    Common::Wallet* wallet_ = nullptr;
    Machine machine_;
    bool started_ = false;
};

} // namespace Velmora::Game
