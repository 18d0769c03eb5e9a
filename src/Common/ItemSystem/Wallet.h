#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora::Common {

class ShopCurrency;

/// The whole-number balance of one currency. Spend never refuses, so a balance can go below zero: callers ask
/// CanSpend first. Costs may be totals beyond the balance's range; a balance that would pass an end of its range
/// stops there instead of wrapping around.
class Wallet {
public:
    Event<> BalanceChanged;
    /// With the amount gained, before BalanceChanged.
    Event<int> GainedBalance;

    int Balance() const { return balance_; }
    bool CanSpend(std::int64_t cost) const { return balance_ >= cost; }
    void Gain(int value);
    void Spend(std::int64_t value);
    /// Sets the balance without telling GainedBalance.
    void ResetBalanceTo(int value);

private:
    int balance_ = 0;
};

/// One wallet per currency, in the order the currencies were given.
class WalletTable {
public:
    /// Throws ArgumentError for a currency given twice.
    explicit WalletTable(const std::vector<const ShopCurrency*>& currencies);

    /// Throws MissingKeyError for a currency the table was not given.
    Wallet& GetWalletFor(const ShopCurrency& currency) const;
    Wallet& operator[](const ShopCurrency& currency) const { return GetWalletFor(currency); }
    const OrderedMap<const ShopCurrency*, std::unique_ptr<Wallet>>& AllWallets() const { return wallets_; }
    /// Every balance back to 0, each wallet telling BalanceChanged only.
    void Reset();

private:
    OrderedMap<const ShopCurrency*, std::unique_ptr<Wallet>> wallets_;
};

} // namespace Velmora::Common
