#include "Engine/Rendering/DrawingTest.h"
#include "Support/Allocations.h"

namespace Velmora {
namespace {

using QuietDrawingTest = DrawingTest;

TEST_F(QuietDrawingTest, DrawingTheWorldOfASceneThatHasBeenDrawnBeforeAllocatesNothing) {
    Scenes::Load("boot");
    Step();
    // The world alone: the title's text is still being typed, so it changes from frame to frame.
    Scenes::Find("Title")->SetActive(false);
    for (int i = 0; i < 3; ++i)
        Draw();
    Step();
    const std::size_t before = Testing::AllocationCount();
    Graphics::DrawFrame(Graphics::LowResolution);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_GT(Graphics::LastFrameStats().renderers, 5);
}

} // namespace
} // namespace Velmora
