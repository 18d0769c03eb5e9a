/*
 * Turns a stance's endurance into a share between two reference values, and checks the bar width
 * and the particle effect sized from it. The preset gives the share and the width; the scaler then
 * applies the share to the first burst's count and to the emitter's shape.
 */
#include "VelmoraGame/EnemyLogic/Stances/EnemyBarPreset.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/UI/EnemyStaminaParticleScaler.h"

namespace Velmora {
namespace {

using Game::EnemyBarPreset;
using Game::EnemyStaminaParticleScaler;
using EnemyBarPresetTest = GameTest;

TEST_F(EnemyBarPresetTest, AStancesEnduranceSizesTheBarAndScalesItsEffects) {
    LoadScene();
    const EnemyBarPreset* preset = AddAsset<EnemyBarPreset>("enemies/bar", R"({"type": "EnemyBarPreset"})");
    Ref<EnemyStaminaParticleScaler> scaler = Spawn<EnemyStaminaParticleScaler>(R"({"name": "Burst", "components": {
        "ParticleSystem": {"playOnAwake": false, "bursts": [{"time": 0, "count": 1}, {"time": 0.5, "count": 1}]},
        "EnemyStaminaParticleScaler": {}}})");
    Ref<ParticleSystem> system = scaler->GetComponent<ParticleSystem>();
    struct Case {
        float endurance, alpha;
        int width, burst;
        float shape;
    };
    // The references are 7 and 36, so 21.5 gives 14.5 / 29 = 0.5 and the middle of each scale:
    // width 150, burst 7, shape 2. The values 3 and 50 lie outside and are held at 0 and 1.
    for (const Case& c : {Case{7, 0, 100, 4, 1}, Case{36, 1, 200, 10, 3}, Case{21.5f, 0.5f, 150, 7, 2},
                          Case{3, 0, 100, 4, 1}, Case{50, 1, 200, 10, 3}}) {
        SCOPED_TRACE(c.endurance);
        const float alpha = preset->GetEnduranceAlpha(c.endurance);
        EXPECT_FLOAT_EQ(alpha, c.alpha);
        EXPECT_EQ(RoundToInt(preset->barSizeCurve.Evaluate(c.endurance)), c.width)
            << "the curve holds its end values outside its keys";
        // One scaler serves the whole loop, and the share falls again after 36, so a setup must
        // not build on the previous one's result.
        scaler->Setup(alpha);
        EXPECT_EQ(system->bursts[0].count, c.burst);
        EXPECT_EQ(system->bursts[1].count, 1) << "only the first burst scales";
        EXPECT_FLOAT_EQ(system->shapeScale.x, c.shape);
        EXPECT_FLOAT_EQ(system->shapeScale.y, c.shape);
    }
    const EnemyBarPreset* flat = AddAsset<EnemyBarPreset>(
        "enemies/flat-bar", R"({"type": "EnemyBarPreset", "minEnduranceRef": 10, "maxEnduranceRef": 10})");
    // The span is 10 - 10 = 0, so dividing by it has to be avoided even for an endurance above
    // both references.
    EXPECT_EQ(flat->GetEnduranceAlpha(30), 0) << "equal references give no scale";
}

} // namespace
} // namespace Velmora
