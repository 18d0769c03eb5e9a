/*
 * Plays one-shot sounds for a dialogue box at the speaker's mouth and thins out the letter blips
 * when text is typed fast. The box's ActiveCharacterChanged event drives RefreshCharacter(), which
 * stores the speaker's voice for LetterEvent() to choose from. PlayDialogueLetterEvent() is to be
 * called for each typed letter, silent ones included, because it measures the time between calls.
 */
#include "VelmoraGame/Audio/DialogueSoundEmitter.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

void DialogueSoundEmitter::Awake() {
    // Infinite elapsed time makes the first letter count as slow, so it blips.
    letterIntervalTimer_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    box_ = GetObject().GetComponentInParent<Common::DialogueBox>();
    if (box_)
        box_->ActiveCharacterChanged.Subscribe(this, &DialogueSoundEmitter::RefreshCharacter);
    // Picks up a speaker who was already active before the subscription.
    RefreshCharacter();
}

void DialogueSoundEmitter::OnDestroy() {
    if (box_)
        box_->ActiveCharacterChanged.UnsubscribeAll(this);
}

void DialogueSoundEmitter::RefreshCharacter() {
    const Ref<Common::DialogueCharacter> speaker = box_ ? box_->ActiveCharacter() : Ref<Common::DialogueCharacter>();
    // Overwritten on each change of speaker, so a value set by hand lasts only until the next one.
    // Without a speaker it is empty and the default event plays.
    LetterEventOverride = speaker ? speaker->voiceEventId : std::string();
}

const std::string& DialogueSoundEmitter::LetterEvent() const {
    return LetterEventOverride.empty() ? defaultLetterEvent : LetterEventOverride;
}

void DialogueSoundEmitter::PlayEvent(const std::string& eventPath) const {
    const Ref<SceneObject> mouth = mouthFollower ? mouthFollower->target : Ref<SceneObject>();
    // Without a follower or a target the sound plays at the world origin.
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
    // With fastSkips at 1, a slow letter followed by three fast ones gives blip, blip, silent,
    // blip: the slow one resets the index to 0, so the first fast one blips as well.
    if (letterIntervalTimer_.ElapsedSeconds() <= fastLetterThreshold) {
        if (letterIndex_ == 0)
            PlayLetter();
        // fastSkips must be 0 or more; at 0 each fast letter blips.
        letterIndex_ = (letterIndex_ + 1) % (fastSkips + 1);
    } else {
        letterIndex_ = 0;
        PlayLetter();
    }
    // Restarted for silent letters too, so the threshold is compared with the gap between letters,
    // not between blips.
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
