/*
 * Shows dialogue lines in a speech box that opens, types and reports back to the runner. RunLine
 * stores the runner's callback and starts a routine that either resizes the box or shuts it and
 * opens it over a speaker; both end in StartTyping. The typewriter's textShown event then moves
 * the state to Typed, and FinishCurrentLine, reached from a player request or the auto timer,
 * calls the callback. State, typewriter and preset are tracked variables whose handlers raise
 * events, move subscriptions and restyle the box, so Start has to run before the first line.
 */
#include "Common/Dialogue/DialogueBox.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Dialogue/DialogueOptionsPopup.h"
#include "Common/Dialogue/TimelineDialogue.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/Popup.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Common {

namespace {
/// The share of the full grow time that a change of `change` canvas units takes.
float GrowShare(float change, float referenceSize) {
    // With a reference of 180, a change of 90 gives 0.5 and one of 360 is capped at 1. A zero
    // reference gives a zero duration instead of a division by zero.
    return referenceSize == 0 ? 0.0f : std::min(1.0f, change / referenceSize);
}
} // namespace

// Set-up.

void DialogueBox::Awake() {
    rectTransf = GetObject().GetComponent<RectTransform>();
    sizeFitter = GetObject().GetComponent<ContentSizeFitter>();
    flipper = GetObject().GetComponent<TextBoxFlipper>();
}

void DialogueBox::Start() {
    state = Basics::TrackedVariable<State>(State::Closed, {this, &DialogueBox::OnStateChanged});
    for (const Ref<Typewriter>& typewriter : {charTypewriter, wordTypewriter}) {
        if (!typewriter)
            continue;
        typewriter->GetObject().SetActive(true);
        typewriter->SetText({});
    }
    // Starting from an empty value makes the next assignment a change, so TypewriterChanged
    // activates the typewriter and subscribes to it. The preset below is set in two steps for the
    // same reason.
    typewriterVar = Basics::TrackedVariable<Ref<Typewriter>>({}, {this, &DialogueBox::TypewriterChanged});
    typewriterVar = charTypewriter;
    dialogueBoxPreset =
        Basics::TrackedVariable<const DialogueBoxPreset*>(nullptr, {this, &DialogueBox::BoxPresetChanged});
    dialogueBoxPreset = defaultPreset;
    // The pin's place is folded into the follow offset: a pin at x 10 with a height of 16 changes
    // it by (-10, 16). The change is added to the offset, so running this twice would shift the
    // box twice.
    if (pin && follow)
        follow->offset += Vec2(-pin->anchoredPosition.x, pin->sizeDelta.y);
    // The box starts with no height, to match its Closed state; the show tween sets the scale back
    // to 1.
    const Vec3 scale = GetObject().LocalScale();
    GetObject().SetLocalScale(Vec3(scale.x, 0, scale.z));
}

void DialogueBox::OnDestroy() {
    for (const Ref<Typewriter>& typewriter : {charTypewriter, wordTypewriter})
        if (typewriter) {
            typewriter->textShown.UnsubscribeAll(this);
            typewriter->textDisappeared.UnsubscribeAll(this);
        }
}

// Lines from the runner.

bool DialogueBox::IsValidName(const std::string& name) {
    // "Old Man" and "<b>" both fail this test, and RunLine then types line.text.text as it stands.
    return !name.empty() && name.find(' ') == std::string::npos && name.find('<') == std::string::npos;
}

