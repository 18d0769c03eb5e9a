/*
 * Checks how dialogue letters are thinned into blips by the time between them, and what the debug
 * component reports about an event emitter that is playing.
 */
#include "VelmoraGame/Audio/DialogueSoundEmitter.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/AudioEmitterDebug.h"

namespace Velmora::Game {
namespace {

using DialogueSoundEmitterTest = GameTest;

TEST_F(DialogueSoundEmitterTest, FastLettersBlipEverySecondLetterAndAPauseStartsAgain) {
    const Ref<DialogueSoundEmitter> emitter =
        Spawn<DialogueSoundEmitter>(R"({"name": "Box", "components": {"DialogueSoundEmitter": {}}})");
    Step();
    int letter = 0;
    std::vector<int> blips;
    // The counter is captured by reference and raised before the letter is played, so a blip
    // records the number of the letter that caused it.
    emitter->LetterBlipped.Subscribe(&owner, [&] { blips.push_back(letter); });

    // Letters 0.05 s apart after a pause, then a pause of 0.2 s and two more letters.
    for (const double gap : {1.0, 0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0.05}) {
        Advance(gap);
        ++letter;
        emitter->PlayDialogueLetterEvent();
    }
    // Letters 1 and 2 both blip, then 3 and 5 are skipped. The 0.2 s pause before letter 7 resets
    // the pattern, so 7 and 8 both blip just as 1 and 2 did.
    EXPECT_EQ(blips, (std::vector<int>{1, 2, 4, 6, 7, 8}));
}

TEST_F(DialogueSoundEmitterTest, TheEmitterDebugReportsStateAndParameters) {
    const Ref<SceneObject> voice = Spawn(R"({"name": "Voice", "components": {
        "AudioEventEmitter": {"event": "event:/Dialogue/Letter", "parameters": [{"name": "Voice_Preset", "value": 1}]},
        "AudioEmitterDebug": {"target": ".:AudioEventEmitter"}}})");
    voice->GetComponent<AudioEventEmitter>()->Play();
    Step(2);
    EXPECT_EQ(voice->GetComponent<AudioEmitterDebug>()->Report(), "playback=PLAYING\nVoice_Preset=1\n");
}

} // namespace
} // namespace Velmora::Game
