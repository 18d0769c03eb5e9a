#include "Common/UI/RectTransformExtensions.h"
#include "Engine/UI/RectTransform.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common::RectTransformExtensions;

class RectTransformExtensionsTest : public GameTest {
protected:
    // A panel 100 by 100 round its pivot, holding one element 20 by 20 anchored at the panel's centre.
    Ref<RectTransform> Element(Vec2 position, Vec2 size = {20, 20}) {
        Ref<SceneObject> panel = Spawn(fmt::format(R"({{"name": "Panel", "components": {{"RectTransform":
            {{"sizeDelta": [100, 100]}}}}, "children": [{{"name": "Box", "components": {{"RectTransform":
            {{"sizeDelta": [{}, {}], "anchoredPosition": [{}, {}]}}}}}}]}})",
                                                   size.x, size.y, position.x, position.y));
        const Ref<RectTransform> box = panel->Find("Box")->GetComponent<RectTransform>();
        RectTransform::RebuildNow(*box);
        return box;
    }
};

TEST_F(RectTransformExtensionsTest, RectanglesAreMovedBackInsideTheirParent) {
    struct Case {
        Vec2 position, size, shift;
    };
    const Case cases[] = {
        {{-50, 0}, {20, 20}, {10, 0}}, {{0, 0}, {20, 20}, {0, 0}},  {{45, 45}, {20, 20}, {-5, -5}},
        {{0, -48}, {20, 20}, {0, 8}},  {{0, 0}, {120, 20}, {0, 0}}, {{10, 0}, {120, 20}, {-20, 0}},
    };
    for (const Case& test : cases) {
        const Ref<RectTransform> box = Element(test.position, test.size);
        const Rect before = GetParentSpaceRectCenteredPivot(*box);
        EXPECT_EQ(before.min, test.position - test.size / 2.0f);
        EXPECT_EQ(ConstrainToParent(*box), test.shift);
        EXPECT_EQ(box->anchoredPosition, test.position + test.shift);
    }
    const Ref<RectTransform> orphan = Make<RectTransform>();
    EXPECT_THROW(ConstrainToParent(*orphan), MissingObjectError);
}

} // namespace
} // namespace Velmora
