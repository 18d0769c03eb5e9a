#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/UI/Layout.h"
#include "RilletTools/Common/Timer.h"

#include <memory>
#include <optional>

namespace Velmora {
class ContentSizeFitter;
class InputAction;
class RectTransform;
class Sprite;
class Text;
class Tween;
class Typewriter;
class UiImage;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
} // namespace Velmora

namespace Velmora::Common {

class DialogueCharacter;
class DialogueOptionsPopup;
class TextBoxFlipper;
class TimelineDialogue;
class UIFollowObject;

/// The look of a speaker's box.
class DialogueBoxPreset : public Asset {
public:
    Sprite* boxSprite = nullptr;
    bool showPin = true;
    /// Centred over the speaker rather than opening towards the middle of the screen.
    bool centerBox = false;
    TextAnchor textLayoutAlignment = TextAnchor::UpperCenter;
};

/// The one line view of the dialogue runner: a speech box on the dialogue canvas over the speaker's mouth, which grows
/// and shrinks with its text, closes and reopens over each new speaker, types by character or by word, and advances
/// when the player asks or, under auto text, by itself. In cutscenes it works with the timeline dialogue.
class DialogueBox : public MonoBehaviour, public DialogueView {
public:
    enum class State { Idle = 0, Typing = 1, Typed = 2, Closed = 3, Options = 4 };
    enum class Mode { Chat = 0, Timeline = 1, None = 2 };

    Event<State> StateChanged;
    Event<> ActiveCharacterChanged;

    Ref<UIFollowObject> follow;
    float minTextWidth = 100;
    Ref<UiImage> mask;
    Ref<UiImage> boxImg;
    Ref<RectTransform> characterLabelGroup;
    Ref<Text> characterLabel;
    Ref<RectTransform> innerBoxRect;
    Ref<VerticalLayoutGroup> textLayoutGroup;
    Ref<HorizontalLayoutGroup> layoutGroup;
    Ref<RectTransform> pin;
    const DialogueBoxPreset* defaultPreset = nullptr;
    Ref<Typewriter> charTypewriter;
    Ref<Typewriter> wordTypewriter;
    Event<> onShowDialogueBox;
    Event<> onStartedTyping;
    Event<> onFinishedTyping;
    Event<> onHideDialogueBox;
    Event<> onResizeStart;
    float shrinkTime = 0.5f;
    float maskInTime = 0.5f;
    float scaleInTime = 0.5f;
    float scaleInWidth = 20;
    float scaleInHeight = 20;
    /// A size change of this many canvas units takes the whole scaleInTime; smaller ones take proportionally less.
    float scaleInRefSize = 180;
    /// The widest the inner box grows before its text wraps.
    float maxTextWidth = 240;
    /// Who a nameless first line opens over when there is no living last speaker.
    std::string fallbackCharId = "Kirsa";
    /// The inputs that advance a line, given by the service; the box itself does not read them.
    std::vector<InputAction*> nextCommandInputs;

    // What the runner calls.
    void RunLine(const DialogueLine& line, Callback<> onDialogueLineFinished) override;
    void InterruptLine(const DialogueLine& line, Callback<> onDialogueLineFinished) override;
    void DismissLine(Callback<> onDismissalComplete) override;
    void RunOptions(const std::vector<DialogueOption>& options, Callback<int> onOptionSelected) override;
    void DialogueComplete() override;
    /// The player asks for the rest of the line, or for the next one.
    void UserRequestedViewAdvancement();

    // What the service, the commands and the timeline dialogue call.
    void Hide(bool instant = false);
    /// The next fully typed line finishes `time` seconds later by itself, and the player cannot advance it.
    void StartAutoTextTimer(float time, bool fixedTime = true);
    void SetToWriteByChar();
    void SetToWriteByWord();
    void FinishCurrentLine();
    /// The next line that names no speaker opens the box over this character.
    void ScheduleCharacter(Ref<DialogueCharacter> character) { scheduledChar = std::move(character); }
    void OnTimelineDialogue(std::shared_ptr<TimelineDialogue> cutscene);
    void SetToChatMode() { mode = Mode::Chat; }
    void SetTimelineUsesPrompt(bool value) { timelineUsesPrompt = value; }
    void ClearText();
    void OnTimelineOver(const TimelineDialogue& td);

    Ref<DialogueCharacter> ActiveCharacter() const { return activeCharacter_; }
    State CurrentState() const { return state; }
    Mode CurrentMode() const { return mode; }
    Ref<Typewriter> ActiveTypewriter() const { return typewriterVar; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static bool IsValidName(const std::string& name);
    void SetActiveCharacter(Ref<DialogueCharacter> character);
    /// Stops what a line or a choice still has going when its dialogue ends.
    void AbandonLine();
    void StartTyping(const std::string& text);
    void StartText();
    void OnFinishedTyping();
    void OnTextDisappeared();
    Routine SwitchBoxToCharacter(Ref<DialogueCharacter> target, std::string text);
    Routine RunResize(std::string text);
    Routine PlayShowTween();
    /// The box opening over the measured text: it takes its side, the mask reveals it, the inner box grows.
    std::shared_ptr<Tween> BuildShowTween();
    /// The name label goes, the box says it hides, then shrinks to nothing.
    std::shared_ptr<Tween> BuildCloseSequence();
    void RefreshAnchors();
    float GetAnchorPoint() const;
    void UpdateCharLabel();
    void RefreshPreset(Ref<DialogueCharacter> target);
    void BoxPresetChanged(const DialogueBoxPreset* previous, const DialogueBoxPreset* preset);
    void TypewriterChanged(Ref<Typewriter> previous, Ref<Typewriter> typewriter);
    void OnStateChanged(State previous, State current);
    Vec2 MeasureInnerBox();
    Ref<DialogueCharacter> FallbackSpeaker() const;
    void SetLabelShown(bool shown);
    std::shared_ptr<Tween> SizeTween(Vec2 end, float duration);

    Ref<RectTransform> rectTransf;
    Ref<ContentSizeFitter> sizeFitter;
    Ref<TextBoxFlipper> flipper;
    Ref<DialogueCharacter> activeCharacter_;
    Basics::TrackedVariable<Ref<Typewriter>> typewriterVar;
    Basics::TrackedVariable<State> state{State::Closed};
    Callback<> callback;
    std::shared_ptr<Tween> openCloseTween;
    Mode mode = Mode::None;
    std::shared_ptr<TimelineDialogue> timelineDialogue;
    bool timelineUsesPrompt = false;
    std::optional<float> autoTime;
    bool inputLocked = false;
    RilletTools::Timer typedTime;
    Callback<> dismissalCallback;
    Ref<DialogueCharacter> scheduledChar;
    Ref<DialogueOptionsPopup> optionsPopup_;
    Basics::TrackedVariable<const DialogueBoxPreset*> dialogueBoxPreset;
    RoutineHandle sequence_;
    bool lineIsEmpty_ = false;
};
VELMORA_ENUM(DialogueBox::State, Idle, Typing, Typed, Closed, Options);
VELMORA_ENUM(DialogueBox::Mode, Chat, Timeline, None);

/// A part of the box shown only in some of its states.
class DialogueBoxDecoration : public MonoBehaviour {
public:
    std::vector<DialogueBox::State> enabledStates;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnBoxStateChanged(DialogueBox::State state);

    Ref<DialogueBox> owner;
};

} // namespace Velmora::Common
