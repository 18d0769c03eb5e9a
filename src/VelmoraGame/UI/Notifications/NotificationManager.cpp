/*
 * Presents collected items and queues text notices for a scene. An item goes to the player's
 * receive animation or to the pickup display, by its collect mode and whether it is new, and its
 * callback follows. A text notice becomes `current` and gets a box; further ones wait in `next`.
 * The box types its text, accepts one press, and calls OnDismissed, which frees the slot, shows
 * the next notice and then runs the finished one's callback. Freezes are paired across Show and
 * OnDismissed, so both must see the same freezeTime.
 */
#include "VelmoraGame/UI/Notifications/NotificationManager.h"

#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/Localization/LocalizedString.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/UI/CanvasIds.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/Canvas.h"
#include "VelmoraGame/PlayerItems/ItemPickupDisplay.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

constexpr const char* ItemInfoTable = "ItemInfo";

} // namespace

// The player and the display may still be empty after this; FindSceneParts tries again when an
// item is presented.
void NotificationManager::OnAwake() {
    canvas = Common::GlobalCanvasManager::Instance()->GetById(Common::CanvasIds::System);
    timeManager = Common::TimeManipulationController::Instance();
    player = Common::GetSceneComponent<PlayerCharacter>();
    pickupDisplay = Common::GetSceneComponent<ItemPickupDisplay>();
}

// The manager may wake before the scene's player and display have registered, so a missing one is looked up again.
void NotificationManager::FindSceneParts() {
    if (!player)
        player = Common::GetSceneComponent<PlayerCharacter>();
    if (!pickupDisplay)
        pickupDisplay = Common::GetSceneComponent<ItemPickupDisplay>();
}

void NotificationManager::RunItemNotification(const Common::InventoryItemBase& item, Callback<> callback,
                                              bool forceFullAnimation, Sprite* spriteOverride) {
    FindSceneParts();
    // Goes ahead of the collect mode: even an item of mode None, or one found in combat, gets the
    // animation, and RegisterKnown is not called.
    if (forceFullAnimation)
        return RunFullAnimation(item, std::move(callback), spriteOverride);
    switch (item.collectMode()) {
    case Common::CollectMode::FullAnimation:
        return RunFullAnimation(item, std::move(callback), spriteOverride);
    case Common::CollectMode::Regular: {
        Common::Inventory& inventory = VelmoraUtils::GetInventory(item);
        const bool inCombat = player && player->Impl().IsInCombat();
        // The animation is kept for a first find in peace. A known item, or a new one found in
        // combat, goes to the pickup display, and the combat case does not call RegisterKnown
        // here.
        if (inventory.WasEverCollected(item) || inCombat)
            return RunPickupNotification(item, std::move(callback));
        inventory.RegisterKnown(item);
        return RunFullAnimation(item, std::move(callback), spriteOverride);
    }
    case Common::CollectMode::Notification:
        return RunPickupNotification(item, std::move(callback));
    case Common::CollectMode::None:
        callback();
        return;
    }
    // Reached just by a value outside the named modes, since each case above returns.
    throw OutOfRangeError("{} has the unknown collect mode {}", item.LogName(), static_cast<int>(item.collectMode()));
}

void NotificationManager::RunFullAnimation(const Common::InventoryItemBase& item, Callback<> callback,
                                           Sprite* spriteOverride) {
    const std::string name =
        Common::LocalizedString{ItemInfoTable, item.localizationId + "_displayName"}.GetLocalizedString();
    // The item's extraCollectMessage serves as a switch only: when it is not empty, the text shown
    // comes from the table. An item with localizationId "lantern" uses the keys
    // "lantern_displayName" and "lantern_extraCollectMessage".
    const std::string extra =
        item.extraCollectMessage.empty()
            ? std::string()
            : Common::LocalizedString{ItemInfoTable, item.localizationId + "_extraCollectMessage"}.GetLocalizedString();
    // Without a player in the scene nothing can be shown, and the item is given at once.
    if (!player) {
        callback();
        return;
    }
    // From here the player's animation holds the callback, so this method must not call it as
    // well.
    player->Impl().ShowReceiveItemAnimation(spriteOverride ? spriteOverride : item.sprite, name, std::move(callback),
                                            item.collectSfxOverride, extra);
}

void NotificationManager::RunPickupNotification(const Common::InventoryItemBase& item, Callback<> callback) {
    // Needed here too, as this method is public and can be called without RunItemNotification.
    FindSceneParts();
    if (pickupDisplay)
        pickupDisplay->ShowItem(item);
    callback();
}

void NotificationManager::AddTextNotification(std::string text, Callback<> callback) {
    TextNotification notification{std::move(text), std::move(callback)};
    if (current)
        next.push_back(std::move(notification));
    else
        Show(std::move(notification));
}