// Picks the speaker and starts the routine that shows the line. A valid name looks its character
// up again, so a named line shuts and reopens the box even when the speaker stays the same. A
// nameless line just resizes an open box, unless ScheduleCharacter has set someone. On a closed
// box it goes to the last active character, then to FallbackSpeaker.
void DialogueBox::RunLine(const DialogueLine& line, Callback<> onDialogueLineFinished) {
    callback = std::move(onDialogueLineFinished);
    const std::string name = line.CharacterName();
    const bool validName = IsValidName(name);
    const std::string text = validName ? line.TextWithoutCharacterName() : line.text.text;
    // Emptiness is judged without the name, even when the name was rejected and text is the raw
    // line. StartTyping reads this flag later, once the box has its size.
    lineIsEmpty_ = line.TextWithoutCharacterName().empty();
    if (validName)
        scheduledChar = DialogueManager::Instance()->GetCharacter(name);
    else if (state == State::Closed && !scheduledChar)
        scheduledChar = activeCharacter_ ? activeCharacter_ : FallbackSpeaker();
    // A routine left over from the previous line would otherwise go on and type its text into this
    // one.
    sequence_.Stop();
    // An empty text leaves scheduledChar in place for a later line. Using it empties it through
    // std::exchange, so one scheduling opens the box once.
    if (text.empty() || !scheduledChar)
        sequence_ = StartRoutine(RunResize(text));
    else
        sequence_ = StartRoutine(SwitchBoxToCharacter(std::exchange(scheduledChar, {}), text));
}

// Tests that the character exists before asking for it. An empty result sends RunLine down the
// resize path, with no speaker to open over.
Ref<DialogueCharacter> DialogueBox::FallbackSpeaker() const {
    const Ref<DialogueManager> manager = DialogueManager::Instance();
    if (fallbackCharId.empty() || !manager->DialogueObjectExists(fallbackCharId))
        return {};
    return manager->GetCharacter(fallbackCharId);
}

// The callback passed here is not used: the one that RunLine stored is what FinishCurrentLine
// calls.
void DialogueBox::InterruptLine(const DialogueLine&, Callback<>) {
    if (const Ref<Typewriter> typewriter = typewriterVar.Value())
        typewriter->Skip();
}

// The callback is stored before the typewriter starts, as the textDisappeared event that leads to
// it could come within that call. With no typewriter there is nothing to wait for, and it is
// called at once.
void DialogueBox::DismissLine(Callback<> onDismissalComplete) {
    dismissalCallback = std::move(onDismissalComplete);
    if (const Ref<Typewriter> typewriter = typewriterVar.Value())
        typewriter->StartDisappearing();
    else
        OnTextDisappeared();
}

void DialogueBox::OnTextDisappeared() {
    // Emptying the member before the call lets the callback store a new dismissal without having
    // it wiped, and keeps a second event from calling the old one again.
    std::exchange(dismissalCallback, {})();
}

void DialogueBox::RunOptions(const std::vector<DialogueOption>& options, Callback<int> onOptionSelected) {
    // The line before the options has been dismissed: an open box would stand empty over them. The next line opens
    // it again, over its speaker or over the last one.
    Hide(false);
    optionsPopup_ = Popup::Spawn<DialogueOptionsPopup>(true);
    optionsPopup_->RunOptions(options, {this, [onOptionSelected](int index) { onOptionSelected(index); }});
}

void DialogueBox::DialogueComplete() {
    // With the mode at None, player requests are ignored until a chat or a timeline sets it again.
    mode = Mode::None;
    AbandonLine();
    Hide(false);
}

void DialogueBox::AbandonLine() {
    // A dialogue that completes has seen its last line out and its choice answered; one that was stopped leaves them
    // half done, and nothing of them may go on to type into a closed box or wait for an answer nobody hears.
    sequence_.Stop();
    // Both callbacks are dropped without being called, so the runner hears neither that the line
    // finished nor that it was dismissed.
    callback = {};
    dismissalCallback = {};
    scheduledChar = {};
    const Ref<Typewriter> typewriter = typewriterVar.Value();
    // Text cut off halfway does not run its normal course to OnFinishedTyping, so the speaker is
    // told here to stop talking.
    if (typewriter && (typewriter->IsTyping() || typewriter->IsDisappearing())) {
        if (activeCharacter_)
            activeCharacter_->OnTalkingFinished();
        typewriter->SetText({});
    }
    if (optionsPopup_)
        optionsPopup_->Close();
    optionsPopup_ = {};
}

