/*
 * Keeps currency balances as ints that stop at the ends of their range. Gain and Spend do their
 * sums in 64 bits, narrow them through Clamped and then raise their events, so listeners already
 * read the new balance. The table creates one wallet at 0 for each currency and hands out
 * references to it.
 */
#include "Common/ItemSystem/Wallet.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <limits>

namespace Velmora::Common {

namespace {
int Clamped(std::int64_t balance) {
    return static_cast<int>(
        std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void Wallet::Gain(int value) {
    // Widened before the addition: 2,147,483,000 plus 1,000 would overflow a 32-bit int, but here
    // stops at 2,147,483,647. GainedBalance still reports the full 1,000.
    balance_ = Clamped(std::int64_t{balance_} + value);
    GainedBalance.Invoke(value);
    BalanceChanged.Invoke();
}

void Wallet::Spend(std::int64_t value) {
    // Only a warning: the purchase paths have asked CanSpend, and a debt is better than a lost purchase.
    if (value <= 0)
        Log::Warning("Trying to spend an invalid value:  {}", value);
    else if (balance_ < value)
        Log::Warning("Trying to spend {} without enough balance (balance is{})", value, balance_);
    balance_ = Clamped(balance_ - value);
    BalanceChanged.Invoke();
}

void Wallet::ResetBalanceTo(int value) {
    balance_ = value;
    BalanceChanged.Invoke();
}

WalletTable::WalletTable(const std::vector<const ShopCurrency*>& currencies) {
    for (const ShopCurrency* currency : currencies) {
        if (wallets_.Contains(currency))
            throw DuplicateKeyError("A currency is given twice to the wallet table");
        wallets_[currency] = std::make_unique<Wallet>();
    }
}

Wallet& WalletTable::GetWalletFor(const ShopCurrency& currency) const {
    return *wallets_.At(&currency);
}

void WalletTable::Reset() {
    for (const auto& [currency, wallet] : wallets_)
        wallet->ResetBalanceTo(0);
}

} // namespace Velmora::Common
