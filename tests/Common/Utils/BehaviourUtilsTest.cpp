/*
 * Checks small helpers that act on lists of behaviours, on object transforms and on colours. Lamp
 * and Counter stand in for real behaviours: the first records what it was told in a list owned by
 * the test, the second adds up its targets. That makes the order, the early stop and repeated
 * calls visible after the batch call returns.
 */
#include "Common/Utils/BehaviourUtils.h"
#include "Common/Utils/ColorUtils.h"
#include "Common/Utils/StringExtensions.h"
#include "Support/GameTest.h"

#include <memory>

namespace Velmora {
namespace {

using namespace Common;

// Holds a reference to the caller's list, which must therefore outlive the lamp. Several lamps can
// share one list, and the entries then show the order of the calls.
struct Lamp : IToggle {
    explicit Lamp(std::vector<std::string>& heard, bool breaks = false) : heard(heard), breaks(breaks) {}
    void SetOn(bool value) override {
        // The throw comes before the entry is added, so a broken lamp leaves no trace in the list.
        if (breaks)
            throw InvalidOperationError("broken lamp");
        heard.push_back(value ? "on" : "off");
    }
    std::vector<std::string>& heard;
    bool breaks;
};

struct Counter : IBehaviour<int> {
    void Init(int target) override { total += target; }
    int total = 0;
};

using BehaviourUtilsTest = GameTest;

TEST_F(BehaviourUtilsTest, ApplyToAllGoesInOrderAndStopsAtAnError) {
    std::vector<std::string> heard;
    const std::vector<std::shared_ptr<IToggle>> lamps{
        std::make_shared<Lamp>(heard), std::make_shared<Lamp>(heard, true), std::make_shared<Lamp>(heard)};
    EXPECT_THROW(SetOn(lamps, true), InvalidOperationError);
    // The second lamp throws, so the third is not reached, and what the first one did is not
    // undone.
    EXPECT_EQ(heard, std::vector<std::string>{"on"});
    auto counter = std::make_shared<Counter>();
    // The same counter is listed twice and is initialised twice, 3 + 3 = 6: repeated entries are
    // not filtered out.
    InitBehaviours(std::vector<std::shared_ptr<IBehaviour<int>>>{counter, counter}, 3);
    EXPECT_EQ(counter->total, 6);
}

TEST_F(BehaviourUtilsTest, FlippingNegatesTheChosenScaleComponents) {
    Ref<SceneObject> object = SceneObject::Create("Banner");
    object->SetLocalScale({2, 3, 1});
    // Without flags only x is mirrored, so a second call restores the original scale.
    TransformExtensions::Flip(*object);
    EXPECT_EQ(object->LocalScale(), Vec3(-2, 3, 1));
    TransformExtensions::Flip(*object);
    EXPECT_EQ(object->LocalScale(), Vec3(2, 3, 1));
    // The three flags stand for x, y and z, which turns (2, 3, 1) into (2, -3, -1).
    TransformExtensions::Flip(*object, false, true, true);
    EXPECT_EQ(object->LocalScale(), Vec3(2, -3, -1));
    EXPECT_TRUE(TransformExtensions::GetDirectChildren(*object).empty());
    Ref<SceneObject> child = SceneObject::Create("Pole", object);
    // A grandchild, there to prove that the search stops at the first level.
    SceneObject::Create("Tip", child);
    EXPECT_EQ(TransformExtensions::GetDirectChildren(*object), std::vector<Ref<SceneObject>>{child});
}

TEST_F(BehaviourUtilsTest, NamedColoursTintText) {
    EXPECT_EQ(WithColor("abc", ColorUtils::Red), "<color=#FF0000>abc</color>");
    // The tag carries red, green and blue but no alpha, so a fully transparent red gives the same
    // markup.
    EXPECT_EQ(WithColor("abc", ColorUtils::WithAlpha(ColorUtils::Red, 0)), "<color=#FF0000>abc</color>");
    const Color faded = ColorUtils::WithAlpha(ColorUtils::SkyBlue, 0.5f);
    EXPECT_EQ(faded, (Color{0.53f, 0.81f, 0.92f, 0.5f}));
}

} // namespace
} // namespace Velmora