// Typing.

void DialogueBox::StartTyping(const std::string& text) {
    // An empty line counts as finished without any typing, so the runner goes on without waiting
    // for the player.
    if (lineIsEmpty_) {
        FinishCurrentLine();
        return;
    }
    typewriterVar.Value()->SetText(text);
    if (activeCharacter_)
        activeCharacter_->OnTalkingStart();
    StartText();
}

void DialogueBox::StartText() {
    // The state changes before the typewriter starts. If the whole text were shown at once,
    // OnFinishedTyping would set Typed within StartTyping, and a later assignment here would put
    // it back to Typing.
    state = State::Typing;
    UpdateCharLabel();
    onStartedTyping.Invoke();
    typewriterVar.Value()->StartTyping();
}

void DialogueBox::OnFinishedTyping() {
    state = State::Typed;
    if (activeCharacter_)
        activeCharacter_->OnTalkingFinished();
    // Auto text counts from this moment, so long lines get the same reading time after typing as
    // short ones.
    typedTime = RilletTools::Timer::CreateAndStart();
    onFinishedTyping.Invoke();
    if (mode == Mode::Timeline && timelineDialogue)
        timelineDialogue->OnTextFullyShown(timelineUsesPrompt);
}

// Ends the line in an order that lets the callback start the next one. The timer, the lock, the
// stored callback and the state are all settled first, because finished() may lead straight into
// RunLine, and clearing them afterwards would wipe what the new line had set.
void DialogueBox::FinishCurrentLine() {
    autoTime.reset();
    inputLocked = false;
    Callback<> finished = std::exchange(callback, {});
    // A closed box stays Closed. Marked Idle, it would look open to the next line, which would
    // then play a close on a box already shut.
    if (state != State::Closed)
        state = State::Idle;
    finished();
}

void DialogueBox::Update() {
    // With an auto time of 2 the line ends in the first update at least 2 seconds after typing
    // did. The Typed test is needed because typedTime still runs from the previous line while a
    // new one is typing.
    if (autoTime && state == State::Typed && typedTime.ElapsedSeconds() >= *autoTime)
        FinishCurrentLine();
}

// Turns a press into the step that fits the mode and state. In a chat, a press while typing asks
// the runner to interrupt, and InterruptLine is where the typewriter is skipped; a press on a
// typed line finishes it. Auto text blocks both through inputLocked, and a paused game blocks
// everything.
void DialogueBox::UserRequestedViewAdvancement() {
    if (PauseController::Instance()->IsPaused())
        return;
    switch (mode) {
    case Mode::Chat:
        if (inputLocked)
            return;
        switch (state.Value()) {
        case State::Idle:
        case State::Closed:
        case State::Options:
            return;
        case State::Typing:
            DialogueManager::Instance()->Runner()->RequestInterrupt();
            return;
        case State::Typed:
            FinishCurrentLine();
            return;
        }
        // Each named state returns above, so this is reached only when state holds a value outside
        // the enum.
        throw InvalidOperationError("the box is in no known state");
    case Mode::Timeline:
        // The box is hidden instantly, so its close is already completed when the cutscene hears
        // that the line is gone.
        if (state == State::Typed && timelineUsesPrompt && timelineDialogue) {
            Hide(true);
            timelineDialogue->OnLineDimissed();
        }
        return;
    case Mode::None:
        return;
    }
    throw InvalidOperationError("the box is in no known mode");
}

// The time and the lock belong together: FinishCurrentLine and Hide both clear them, so neither
// carries over to the line after.
void DialogueBox::StartAutoTextTimer(float time, bool) {
    autoTime = time;
    inputLocked = true;
}

void DialogueBox::SetToWriteByChar() {
    typewriterVar = charTypewriter;
}

void DialogueBox::SetToWriteByWord() {
    typewriterVar = wordTypewriter;
}

