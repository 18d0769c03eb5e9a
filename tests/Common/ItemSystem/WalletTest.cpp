/*
 * Checks a wallet's balance and events, the table that holds wallets by currency, and the label
 * that shows a balance. The wallet cases run from a table of small functions, each on a fresh
 * wallet with counters on both events. The label test spawns a WalletTestDisplay, which takes its
 * wallet from a static pointer set beforehand.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/ItemSystem/WalletBalanceDisplay.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

#include <limits>

namespace Velmora {

/// Shows the wallet that the test hands it.
class WalletTestDisplay : public Common::WalletBalanceDisplay {
public:
    // Static, so that a test can provide the wallet before the display exists. It does not own the
    // wallet.
    static inline Common::Wallet* shown = nullptr;

protected:
    Common::Wallet* FindWallet() override { return shown; }

private:
    VELMORA_DESCRIBED;
};

VELMORA_TYPE(WalletTestDisplay, Common::WalletBalanceDisplay) {}

namespace {

using Common::Wallet;
using Common::WalletTable;

using WalletTest = GameTest;

constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

TEST_F(WalletTest, OnlyGainsTellGainedBalanceAndSpendingNeverRefuses) {
    const struct {
        const char* name;
        void (*change)(Wallet&);
        int balance;
        int gained;
        int changed;
    } cases[] = {
        {"gain 0", [](Wallet& w) { w.Gain(0); }, 0, 1, 1},
        {"gain 5", [](Wallet& w) { w.Gain(5); }, 5, 1, 1},
        {"reset to 7", [](Wallet& w) { w.ResetBalanceTo(7); }, 7, 0, 1},
        {"spend beyond the balance", [](Wallet& w) { w.Spend(4); }, -4, 0, 1},
        {"spend past the lowest balance", [](Wallet& w) { w.Spend(std::int64_t{1} << 40); }, Lowest, 0, 1},
        {"gain past the highest balance",
         [](Wallet& w) {
             // The reset counts as a change but not as a gain, so this case expects 2 changes and
             // 1 gain. Highest + 10 is held at Highest.
             w.ResetBalanceTo(Highest);
             w.Gain(10);
         },
         Highest, 1, 2},
    };
    for (const auto& c : cases) {
        Wallet wallet;
        int gained = 0, changed = 0;
        wallet.GainedBalance.Subscribe(owner, [&](int) { ++gained; });
        wallet.BalanceChanged.Subscribe(owner, [&] { ++changed; });
        c.change(wallet);
        EXPECT_EQ(wallet.Balance(), c.balance) << c.name;
        EXPECT_EQ(gained, c.gained) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
    Wallet wallet;
    wallet.Gain(3);
    EXPECT_TRUE(wallet.CanSpend(3));
    EXPECT_FALSE(wallet.CanSpend(4));
    wallet.ResetBalanceTo(Highest);
    // Added in 64 bits, because the sum overflows an int. If the cost were narrowed to 32 bits it
    // would turn negative and look affordable.
    EXPECT_FALSE(wallet.CanSpend(std::int64_t{Highest} + 1)) << "a cost beyond any balance";
}

TEST_F(WalletTest, TheTableHoldsOneWalletPerCurrencyAndResetsThemAll) {
    Common::ShopCurrency coins, points, shells;
    WalletTable table({&coins, &points});
    table[coins].Gain(10);
    table.GetWalletFor(points).Gain(2);
    int gained = 0;
    // Subscribed after the gains above, so the counter sees the reset alone.
    table[coins].GainedBalance.Subscribe(owner, [&](int) { ++gained; });
    table.Reset();
    EXPECT_EQ(table[coins].Balance(), 0);
    EXPECT_EQ(table[points].Balance(), 0);
    EXPECT_EQ(gained, 0) << "a reset is no gain";
    EXPECT_EQ(table.AllWallets().size(), 2u);
    EXPECT_THROW(table[shells], MissingKeyError);
    EXPECT_THROW(WalletTable({&coins, &coins}), DuplicateKeyError);
}

TEST_F(WalletTest, ABalanceLabelFollowsItsWalletUntilItGoes) {
    Wallet wallet;
    wallet.Gain(12);
    WalletTestDisplay::shown = &wallet;
    const Ref<WalletTestDisplay> display =
        Spawn<WalletTestDisplay>(R"({"components": {"Text": {}, "WalletTestDisplay": {"text": "."}}})");
    Step();
    const Ref<Text> label = display->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "12");
    wallet.Spend(20);
    EXPECT_EQ(label->GetText(), "-8");
    // A step follows so that the destruction takes effect before the wallet changes again, from -8
    // to -7.
    display->GetObject().Destroy();
    Step();
    wallet.Gain(1);
    EXPECT_EQ(wallet.Balance(), -7) << "a gone label is no longer called";
    // The static outlives this test and would otherwise point to a wallet that is gone.
    WalletTestDisplay::shown = nullptr;
}

} // namespace
} // namespace Velmora
