#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>

namespace Velmora::Common {
class DialogueBox;
class UIFollowObject;
} // namespace Velmora::Common

namespace Velmora::Game {

/// The dialogue box's blips: opening, closing and one per letter, heard from the speaker's mouth. Letters typed
/// faster than `fastLetterThreshold` apart blip only every (`fastSkips` + 1)th time; a slower one always blips.
class DialogueSoundEmitter : public MonoBehaviour {
public:
    std::string defaultLetterEvent = "event:/Dialogue/Letter";
    std::string dialogueOpenEvent = "event:/Dialogue/Open";
    std::string dialogueCloseEvent = "event:/Dialogue/Close";
    /// Its target is the speaker's mouth.
    Ref<Common::UIFollowObject> mouthFollower;
    /// The speaking character's voice; the default letter event when empty.
    std::string LetterEventOverride;
    int fastSkips = 1;
    /// Seconds.
    float fastLetterThreshold = 0.1f;
    /// Each letter that blipped, for mouths and other effects that move with the voice.
    Event<> LetterBlipped;

    const std::string& LetterEvent() const;
    void PlayDialogueOpenEvent();
    void PlayDialogueCloseEvent();
    void PlayDialogueLetterEvent();
    void RefreshCharacter();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void PlayEvent(const std::string& eventPath) const;
    void PlayLetter();

    /// The box among its parents, whose speaker it voices.
    Ref<Common::DialogueBox> box_;
    Common::Stopwatch letterIntervalTimer_;
    int letterIndex_ = 0;
};

} // namespace Velmora::Game
