/*
 * Checks that the performance_mode option is off by default and works inversely on rendering:
 * switching it on turns the reflection pass and high quality lights off.
 */
#include "Support/GameTest.h"

#include "Common/Rendering/ShaderPassesManager.h"
#include "Engine/Rendering/Graphics.h"
#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"

namespace Velmora {

using namespace Game;

namespace {

using ToggleRenderingQualityActionNodeTest = GameTest;

TEST_F(ToggleRenderingQualityActionNodeTest, ThePerformanceOptionDrivesTheSwitches) {
    ToggleRenderingQualityActionNode option;
    EXPECT_EQ(option.Key(), "performance_mode");
    EXPECT_FALSE(option.Default());
    option.SetValue(true);
    EXPECT_FALSE(Graphics::IsPassEnabled("_ReflectionTexture"));
    EXPECT_FALSE(Common::ShaderPassesManager::Instance()->HighQualityLightsEnabled());
    // Switching back must restore the lights, so the option cannot be a one-way change.
    option.SetValue(false);
    EXPECT_TRUE(Common::ShaderPassesManager::Instance()->HighQualityLightsEnabled());
}

} // namespace
} // namespace Velmora
