/*
 * Checks that collection stays off until analytics is initialized and then switched on, and that a
 * restart clears both states.
 */
#include "Engine/Analytics/Analytics.h"
#include "Engine/Core/Errors.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, CollectsOnlyAfterSetUpAndAYes) {
    EXPECT_FALSE(Analytics::IsInitialized());
    // Switching on before initialization throws, and the failed call must leave collection off.
    EXPECT_THROW(Analytics::SetDataCollection(true), InvalidOperationError);
    EXPECT_FALSE(Analytics::IsCollecting());

    // Initialize has to return something non-empty, and on its own it does not start collection.
    EXPECT_FALSE(Analytics::Initialize().empty());
    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_FALSE(Analytics::IsCollecting());
    Analytics::SetDataCollection(true);
    EXPECT_TRUE(Analytics::IsCollecting());
    Analytics::SetDataCollection(false);
    EXPECT_FALSE(Analytics::IsCollecting());

    // The switch belongs to one run of the application.
    Analytics::SetDataCollection(true);
    Restart();
    EXPECT_FALSE(Analytics::IsInitialized());
    EXPECT_FALSE(Analytics::IsCollecting());
}

} // namespace
} // namespace Velmora
