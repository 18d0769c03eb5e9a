/*
 * Puts a question into a popup and hands its answer to a callback. Setup fills the labels and
 * stores the callback; Confirm, Cancel or an unanswered close then goes through FireCallback,
 * which empties the callback and marks the question as answered. OnClose relies on that mark to
 * tell whether it still has to cancel.
 */
#include "Common/UI/GenericConfirmationPopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void GenericConfirmationPopup::Awake() {
    // The action is not enabled here: the UI map is the input manager's to enable.
    if (confirmInput)
        confirmInput->performed.Subscribe(this, &GenericConfirmationPopup::OnConfirmInput);
}

// Both labels are optional. A second call replaces the stored callback, and the earlier one is not
// called.
void GenericConfirmationPopup::Setup(std::string titleText, std::string contentText, Callback<bool> resultCallback) {
    if (title)
        title->SetText(std::move(titleText));
    if (content)
        content->SetText(std::move(contentText));
    callback = std::move(resultCallback);
}

void GenericConfirmationPopup::Setup(const LocalizedMesage& message, Callback<bool> resultCallback) {
    Setup(message.title.GetLocalizedString(), message.content.GetLocalizedString(), std::move(resultCallback));
}

void GenericConfirmationPopup::OnConfirmInput(const ActionContext&) {
    Confirm();
}

// The answer must come before Close: OnClose would otherwise find the question open and cancel it.
void GenericConfirmationPopup::Confirm() {
    ConfirmEvent.Invoke();
    FireCallback(true);
    Close();
}

void GenericConfirmationPopup::Cancel() {
    CancelEvent.Invoke();
    FireCallback(false);
}

void GenericConfirmationPopup::FireCallback(bool success) {
    firedCallback = true;
    // The member is emptied before the call, so an answer that closes this popup or calls Confirm
    // or Cancel again cannot be delivered twice.
    if (const Callback<bool> answer = std::exchange(callback, {}))
        answer(success);
}

void GenericConfirmationPopup::OnClose() {
    // Closing unanswered takes the full cancel path, so CancelEvent is raised as well as false
    // being passed on.
    if (!firedCallback)
        Cancel();
    if (confirmInput)
        confirmInput->performed.Unsubscribe(this, &GenericConfirmationPopup::OnConfirmInput);
}

void LoadingScreenPopup::SetProgress(float loadProgress) {
    if (progressBar)
        progressBar->SetFillAmount(loadProgress);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::GenericConfirmationPopup;
using Common::LoadingScreenPopup;
using Common::PausePopup;
using Common::Popup;

VELMORA_TYPE(GenericConfirmationPopup::LocalizedMesage) {
    type.Field("title", &GenericConfirmationPopup::LocalizedMesage::title);
    type.Field("content", &GenericConfirmationPopup::LocalizedMesage::content);
}

VELMORA_TYPE(GenericConfirmationPopup, Popup) {
    type.Field("title", &GenericConfirmationPopup::title);
    type.Field("content", &GenericConfirmationPopup::content);
    type.Field("confirmInput", &GenericConfirmationPopup::confirmInput);
    type.Field("ConfirmEvent", &GenericConfirmationPopup::ConfirmEvent);
    type.Field("CancelEvent", &GenericConfirmationPopup::CancelEvent);
    type.Method("Confirm", &GenericConfirmationPopup::Confirm);
    type.Method("Cancel", &GenericConfirmationPopup::Cancel);
}

VELMORA_TYPE(LoadingScreenPopup, Popup) {
    type.Field("progressBar", &LoadingScreenPopup::progressBar);
}

// Adds no fields of its own to those of Popup.
VELMORA_TYPE(PausePopup, Popup) {}
} // namespace Velmora
