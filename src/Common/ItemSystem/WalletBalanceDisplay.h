#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class Text;
}

namespace Velmora::Common {

class Wallet;

/// A label that shows one wallet's balance and follows it. Which wallet is the concrete display's choice.
class WalletBalanceDisplay : public MonoBehaviour {
public:
    Ref<Text> text;

    /// Writes the balance as a plain whole number.
    virtual void Refresh();

protected:
    /// Null when there is none to show.
    virtual Wallet* FindWallet() = 0;

    void Start() override;
    void OnDestroy() override;

private:
    Wallet* wallet_ = nullptr;
};

} // namespace Velmora::Common