void NotificationManager::Show(TextNotification notification) {
    // Copied because the notification is moved into `current` on the next line, while the box
    // still needs the text.
    const std::string text = notification.text;
    // Taken before the box exists, so a notice added while the box is being set up joins the
    // queue.
    current = std::move(notification);
    const Ref<NotificationBox> box = Instantiate(config->popup, {.parent = canvas->GetObject()});
    box->Setup(text, {this, &NotificationManager::OnDismissed});
    if (config->freezeTime)
        timeManager->AddFreeze();
}

// Runs once per notice, when its box accepts the press. With A shown and B waiting, it lifts A's
// freeze, shows B with a freeze of its own, then runs A's callback.
void NotificationManager::OnDismissed() {
    if (config->freezeTime && timeManager)
        timeManager->RemoveFreeze();
    // Moved out first, since reset() destroys the notification that holds it.
    Callback<> finished = current ? std::move(current->callback) : Callback<>();
    current.reset();
    if (!next.empty()) {
        TextNotification oldest = std::move(next.front());
        next.pop_front();
        Show(std::move(oldest));
    }
    // Last, so that the manager is already in its new state. A notice added by this callback goes
    // to the back of the queue if another is on screen, and shows at once if none is.
    finished();
}

// Independent of the text queue: it neither waits for a notice nor freezes time, and several
// floating texts can be up together.
void NotificationManager::AddFloatingText(std::string text, Ref<SceneObject> target, Callback<> callback) {
    const Ref<Common::SimpleTextBox> floating = Instantiate(config->floatingText, {.parent = canvas->GetObject()});
    floating->SnapTo(std::move(target));
    // Subscribed before the text is shown, so the hide event cannot come too early to be heard.
    // The lambda keeps its own copy of the callback.
    if (callback)
        floating->onHideDialogueBox.Subscribe(this, [callback] { callback(); });
    floating->ShowTextForTime(text, config->floatingTextDuration, true);
}

void NotificationBox::Awake() {
    // Inactive children are searched as well, so a typewriter that starts switched off is still
    // found.
    if (!textbox)
        textbox = GetComponentInChildren<Typewriter>(Inactive::Include);
    if (input) {
        input->Enable();
        input->performed.Subscribe(this, &NotificationBox::OnInput);
    }
}

// The box does not own `input`, so it has to take its handler off before it goes.
void NotificationBox::OnDestroy() {
    if (input)
        input->performed.Unsubscribe(this, &NotificationBox::OnInput);
}

void NotificationBox::Setup(std::string text, Callback<> done) {
    callback = std::move(done);
    typed = false;
    // Without a typewriter nothing will report the end of typing, so the box counts as typed and
    // the first press dismisses it.
    if (!textbox) {
        typed = true;
        return;
    }
    // Subscribed before ShowText, so that OnTyped is not missed even if the text is complete at
    // once.
    textbox->textShown.Subscribe(this, &NotificationBox::OnTyped);
    textbox->ShowText(std::move(text));
}

void NotificationBox::OnInput() {
    // Presses during typing are ignored and do not hurry the text. Once hiding is set, further
    // presses do nothing, so a box reports its dismissal a single time.
    if (!typed || hiding)
        return;
    hiding = true;
    // The member is emptied before the call. The manager hears of the dismissal as the text starts
    // to disappear, so the next box can already be up while this one fades; `hiding` keeps this
    // one from reacting to presses meant for its successor.
    std::exchange(callback, {})();
    if (!textbox) {
        OnHidden();
        return;
    }
    textbox->textDisappeared.Subscribe(this, &NotificationBox::OnHidden);
    textbox->StartDisappearing();
}

// Destroys the whole box object; OnDestroy then takes the input handler off.
void NotificationBox::OnHidden() {
    GetObject().Destroy();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::NotificationBox;
using Game::NotificationManager;
using Game::NotificationSettings;

VELMORA_TYPE(NotificationSettings, Asset) {
    type.Field("popup", &NotificationSettings::popup);
    type.Field("floatingText", &NotificationSettings::floatingText);
    type.Field("freezeTime", &NotificationSettings::freezeTime);
    type.Field("floatingTextDuration", &NotificationSettings::floatingTextDuration);
}

// Nothing to list: the manager's settings live in NotificationSettings, and its own members are
// filled at run time.
VELMORA_TYPE(NotificationManager, MonoBehaviour) {}

VELMORA_TYPE(NotificationBox, MonoBehaviour) {
    type.Field("textbox", &NotificationBox::textbox);
    type.Field("input", &NotificationBox::input);
}
} // namespace Velmora
