/*
 * Checks that performance mode switches off reflections, light normals and shadows, that leaving
 * it restores what each light was authored with, and that the vars setter writes its presets to
 * the shader globals. The manager holds the switch and announces its changes, and lights follow it
 * through LightNormalsQualityDisabler. A disabler takes part once it has started, so the lights
 * are spawned and stepped before their state is read.
 */
#include "Support/GameTest.h"

#include "Common/Rendering/GlobalShaderVarsSetter.h"
#include "Common/Rendering/LightNormalsQualityDisabler.h"
#include "Common/Rendering/ShaderPassesManager.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/ShaderValues.h"

namespace Velmora {

using namespace Common;

namespace {

using ShaderPassesTest = GameTest;

TEST_F(ShaderPassesTest, PerformanceModeDropsReflectionsAndEveryFollowedLightsNormalsAndShadows) {
    // One disabler serves its own light and, through findRecursive, the inactive child's. The two
    // lights differ in quality and shadows, so restoring one with the other's values would be
    // noticed.
    const Ref<SceneObject> lamps = Spawn(R"({"name": "Lamps", "components": {
        "LightNormalsQualityDisabler": {"findRecursive": true},
        "Light2D": {"normalMapQuality": "Accurate", "shadows": true}},
        "children": [{"name": "Candle", "active": false, "components": {"Light2D": {"normalMapQuality": "Fast"}}}]})");
    const Ref<Light2D> own = lamps->GetComponent<Light2D>();
    // The object's own light comes first in the search, so the last result is the candle; inactive
    // objects must be included to find it.
    const Ref<Light2D> candle = lamps->GetComponentsInChildren<Light2D>(Inactive::Include).back();
    // This light has no disabler above it and must keep its shadows, which shows that the mode
    // does not reach lights by itself.
    const Ref<Light2D> unfollowed = Spawn<Light2D>(R"({"components": {"Light2D": {"shadows": true}}})");
    Step();
    const Ref<ShaderPassesManager> manager = ShaderPassesManager::Instance();
    std::vector<bool> heard;
    manager->HighQualityLightsEnabledChanged.Subscribe(owner, [&](bool value) { heard.push_back(value); });

    ShaderPassesManager::SetPerformanceMode(true);
    EXPECT_FALSE(Graphics::IsPassEnabled("_ReflectionTexture"));
    EXPECT_FALSE(manager->ReflectionsEnabled());
    EXPECT_EQ(own->normalMapQuality, NormalMapQuality::Disabled);
    EXPECT_FALSE(own->shadows);
    EXPECT_EQ(candle->normalMapQuality, NormalMapQuality::Disabled) << "inactive descendants follow too";
    EXPECT_TRUE(unfollowed->shadows);
    EXPECT_EQ(Logged("[Normals] Setting Normals Enabled: False"), 1);

    // Setting the same value again must be silent: one event and one log line remain from the
    // first call.
    ShaderPassesManager::SetPerformanceMode(true);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "an unchanged value neither logs nor raises";
    EXPECT_EQ(Logged("Setting Normals Enabled"), 1);

    ShaderPassesManager::SetPerformanceMode(false);
    EXPECT_TRUE(Graphics::IsPassEnabled("_ReflectionTexture"));
    EXPECT_EQ(own->normalMapQuality, NormalMapQuality::Accurate);
    EXPECT_TRUE(own->shadows);
    EXPECT_EQ(candle->normalMapQuality, NormalMapQuality::Fast);
    // Had the lights been given a common value instead of their own, the candle would now cast
    // shadows.
    EXPECT_FALSE(candle->shadows) << "each light gets back its own authored switch";
}

TEST_F(ShaderPassesTest, ALightThatStartsInPerformanceModeStartsLowAndTheManagerOutlivesTheSession) {
    ShaderPassesManager::Instance()->DisableNormals();
    // The session ends after normals were switched off. The manager must keep that state, since
    // the light spawned next is expected to start without normals.
    Basics::MonoSingletonBase::ResetsSession();
    const Ref<Light2D> light = Spawn<Light2D>(
        R"({"components": {"LightNormalsQualityDisabler": {}, "Light2D": {"normalMapQuality": "Fast"}}})");
    Step();
    EXPECT_EQ(light->normalMapQuality, NormalMapQuality::Disabled);
    ShaderPassesManager::Instance()->EnableNormals();
    // The authored quality is remembered although the light was lowered at its start, so enabling
    // normals brings back Fast and not a default.
    EXPECT_EQ(light->normalMapQuality, NormalMapQuality::Fast);
}

TEST_F(ShaderPassesTest, TheVarsSetterJoinsThePresetsInSetupOrder) {
    // The nested thresholds are flattened, four per preset, and the index lists are joined as
    // darker, lighter, high contrast, which gives -2, -1, 0, 3. Shaders find a preset by its
    // position, so the order matters.
    Spawn(R"({"components": {"GlobalShaderVarsSetter": {
        "presetThresholds": [[0.1, 0.2, 0.3, 0.4], [0.5, 0.6, 0.7, 0.8]],
        "darkerIndices": [-2, -1], "lighterIndices": [0], "highContrastIndices": [3]}}})");
    const ShaderValues& globals = ShaderGlobals::Values();
    // No Step comes before this, so the globals must be written while the component is spawned. A
    // missing name would give a null pointer here, and a value of another type would throw.
    EXPECT_EQ(std::get<int>(*globals.Find("_GameRunning")), 1);
    // The JSON gives no dither powers, so these are the component's own defaults.
    EXPECT_EQ(std::get<std::vector<float>>(*globals.Find("_presetDitherPowers")),
              (std::vector<float>{1.05f, 1.05f, 1.05f, 0.9f}));
    EXPECT_EQ(std::get<std::vector<float>>(*globals.Find("_presetsThreshold")),
              (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(std::get<std::vector<float>>(*globals.Find("_presetsIndex")), (std::vector<float>{-2, -1, 0, 3}));
}

} // namespace
} // namespace Velmora