void DialogueBox::ClearText() {
    if (const Ref<Typewriter> typewriter = typewriterVar.Value())
        typewriter->SetText({});
}

void DialogueBox::OnTimelineDialogue(std::shared_ptr<TimelineDialogue> cutscene) {
    mode = Mode::Timeline;
    timelineDialogue = std::move(cutscene);
}

// An end notice from a cutscene that has since been replaced is ignored; otherwise it would close
// the box on its successor. The mode is left as it is.
void DialogueBox::OnTimelineOver(const TimelineDialogue& td) {
    if (timelineDialogue.get() != &td)
        return;
    timelineDialogue.reset();
    Hide(false);
}

// Opening, resizing and closing.

void DialogueBox::SetActiveCharacter(Ref<DialogueCharacter> character) {
    if (activeCharacter_ == character)
        return;
    activeCharacter_ = std::move(character);
    ActiveCharacterChanged.Invoke();
}

// Shuts the box, moves and restyles it while it is out of sight, then opens it and types. A box
// that is already Closed may still be shrinking, so that tween is waited for too. The state stays
// Closed during the opening until StartText sets Typing, which is why a press in between has no
// effect.
Routine DialogueBox::SwitchBoxToCharacter(Ref<DialogueCharacter> target, std::string text) {
    SetActiveCharacter(target);
    if (state == State::Closed) {
        const std::shared_ptr<Tween> closing = openCloseTween;
        if (closing && closing->IsActive())
            co_await Tweens::Finished(closing);
    } else {
        Hide(false);
        const std::shared_ptr<Tween> closing = openCloseTween;
        co_await Tweens::Finished(closing);
    }
    SetLabelShown(false);
    RefreshPreset(target);
    if (follow)
        follow->target = target ? target->Mouth() : Ref<SceneObject>();
    // The text goes in before the show tween is built, because the tween's end size is measured
    // from it.
    typewriterVar.Value()->SetText(text);
    co_await NextFrame();
    co_await PlayShowTween();
    UpdateCharLabel();
    StartTyping(text);
}

Routine DialogueBox::RunResize(std::string text) {
    const Vec2 start = innerBoxRect->sizeDelta;
    onResizeStart.Invoke();
    SetLabelShown(false);
    typewriterVar.Value()->SetText(text);
    co_await NextFrame();
    const Vec2 measured = MeasureInnerBox();
    // MeasureInnerBox puts back the size it found after the frame's wait, which may no longer be
    // the starting one. This makes the tween grow from the size the box had before the new text.
    innerBoxRect->SetSizeDelta(start);
    // With the default settings, going from a width of 100 to 190 is 90 of 180 units, so the tween
    // takes half of 0.5 seconds, or 0.25.
    const Vec2 end(std::max(minTextWidth, measured.x), measured.y);
    // Only the width counts: a box that only grows taller does so at once.
    const float duration = GrowShare(std::abs(end.x - start.x), scaleInRefSize) * scaleInTime;
    const std::shared_ptr<Tween> grow = SizeTween(end, duration);
    co_await Tweens::Finished(grow);
    // Sets the exact end size whatever the last tween step left, also when the duration was zero.
    innerBoxRect->SetSizeDelta(end);
    StartTyping(text);
}

// Not the close tween: an instant hide of a closed box completes only that one.
Routine DialogueBox::PlayShowTween() {
    const std::shared_ptr<Tween> showing = BuildShowTween();
    co_await Tweens::Finished(showing);
}

