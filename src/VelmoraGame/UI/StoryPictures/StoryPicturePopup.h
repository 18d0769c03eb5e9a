#pragma once

#include "Common/UI/Popup.h"
#include "RilletTools/StateMachines/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class CanvasGroup;
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Game {

class StoryPicture;
class StoryPictureLibrary;
class StoryPicturePopup;
class StoryPictureState;

/// The popup's states: the entry plays the picture in, the idle state pans it, the exit fades it out and closes.
class StoryPictureStateMachine : public RilletTools::StateMachine<Ref<StoryPicturePopup>, StoryPictureState> {
protected:
    std::shared_ptr<StoryPictureState> DefaultState() override;
};

class StoryPictureState : public RilletTools::State<Ref<StoryPicturePopup>, StoryPictureState> {
public:
    virtual void OnCloseInput() {}
    virtual void Update() {}

protected:
    StoryPicturePopup& Popup() const;
};

/// Shows one story picture over everything until one of the close inputs is pressed:
///
///     const Ref<StoryPicturePopup> popup = Common::Popup::Spawn<StoryPicturePopup>();
///     popup->Show("sisters-at-the-ford");
///     co_await popup->WaitUntilClosed();
class StoryPicturePopup : public Common::Popup {
public:
    /// The seconds of the fade in and of the fade out.
    static constexpr float FadeTime = 0.5f;

    class EntryState;
    class IdleState;
    class ExitState;

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> pictureContainer;
    std::vector<InputAction*> closeInputs;
    /// A 2D value.
    InputAction* panInput = nullptr;
    /// Offset units a second at which the pan follows the stick.
    float panSpeed = 0.25f;
    const StoryPictureLibrary* library = nullptr;

    /// For an id the library lacks it logs, closes and throws MissingKeyError, showing nothing.
    void Show(std::string_view id);
    Ref<StoryPicture> Picture() const { return picture_; }
    /// What a close input does; a tap on the picture calls it.
    void RequestClose();
    const std::shared_ptr<StoryPictureState>& CurrentState() const { return stateMachine_.CurrentState(); }
    void ChangeState(std::shared_ptr<StoryPictureState> state) { stateMachine_.ChangeState(std::move(state)); }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;
    void OnClose() override;
    void OnCloseInput(const ActionContext& context);

    Ref<StoryPicture> picture_;
    StoryPictureStateMachine stateMachine_;
};

/// Fades the popup in, then plays every layer in together; close inputs wait.
class StoryPicturePopup::EntryState : public StoryPictureState {
protected:
    void Begin() override;
};

/// Follows the pan stick at `panSpeed` offset units a second; a close input leaves.
class StoryPicturePopup::IdleState : public StoryPictureState {
public:
    void OnCloseInput() override;
    void Update() override;

private:
    Vec2 panPos_{0, 0};
};

/// Fades the popup out and closes it.
class StoryPicturePopup::ExitState : public StoryPictureState {
protected:
    void Begin() override;
};

} // namespace Velmora::Game
