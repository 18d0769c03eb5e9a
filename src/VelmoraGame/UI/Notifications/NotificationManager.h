#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Asset.h"

#include <deque>
#include <optional>
#include <string>

namespace Velmora {
class Canvas;
class InputAction;
class Sprite;
class Typewriter;
namespace Common {
class TimeManipulationController;
}
} // namespace Velmora

namespace Velmora::Common {
class InventoryItemBase;
class SimpleTextBox;
} // namespace Velmora::Common

namespace Velmora::Game {

class ItemPickupDisplay;
class NotificationBox;
class PlayerCharacter;

class NotificationSettings : public Asset {
public:
    /// The box of a text notification.
    NotificationBox* popup = nullptr;
    /// A text that follows a target for a while.
    Common::SimpleTextBox* floatingText = nullptr;
    /// Time stands still while a text notification is up.
    bool freezeTime = false;
    float floatingTextDuration = 2.0f;
};

/// The notices of one scene on the "system" canvas. Text notifications show one at a time, each dismissed by the
/// player, later ones waiting in order:
///
///     NotificationManager::Instance()->AddTextNotification("The gate is open.", {this, &Lever::OnRead});
///
/// When one is dismissed the next is already on screen (and time frozen again) before its callback runs. A scene
/// change drops what is waiting, callbacks and all.
class NotificationManager : public Basics::ConfigurableSingleton<NotificationManager, NotificationSettings> {
public:
    struct TextNotification {
        std::string text;
        Callback<> callback;
    };

    void AddTextNotification(std::string text, Callback<> callback = {});
    /// Shows `text` over `target` for the configured time; calls back once its bubble has hidden itself.
    void AddFloatingText(std::string text, Ref<SceneObject> target, Callback<> callback = {});

    /// Presents a collected item by its collect mode: the player's receive-item animation, the scene's pickup display,
    /// or nothing. `callback` runs when the item may be given: after the animation, else at once.
    void RunItemNotification(const Common::InventoryItemBase& item, Callback<> callback = {},
                             bool forceFullAnimation = false, Sprite* spriteOverride = nullptr);
    /// The pickup display only, then `callback` at once.
    void RunPickupNotification(const Common::InventoryItemBase& item, Callback<> callback = {});

    bool IsShowing() const { return current.has_value(); }
    std::size_t WaitingCount() const { return next.size(); }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::Scene; }
    void OnAwake() override;
    void Show(TextNotification notification);
    void OnDismissed();
    void FindSceneParts();
    void RunFullAnimation(const Common::InventoryItemBase& item, Callback<> callback, Sprite* spriteOverride);

    std::deque<TextNotification> next;
    std::optional<TextNotification> current;
    Ref<Canvas> canvas;
    Ref<Common::TimeManipulationController> timeManager;
    Ref<PlayerCharacter> player;
    Ref<ItemPickupDisplay> pickupDisplay;
};

/// The box of one text notification: it types its text out, and the next press of `input` after that dismisses it.
class NotificationBox : public MonoBehaviour {
public:
    Ref<Typewriter> textbox;
    InputAction* input = nullptr;

    void Setup(std::string text, Callback<> callback);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnTyped() { typed = true; }
    void OnInput();
    void OnHidden();

    Callback<> callback;
    bool typed = false;
    bool hiding = false;
};

} // namespace Velmora::Game
