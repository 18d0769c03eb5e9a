/*
 * Runs a story picture from fade in to close through three states. Show instantiates the picture
 * and starts the state machine; the entry state reveals the layers, the idle state pans them, and
 * the exit state fades the popup and closes it. Close inputs are passed to the current state,
 * which decides whether they count.
 */
#include "VelmoraGame/UI/StoryPictures/StoryPicturePopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "RilletTools/Commands/Command.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicture.h"

namespace Velmora::Game {

using RilletTools::Command;
using RilletTools::CommandPtr;

namespace {

CommandPtr FadeCanvasGroup(const Ref<CanvasGroup>& group, float alpha, float duration) {
    // The tween is made when the command runs, not when it is built, so the fade can wait its turn
    // in a sequence. The group is checked at that moment too.
    return Command::FromTweenFunction([group, alpha, duration]() -> std::shared_ptr<Tween> {
        if (!group)
            return nullptr;
        return Tweens::Field(*group, "alpha", alpha, duration);
    });
}

} // namespace

std::shared_ptr<StoryPictureState> StoryPictureStateMachine::DefaultState() {
    return std::make_shared<StoryPicturePopup::EntryState>();
}

StoryPicturePopup& StoryPictureState::Popup() const {
    const Ref<StoryPicturePopup>& popup = Context();
    if (!popup)
        throw InvalidOperationError("The story picture popup is gone");
    return *popup;
}

void StoryPicturePopup::EntryState::Begin() {
    StoryPicturePopup& popup = Popup();
    if (popup.canvasGroup)
        popup.canvasGroup->alpha = 0;
    std::vector<CommandPtr> appearances;
    if (const Ref<StoryPicture> picture = popup.Picture())
        for (const Ref<StoryPictureObjectElement>& element : picture->Elements())
            appearances.push_back(Command::FromActionWithCallback(
                {element, [element](Callback<> done) { element->Appear(std::move(done)); }}));
    // Idle starts only after the slowest layer has called back, because its panning writes the
    // same offsets as the slide and would override it. With the 0.5 second fade and layers at
    // their default delay of 0 and time of 1, that is after about 1.5 seconds.
    Command::Sequence({FadeCanvasGroup(popup.canvasGroup, 1, FadeTime), Command::Parallel(std::move(appearances))})
        ->Run({this, [this] { ExitTo(std::make_shared<IdleState>()); }});
}

void StoryPicturePopup::IdleState::Update() {
    const StoryPicturePopup& popup = Popup();
    const Vec2 target = popup.panInput ? popup.panInput->ReadVector() : Vec2{0, 0};
    // Limits the speed of the pan, not its reach. At 0.25 units a second, going from 0 to 1 takes
    // four seconds, and a released stick drifts back likewise. The pan starts at zero, where
    // Appear leaves the layers, so nothing jumps.
    panPos_ = MoveTowards(panPos_, target, popup.panSpeed * Time::Delta());
    if (const Ref<StoryPicture> picture = popup.Picture())
        for (const Ref<StoryPictureObjectElement>& element : picture->Elements())
            if (element)
                element->SetOffset(panPos_);
}

// The entry and exit states keep the empty handler, so a press during either fade is dropped, not
// queued.
void StoryPicturePopup::IdleState::OnCloseInput() {
    ExitTo(std::make_shared<ExitState>());
}

void StoryPicturePopup::ExitState::Begin() {
    const Ref<StoryPicturePopup> popup = Context();
    FadeCanvasGroup(Popup().canvasGroup, 0, FadeTime)->Run({popup, [popup] { popup->Close(); }});
}

void StoryPicturePopup::Awake() {
    if (panInput)
        panInput->Enable();
    for (InputAction* action : closeInputs)
        if (action) {
            action->Enable();
            action->performed.Subscribe(this, &StoryPicturePopup::OnCloseInput);
        }
}

void StoryPicturePopup::Show(std::string_view id) {
    if (!library)
        throw MissingObjectError("{} has no story picture library", LogName());
    const StoryPicture* source = nullptr;
    try {
        source = &library->GetPicture(id);
    } catch (const MissingKeyError&) {
        // Without a picture no state would ever take a close input: leave rather than hold the player.
        Close();
        throw;
    }
    // The picture must exist before the state machine begins, since the entry state collects its
    // layers straight away. Without a container it is parented to the popup itself.
    picture_ = Instantiate(source, {.parent = pictureContainer ? pictureContainer : Ref<SceneObject>(GetObject())});
    stateMachine_.Begin(Ref<StoryPicturePopup>(this));
}

void StoryPicturePopup::Update() {
    // The local copy keeps the state alive if its own call replaces it as the current one;
    // RequestClose does the same for that reason.
    if (const std::shared_ptr<StoryPictureState> state = CurrentState())
        state->Update();
}

void StoryPicturePopup::OnCloseInput(const ActionContext& /*context*/) {
    RequestClose();
}

void StoryPicturePopup::RequestClose() {
    if (const std::shared_ptr<StoryPictureState> state = CurrentState())
        state->OnCloseInput();
}

void StoryPicturePopup::OnClose() {
    if (panInput)
        panInput->Disable();
    // Mirrors the subscriptions made in Awake, so a later press no longer calls this popup.
    for (InputAction* action : closeInputs)
        if (action)
            action->performed.Unsubscribe(this, &StoryPicturePopup::OnCloseInput);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::Popup;
using Game::StoryPicturePopup;

VELMORA_TYPE(StoryPicturePopup, Popup) {
    type.Field("canvasGroup", &StoryPicturePopup::canvasGroup);
    type.Field("pictureContainer", &StoryPicturePopup::pictureContainer);
    type.Field("closeInputs", &StoryPicturePopup::closeInputs);
    type.Field("panInput", &StoryPicturePopup::panInput);
    type.Field("panSpeed", &StoryPicturePopup::panSpeed);
    type.Field("library", &StoryPicturePopup::library);
    type.Method("RequestClose", &StoryPicturePopup::RequestClose);
}

} // namespace Velmora
