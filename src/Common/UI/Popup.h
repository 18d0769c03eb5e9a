#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class CanvasGroup;
}

namespace Velmora::Common {

/// The base of every window that opens over the game. A popup is authored once as a template, spawned by its type
/// onto the canvas that `canvasID` names, and closed by destroying it:
///
///     const Ref<ShopPopup> shop = Popup::Spawn<ShopPopup>();
///     shop->Closed.Subscribe(this, &Merchant::OnShopClosed);
///
/// Unless spawned shown, it is invisible (alpha 0, yet taking input) until the end of the frame in which it starts,
/// so that it appears already laid out.
class Popup : public MonoBehaviour {
public:
    std::string canvasID;
    /// Raised when it is destroyed, however that happens.
    Event<> Closed;

    /// Through the session's popup manager; throws MissingKeyError for a type without a template.
    template <class T>
    static Ref<T> Spawn(bool startEnabled = false);

    /// Destroys it at the end of the frame.
    void Close();
    /// Invisible until its delayed show.
    void HidePopup();
    bool StartsInvisible() const { return startInvisible; }
    /// The configured canvas ids, the default first: what `canvasID` may name.
    static std::vector<std::string> canvasNames();

    /// For routines: `co_await popup->WaitUntilClosed();` goes on after its destroy hook, at once when it is gone.
    class ClosedWait : public Yield {
    public:
        explicit ClosedWait(Ref<Popup> popup) : popup_(std::move(popup)) {}
        bool await_ready() const { return !popup_; }
        bool IsOver() override { return !popup_; }

    private:
        Ref<Popup> popup_;
    };
    ClosedWait WaitUntilClosed() { return ClosedWait(Ref<Popup>(this)); }
    /// The same for a popup that may be gone already.
    static ClosedWait WaitUntilClosed(Ref<Popup> popup) { return ClosedWait(std::move(popup)); }

protected:
    /// Subclasses that override it call it.
    void Start() override;
    void OnDestroy() override;
    /// Before Closed is raised.
    virtual void OnClose() {}
    /// Shows it at the end of the frame.
    virtual Routine DelayedShowPopup();
    void ShowPopup();

private:
    VELMORA_DESCRIBED;

    bool startInvisible = false;
    Ref<CanvasGroup> hideCG;
};

} // namespace Velmora::Common

#include "Common/UI/PopupManager.h"

template <class T>
Velmora::Ref<T> Velmora::Common::Popup::Spawn(bool startEnabled) {
    return PopupManager::Instance()->SpawnPopup<T>(startEnabled);
}
