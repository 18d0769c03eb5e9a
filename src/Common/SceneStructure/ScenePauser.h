#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/Popup.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputAction.h"
#include "RilletTools/Common/Timer.h"

namespace Velmora::Common {

class PausePopup;

/// Turns a pause button into a pause request and opens the matching popup; closing the popup, however that happens,
/// ends the request. Toggling looks at the controller's count, not at this pauser: while anything else holds a pause
/// a press goes to the unpause side, finds no popup of its type and does nothing.
///
/// Presses within `safetyDelay` of the pauser being enabled are ignored, and so are presses that would open a popup
/// while pausing is disabled. When it is destroyed it lets go of the request it holds and closes its popup, so that
/// the next scene never freezes under a menu it cannot close.
class ScenePauserBase : public SceneComponent {
public:
    static constexpr float safetyDelay = 0.1f;

    Event<> OnPause;
    Event<> OnUnpause;

    bool HoldsPause() const { return pauseUp; }
    Ref<Popup> OpenPopup() const { return popup; }
    void Unpause();
    /// Lets the next press through at once.
    void ResetSafetyTimer();

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("OnPause", &ScenePauserBase::OnPause);
        type.Field("OnUnpause", &ScenePauserBase::OnUnpause);
    }

protected:
    void OnAwake() override {}
    virtual void StopListening() = 0;
    virtual void StartListening() = 0;

    template <class T>
    void Pause() {
        if (pauseUp)
            return;
        pauseUp = true;
        controller->AddPause();
        OnPause.Invoke();
        try {
            popup = Popup::Spawn<T>(true);
        } catch (...) {
            // Without a popup nothing could ever close the pause.
            Unpause();
            throw;
        }
        popup->Closed.Subscribe(this, &ScenePauserBase::Unpause);
    }

    /// A press while pausing is held off (a scene change, a fade to black) opens nothing: the game would not pause
    /// under the menu, and what the menu offers could start a second scene change over the first.
    template <class T>
    void Toggle() {
        if (controller && controller->HasPauseRequest())
            TriggerUnpause<T>();
        else if (!controller || controller->IsPauseEnabled())
            TriggerPause<T>();
    }

    template <class T>
    void TriggerPause() {
        if (!MayAct())
            return;
        if (controller->HasPauseRequest()) {
            Log::Warning("Triggering Pause When Already Paused. Ignored");
            return;
        }
        Pause<T>();
    }

    template <class T>
    void TriggerUnpause() {
        if (!MayAct())
            return;
        if (!controller->HasPauseRequest()) {
            Log::Warning("Triggering Unpause without pause. Ignored");
            return;
        }
        if (popup && popup.template As<T>())
            popup->Close();
    }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool MayAct() const;

    Ref<PauseController> controller;
    bool pauseUp = false;
    Ref<Popup> popup;
    RilletTools::Timer safetyTimer = RilletTools::Timer::CreateWithInfiniteElapsed();
};

/// A pauser with two buttons: the main one toggles a T1 popup, the second a T2 popup.
template <class T1, class T2>
class ScenePauseMulti : public ScenePauserBase {
public:
    InputAction* mainPauseAction = nullptr;
    InputAction* altPauseAction = nullptr;
    bool mainPauseEnabled = true;
    bool altPauseEnabled = true;

    bool MainPauseEnabled() const { return mainPauseEnabled; }
    bool AltPauseEnabled() const { return altPauseEnabled; }

    void PauseMain() {
        if (mainPauseEnabled)
            this->template TriggerPause<T1>();
    }
    void PauseMainForce() {
        ResetSafetyTimer();
        PauseMain();
    }
    void UnpauseMain() {
        if (mainPauseEnabled)
            this->template TriggerUnpause<T1>();
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        ScenePauserBase::DescribeFields(type);
        type.Field("mainPauseAction", &ScenePauseMulti::mainPauseAction);
        type.Field("altPauseAction", &ScenePauseMulti::altPauseAction);
        type.Field("mainPauseEnabled", &ScenePauseMulti::mainPauseEnabled);
        type.Field("altPauseEnabled", &ScenePauseMulti::altPauseEnabled);
        type.Method("PauseMain", &ScenePauseMulti::PauseMain);
        type.Method("PauseMainForce", &ScenePauseMulti::PauseMainForce);
        type.Method("UnpauseMain", &ScenePauseMulti::UnpauseMain);
    }

protected:
    void StartListening() override {
        if (mainPauseAction)
            mainPauseAction->performed.Subscribe(this, &ScenePauseMulti::OnMainAction);
        if (altPauseAction)
            altPauseAction->performed.Subscribe(this, &ScenePauseMulti::OnAltAction);
    }
    void StopListening() override {
        if (mainPauseAction)
            mainPauseAction->performed.Unsubscribe(this, &ScenePauseMulti::OnMainAction);
        if (altPauseAction)
            altPauseAction->performed.Unsubscribe(this, &ScenePauseMulti::OnAltAction);
    }

private:
    void OnMainAction() {
        if (mainPauseEnabled)
            this->template Toggle<T1>();
    }
    void OnAltAction() {
        if (altPauseEnabled)
            this->template Toggle<T2>();
    }
};

/// A pauser with one button, toggling a T popup.
template <class T>
class ScenePauserSingle : public ScenePauserBase {
public:
    InputAction* pauseAction = nullptr;

    template <class Builder>
    static void DescribeFields(Builder& type) {
        ScenePauserBase::DescribeFields(type);
        type.Field("pauseAction", &ScenePauserSingle::pauseAction);
    }

protected:
    void StartListening() override {
        if (pauseAction)
            pauseAction->performed.Subscribe(this, &ScenePauserSingle::OnAction);
    }
    void StopListening() override {
        if (pauseAction)
            pauseAction->performed.Unsubscribe(this, &ScenePauserSingle::OnAction);
    }

private:
    void OnAction() { this->template Toggle<T>(); }
};

/// The pauser of scenes without a loadout: the pause menu alone.
class ScenePauser : public ScenePauserSingle<PausePopup> {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