// The text is measured now, while scale, anchors and mask change only when the sequence reaches
// its callbacks. Building it without playing it therefore leaves the box as it looks.
std::shared_ptr<Tween> DialogueBox::BuildShowTween() {
    const Vec2 measured = MeasureInnerBox();
    const Vec2 end(std::max(minTextWidth, measured.x), measured.y);
    const Vec2 start(scaleInWidth, scaleInHeight);
    const std::shared_ptr<TweenSequence> sequence = Tweens::NewSequence(this);
    sequence->AppendCallback({this, [this] { onShowDialogueBox.Invoke(); }});
    sequence->AppendCallback({this, [this, start] {
                                  const Vec3 scale = GetObject().LocalScale();
                                  // The close tween left x and y at 0, so the scale is restored
                                  // before the follower refreshes and the anchors are set. The
                                  // small start size and empty mask then hide the jump back to
                                  // full scale.
                                  GetObject().SetLocalScale(Vec3(1, 1, scale.z));
                                  if (follow)
                                      follow->Refresh(false);
                                  innerBoxRect->SetSizeDelta(start);
                                  RefreshAnchors();
                                  if (mask)
                                      mask->fillAmount = 0;
                              }});
    if (mask) {
        const Ref<UiImage> image = mask;
        sequence->Append(Tweens::To<float>(
            *mask, [image] { return image->fillAmount; },
            [image](const float& amount) {
                image->fillAmount = amount;
                image->MarkLayoutDirty();
            },
            1.0f, maskInTime));
    }
    // Opening counts both directions, unlike RunResize. From (20, 20) to (128, 164) the change is
    // (108, 144), which is 180 long, so the default reference gives the full scaleInTime.
    sequence->Append(SizeTween(end, GrowShare(glm::length(end - start), scaleInRefSize) * scaleInTime));
    sequence->AppendCallback({this, [this, end] { innerBoxRect->SetSizeDelta(end); }});
    return sequence;
}

std::shared_ptr<Tween> DialogueBox::SizeTween(Vec2 end, float duration) {
    const Ref<RectTransform> inner = innerBoxRect;
    return Tweens::To<Vec2>(
        *innerBoxRect, [inner] { return inner->sizeDelta; }, [inner](const Vec2& size) { inner->SetSizeDelta(size); },
        end, duration);
}

// Finds the width first, since the height of wrapped text depends on it. The rect takes that width
// for a moment, the layout is rebuilt at once, the height is read and the old size is put back, so
// callers can still animate from it.
Vec2 DialogueBox::MeasureInnerBox() {
    Text& text = typewriterVar.Value()->Target();
    const Padding padding = textLayoutGroup ? textLayoutGroup->padding : Padding{};
    const float across = padding.left + padding.right;
    const float natural = text.SizesOn(Axis::Horizontal).preferred + across;
    // With limits of 100 and 240, a natural width of 60 becomes 100, 180 stays, and 400 becomes
    // 240 and wraps. The inner std::max keeps the upper limit from falling below the lower one,
    // which std::clamp does not allow.
    const float width = std::clamp(natural, minTextWidth, std::max(minTextWidth, maxTextWidth));
    const Vec2 before = innerBoxRect->sizeDelta;
    innerBoxRect->SetSizeDelta({width, before.y});
    RectTransform::RebuildNow(*innerBoxRect);
    const float height = text.SizesOn(Axis::Vertical).preferred + padding.top + padding.bottom;
    innerBoxRect->SetSizeDelta(before);
    return {width, height};
}

// Anchors and pivot share one x, and the offset from it is zeroed, so a width change keeps that
// edge in place: 0 grows to the right, 1 to the left and 0.5 both ways. The vertical values are
// kept.
void DialogueBox::RefreshAnchors() {
    const float x = GetAnchorPoint();
    innerBoxRect->SetAnchors({x, innerBoxRect->anchorMin.y}, {x, innerBoxRect->anchorMax.y});
    innerBoxRect->SetPivot({x, innerBoxRect->pivot.y});
    innerBoxRect->SetAnchoredPosition({0, innerBoxRect->anchoredPosition.y});
}

