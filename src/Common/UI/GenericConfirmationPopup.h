#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Popup.h"

namespace Velmora {
class InputAction;
class Text;
class UiImage;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

/// The yes/no question. Its answer is given once: true on confirm, false on cancel or when it closes unanswered
/// (the back input, a scene change, a session reset).
///
///     Popup::Spawn<GenericConfirmationPopup>()->Setup("Quit", "Leave the game?", {this, &Menu::OnQuitAnswered});
///
/// Every open one hears its confirm action; none checks the focus.
class GenericConfirmationPopup : public Popup {
public:
    /// A question authored as two string-table entries.
    struct LocalizedMesage {
        LocalizedString title;
        LocalizedString content;
    };

    Ref<Text> title;
    Ref<Text> content;
    InputAction* confirmInput = nullptr;
    Event<> ConfirmEvent;
    Event<> CancelEvent;

    void Setup(std::string titleText, std::string contentText, Callback<bool> resultCallback);
    /// Translates both entries once, now.
    void Setup(const LocalizedMesage& message, Callback<bool> resultCallback);
    /// Answers true and closes.
    void Confirm();
    /// Answers false; the popup stays open.
    void Cancel();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnClose() override;
    void OnConfirmInput(const ActionContext& context);
    void FireCallback(bool success);

    Callback<bool> callback;
    bool firedCallback = false;
};

/// Shown while a scene loads.
class LoadingScreenPopup : public Popup {
public:
    /// Optional; its fill shows the progress.
    Ref<UiImage> progressBar;

    /// From 0 to 1.
    void SetProgress(float loadProgress);

private:
    VELMORA_DESCRIBED;
};

/// The window of the pause menu; its contents are authored.
class PausePopup : public Popup {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
