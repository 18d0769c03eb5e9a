/*
 * Tests the blending of the generic SmoothSwitcher with the simplest possible value, a float. One
 * small preset type supplies the numbers and one switcher type records every value it is told to
 * apply. The tests move between presets of 0, 10 and 20 and read the record after a given time.
 */
#include "Support/GameTest.h"

#include "Common/Effects/SmoothSwitcher.h"
#include "Engine/Content/Type.h"

namespace Velmora {
namespace Common {
namespace {

class LevelPreset : public Asset, public ILerpable<float> {
public:
    float level = 0;
    float BaseValue() const override { return level; }
    // Linear from this level to the other: from 0 to 10, t = 0.5 gives 5. It does not clamp t, so
    // the caller has to keep it between 0 and 1.
    float GetLerpTo(const ILerpable<float>& other, float t) const override {
        return level + (other.BaseValue() - level) * t;
    }

private:
    VELMORA_DESCRIBED;
};

class LevelSwitcher : public SmoothSwitcher<LevelPreset, float> {
public:
    std::vector<float> applied;

private:
    VELMORA_DESCRIBED;
    // Keeping every call, not just the last, lets a test see when the switcher falls silent.
    void Apply(const float& value) override { applied.push_back(value); }
};

} // namespace
} // namespace Common

using Common::LevelPreset;
using Common::LevelSwitcher;

VELMORA_TYPE(LevelPreset, Asset) {
    type.Field("level", &LevelPreset::level);
}

VELMORA_TYPE(LevelSwitcher, MonoBehaviour) {
    // The switcher adds no fields of its own; those of the template base, such as startingItem and
    // transitionTime, are described here.
    LevelSwitcher::DescribeFields(type);
}

namespace {

class SmoothSwitcherTest : public GameTest {
public:
    SmoothSwitcherTest() {
        // The level is ten times the index: presets[1] is 10 and presets[2] is 20.
        for (const auto& [name, level] : std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 10}, {"c", 20}})
            presets.push_back(
                AddAsset<LevelPreset>("test/" + name, fmt::format(R"({{"type": "LevelPreset", "level": {}}})", level)));
    }
    Ref<LevelSwitcher> Switcher(const std::string& fields = "") {
        return Spawn<LevelSwitcher>(
            fmt::format(R"({{"components": {{"LevelSwitcher": {{"startingItem": "test/a"{}}}}}}})", fields));
    }
    std::vector<LevelPreset*> presets;
};

TEST_F(SmoothSwitcherTest, BlendsLinearlyThenHoldsTheNewPresetsValue) {
    const Ref<LevelSwitcher> switcher = Switcher();
    Step();
    EXPECT_EQ(switcher->applied, std::vector<float>{0}) << "the starting preset, at once";
    switcher->TransitionTo(presets[1]);
    Advance(0.5);
    // Halfway through a one-second blend from 0 to 10 the value is 5; the tolerance allows for
    // whole frames.
    EXPECT_NEAR(switcher->applied.back(), 5, 0.2f);
    Advance(0.6);
    EXPECT_EQ(switcher->applied.back(), 10);
    const std::size_t calls = switcher->applied.size();
    Step(5);
    EXPECT_EQ(switcher->applied.size(), calls) << "quiet once held, without alwaysRefresh";
}

TEST_F(SmoothSwitcherTest, ASwitchMidwayRestartsFromThePresetBeingReached) {
    const Ref<LevelSwitcher> switcher = Switcher();
    Step();
    switcher->TransitionTo(presets[1]);
    Advance(0.5);
    // The blend is at about 5 here. The new one starts from 10, the value of the preset being
    // reached, and not from 5, so the value jumps.
    switcher->TransitionTo(presets[2]);
    Step();
    EXPECT_NEAR(switcher->applied.back(), 10, 0.3f) << "a jump back to B's value";
}

TEST_F(SmoothSwitcherTest, APresetSetBeforeStartWinsAndAZeroTimeBlendLastsOneFrame) {
    const Ref<LevelSwitcher> switcher = Switcher(R"(, "transitionTime": 0, "alwaysRefresh": true)");
    // No frame has passed, so the starting preset is not applied yet and there is nothing to blend
    // from.
    switcher->TransitionTo(presets[2]);
    EXPECT_EQ(switcher->applied, std::vector<float>{20}) << "no preset yet: at once";
    Step();
    EXPECT_EQ(switcher->Current(), presets[2]) << "start keeps it over the starting preset";
    // With a transition time of 0 the blend must still finish properly: after one frame it is
    // inactive and exactly at 10.
    switcher->TransitionTo(presets[1]);
    Step();
    EXPECT_FALSE(switcher->TransitionActive());
    EXPECT_EQ(switcher->applied.back(), 10);
}

} // namespace
} // namespace Velmora