float DialogueBox::GetAnchorPoint() const {
    // A box without a layout group is treated as left aligned and gets 0.
    const TextAnchor alignment = layoutGroup ? layoutGroup->childAlignment : TextAnchor::UpperLeft;
    switch (alignment) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1;
    }
    throw OutOfRangeError("layoutGroupChildAlignment {} is out of range", static_cast<int>(alignment));
}

// Marks the box Closed when the shrinking starts, not when it ends, so code that needs it out of
// sight must also look at openCloseTween. On a box already Closed no new tween is made; instant
// then just completes one still running.
void DialogueBox::Hide(bool instant) {
    if (state == State::Closed) {
        if (instant && openCloseTween && openCloseTween->IsActive())
            openCloseTween->Complete();
        return;
    }
    state = State::Closed;
    autoTime.reset();
    inputLocked = false;
    openCloseTween = BuildCloseSequence();
    if (instant)
        openCloseTween->Complete();
}

std::shared_ptr<Tween> DialogueBox::BuildCloseSequence() {
    const std::shared_ptr<TweenSequence> sequence = Tweens::NewSequence(this);
    sequence->AppendCallback({this, [this] { SetLabelShown(false); }});
    sequence->AppendCallback({this, [this] { onHideDialogueBox.Invoke(); }});
    // Only x and y shrink; z keeps the value it has when the sequence is built.
    sequence->Append(Tweens::Scale(GetObject(), Vec3(0, 0, GetObject().LocalScale().z), shrinkTime));
    return sequence;
}

// The label, the look and the typewriters.

void DialogueBox::SetLabelShown(bool shown) {
    if (characterLabelGroup)
        characterLabelGroup->GetObject().SetActive(shown);
}

