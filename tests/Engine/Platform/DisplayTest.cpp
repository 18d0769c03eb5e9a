/*
 * Checks that the screen size set for running without a window is reported at once and falls back
 * to the low resolution when the engine restarts.
 */
#include "Support/GameTest.h"

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"

namespace Velmora {
namespace {

using DisplayTest = GameTest;

TEST_F(DisplayTest, WithoutAWindowTheScreenIsTheSizeGivenUntilTheEngineEnds) {
    EXPECT_EQ(Display::Size(), Graphics::LowResolution);
    Display::SetWindowlessSize({1280, 800});
    EXPECT_EQ(Display::Size(), Vec2Int(1280, 800));
    Restart();
    EXPECT_EQ(Display::Size(), Graphics::LowResolution) << "a new engine is a new run";
}

} // namespace
} // namespace Velmora
