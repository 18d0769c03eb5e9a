/*
 * Runs a popup's life from hidden spawn to closing. HidePopup makes it transparent and sets a
 * flag; Start reads the flag and begins the routine that shows it, so HidePopup has to come before
 * Start. Destruction ends in OnDestroy, which tells the subclass first and the subscribers after.
 */
#include "Common/UI/Popup.h"

#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

std::vector<std::string> Popup::canvasNames() {
    return GlobalCanvasManager::CanvasNames();
}

void Popup::Close() {
    GetObject().Destroy();
}

void Popup::HidePopup() {
    hideCG = GetComponent<CanvasGroup>();
    if (!hideCG)
        hideCG = GetObject().AddComponent<CanvasGroup>();
    hideCG->alpha = 0;
    startInvisible = true;
}

void Popup::Start() {
    if (startInvisible)
        StartRoutine(DelayedShowPopup());
}

Routine Popup::DelayedShowPopup() {
    co_await EndOfFrame();
    ShowPopup();
}

void Popup::ShowPopup() {
    // Without an earlier HidePopup there is no group here, so a popup spawned shown keeps its
    // authored alpha.
    if (hideCG)
        hideCG->alpha = 1;
}

void Popup::OnDestroy() {
    OnClose();
    Closed.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::Popup;

VELMORA_TYPE(Popup, MonoBehaviour) {
    type.Field("canvasID", &Popup::canvasID);
    type.Field("Closed", &Popup::Closed);
    type.Method("Close", &Popup::Close);
}
} // namespace Velmora