void DialogueBox::UpdateCharLabel() {
    const std::string name = activeCharacter_ ? activeCharacter_->DisplayName() : std::string();
    // A name of nothing but white space hides the label just as an empty one does. The cast is
    // needed because std::isspace is undefined for negative char values, which bytes of non-ASCII
    // names can be.
    const bool shown = std::ranges::any_of(name, [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    SetLabelShown(shown);
    if (characterLabel)
        characterLabel->SetText(name);
}

void DialogueBox::RefreshPreset(Ref<DialogueCharacter> target) {
    // Falling back to the default keeps a speaker without a preset from inheriting the look of the
    // one before.
    dialogueBoxPreset = target && target->boxPreset ? target->boxPreset : defaultPreset;
}

void DialogueBox::BoxPresetChanged(const DialogueBoxPreset*, const DialogueBoxPreset* preset) {
    // A null preset leaves the present look alone.
    if (!preset)
        return;
    if (boxImg)
        boxImg->SetSprite(preset->boxSprite);
    if (pin)
        pin->GetObject().SetActive(preset->showPin);
    if (flipper)
        flipper->UpdateCentered(preset->centerBox);
    if (textLayoutGroup) {
        textLayoutGroup->childAlignment = preset->textLayoutAlignment;
        textLayoutGroup->MarkLayoutDirty();
    }
    // Both typewriters are aligned, not just the active one, so switching between them in
    // mid-dialogue keeps the look.
    for (const Ref<Typewriter>& typewriter : {charTypewriter, wordTypewriter})
        if (typewriter)
            typewriter->Target().SetAlignment(preset->textLayoutAlignment);
}

// Moves the subscriptions so that the box listens to the active typewriter alone. The old one is
// cut off before TakeOver, and the new one is subscribed after it, so events raised during the
// handover do not finish or dismiss the line.
void DialogueBox::TypewriterChanged(Ref<Typewriter> previous, Ref<Typewriter> typewriter) {
    if (previous) {
        previous->GetObject().SetActive(false);
        previous->textShown.UnsubscribeAll(this);
        previous->textDisappeared.UnsubscribeAll(this);
        if (typewriter)
            typewriter->TakeOver(*previous);
    }
    if (!typewriter)
        return;
    typewriter->GetObject().SetActive(true);
    typewriter->textShown.Subscribe(this, &DialogueBox::OnFinishedTyping);
    typewriter->textDisappeared.Subscribe(this, &DialogueBox::OnTextDisappeared);
}

void DialogueBox::OnStateChanged(State, State current) {
    StateChanged.Invoke(current);
}

// Decorations.

void DialogueBoxDecoration::Awake() {
    owner = GetObject().GetComponentInParent<DialogueBox>();
    if (!owner)
        return;
    owner->StateChanged.Subscribe(this, &DialogueBoxDecoration::OnBoxStateChanged);
    // No state event has arrived yet, so the first visibility is worked out as for Idle.
    OnBoxStateChanged(DialogueBox::State::Idle);
}

void DialogueBoxDecoration::OnDestroy() {
    if (owner)
        owner->StateChanged.UnsubscribeAll(this);
}

void DialogueBoxDecoration::OnBoxStateChanged(DialogueBox::State state) {
    // An empty enabledStates list hides the decoration in all states. Hiding it does not drop the
    // subscription; OnDestroy does.
    GetObject().SetActive(std::ranges::find(enabledStates, state) != enabledStates.end());
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueBox;
using Common::DialogueBoxDecoration;
using Common::DialogueBoxPreset;

VELMORA_TYPE(DialogueBoxPreset, Asset) {
    type.Field("boxSprite", &DialogueBoxPreset::boxSprite);
    type.Field("showPin", &DialogueBoxPreset::showPin);
    type.Field("centerBox", &DialogueBoxPreset::centerBox);
    type.Field("textLayoutAlignment", &DialogueBoxPreset::textLayoutAlignment);
}

VELMORA_TYPE(DialogueBox, MonoBehaviour) {
    type.Field("follow", &DialogueBox::follow);
    type.Field("minTextWidth", &DialogueBox::minTextWidth);
    type.Field("maxTextWidth", &DialogueBox::maxTextWidth);
    type.Field("fallbackCharId", &DialogueBox::fallbackCharId);
    type.Field("mask", &DialogueBox::mask);
    type.Field("boxImg", &DialogueBox::boxImg);
    type.Field("characterLabelGroup", &DialogueBox::characterLabelGroup);
    type.Field("characterLabel", &DialogueBox::characterLabel);
    type.Field("innerBoxRect", &DialogueBox::innerBoxRect);
    type.Field("textLayoutGroup", &DialogueBox::textLayoutGroup);
    type.Field("layoutGroup", &DialogueBox::layoutGroup);
    type.Field("pin", &DialogueBox::pin);
    type.Field("defaultPreset", &DialogueBox::defaultPreset);
    type.Field("charTypewriter", &DialogueBox::charTypewriter);
    type.Field("wordTypewriter", &DialogueBox::wordTypewriter);
    type.Field("onShowDialogueBox", &DialogueBox::onShowDialogueBox);
    type.Field("onStartedTyping", &DialogueBox::onStartedTyping);
    type.Field("onFinishedTyping", &DialogueBox::onFinishedTyping);
    type.Field("onHideDialogueBox", &DialogueBox::onHideDialogueBox);
    type.Field("onResizeStart", &DialogueBox::onResizeStart);
    type.Field("shrinkTime", &DialogueBox::shrinkTime);
    type.Field("maskInTime", &DialogueBox::maskInTime);
    type.Field("scaleInTime", &DialogueBox::scaleInTime);
    type.Field("scaleInWidth", &DialogueBox::scaleInWidth);
    type.Field("scaleInHeight", &DialogueBox::scaleInHeight);
    type.Field("scaleInRefSize", &DialogueBox::scaleInRefSize);
    // A member pointer does not carry the default argument, so a call made through it has to
    // supply instant.
    type.Method("Hide", &DialogueBox::Hide);
}

VELMORA_TYPE(DialogueBoxDecoration, MonoBehaviour) {
    type.Field("enabledStates", &DialogueBoxDecoration::enabledStates);
}
} // namespace Velmora
