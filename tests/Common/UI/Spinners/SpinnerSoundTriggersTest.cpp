/*
 * Drives a two-label spinner against its first label and then forward, checking that a refused
 * step and a completed step set off different sound emitters.
 */
#include "Support/GameTest.h"

#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Audio/AudioEventEmitter.h"

namespace Velmora {

using namespace Common;

namespace {

using SpinnerSoundTriggersTest = GameTest;

TEST_F(SpinnerSoundTriggersTest, ARefusedStepPlaysTheFailSoundAndAStepTheMoveSound) {
    const Ref<LabelListSpinnerElement> spinner = Spawn<LabelListSpinnerElement>(R"({"components": {
        "LabelListSpinnerElement": {"labels": ["EN", "FR"]}}, "children": [{"name": "Sounds", "components": {
        "SpinnerSoundTriggers": {"moveSfx": "Move:AudioEventEmitter", "moveFailSfx": "Fail:AudioEventEmitter"}},
        "children": [{"name": "Move", "components": {"AudioEventEmitter": {"event": "event:/UI/Move"}}},
                     {"name": "Fail", "components": {"AudioEventEmitter": {"event": "event:/UI/Cancel"}}}]}]})");
    const auto emitters = spinner->GetObject().GetComponentsInChildren<AudioEventEmitter>();
    ASSERT_EQ(emitters.size(), 2u);
    // The spinner starts on "EN", the first of two labels, so stepping back is refused and sounds
    // Fail. The emitters come in child order, which makes index 0 Move and index 1 Fail.
    spinner->Previous();
    EXPECT_FALSE(emitters[0]->IsPlaying());
    EXPECT_TRUE(emitters[1]->IsPlaying());
    spinner->Next();
    EXPECT_TRUE(emitters[0]->IsPlaying());
}

} // namespace
} // namespace Velmora
