#include "VelmoraGame/Audio/DialogueSoundEmitter.h"

#include "Common/UI/UIFollowers.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

void DialogueSoundEmitter::Awake() {
    letterIntervalTimer_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    // TODO(dialogue-box): follow the DialogueBox in the parents through ActiveCharacterChanged.
    RefreshCharacter();
}

void DialogueSoundEmitter::RefreshCharacter() {
    // TODO(dialogue-box): take the active character's voice event, or none without an active character.
}

const std::string& DialogueSoundEmitter::LetterEvent() const {
    return LetterEventOverride.empty() ? defaultLetterEvent : LetterEventOverride;
}

void DialogueSoundEmitter::PlayEvent(const std::string& eventPath) const {
    const Ref<SceneObject> mouth = mouthFollower ? mouthFollower->target : Ref<SceneObject>();
    Audio::PlayOneShot(eventPath, mouth ? mouth->Position() : Vec3());
}

void DialogueSoundEmitter::PlayDialogueOpenEvent() {
    PlayEvent(dialogueOpenEvent);
}

void DialogueSoundEmitter::PlayDialogueCloseEvent() {
    PlayEvent(dialogueCloseEvent);
}

void DialogueSoundEmitter::PlayLetter() {
    PlayEvent(LetterEvent());
    LetterBlipped.Invoke();
}

void DialogueSoundEmitter::PlayDialogueLetterEvent() {
    if (letterIntervalTimer_.ElapsedSeconds() <= fastLetterThreshold) {
        if (letterIndex_ == 0)
            PlayLetter();
        letterIndex_ = (letterIndex_ + 1) % (fastSkips + 1);
    } else {
        letterIndex_ = 0;
        PlayLetter();
    }
    letterIntervalTimer_.Restart();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DialogueSoundEmitter;

VELMORA_TYPE(DialogueSoundEmitter, MonoBehaviour) {
    type.Field("defaultLetterEvent", &DialogueSoundEmitter::defaultLetterEvent);
    type.Field("dialogueOpenEvent", &DialogueSoundEmitter::dialogueOpenEvent);
    type.Field("dialogueCloseEvent", &DialogueSoundEmitter::dialogueCloseEvent);
    type.Field("mouthFollower", &DialogueSoundEmitter::mouthFollower);
    type.Field("LetterEventOverride", &DialogueSoundEmitter::LetterEventOverride);
    type.Field("fastSkips", &DialogueSoundEmitter::fastSkips);
    type.Field("fastLetterThreshold", &DialogueSoundEmitter::fastLetterThreshold);
    type.Field("LetterBlipped", &DialogueSoundEmitter::LetterBlipped);
    type.Method("PlayDialogueOpenEvent", &DialogueSoundEmitter::PlayDialogueOpenEvent);
    type.Method("PlayDialogueCloseEvent", &DialogueSoundEmitter::PlayDialogueCloseEvent);
    type.Method("PlayDialogueLetterEvent", &DialogueSoundEmitter::PlayDialogueLetterEvent);
}
} // namespace Velmora
