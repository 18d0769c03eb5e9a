#include "VelmoraGame/UI/Notifications/NotificationManager.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/UI/CanvasIds.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/Canvas.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void NotificationManager::OnAwake() {
    canvas = Common::GlobalCanvasManager::Instance()->GetById(Common::CanvasIds::System);
    timeManager = Common::TimeManipulationController::Instance();
    player = Common::GetSceneComponent<PlayerCharacter>();
    // TODO(items): the scene's ItemPickupDisplay, for the item notifications.
}

void NotificationManager::AddTextNotification(std::string text, Callback<> callback) {
    TextNotification notification{std::move(text), std::move(callback)};
    if (current)
        next.push_back(std::move(notification));
    else
        Show(std::move(notification));
}

void NotificationManager::Show(TextNotification notification) {
    const std::string text = notification.text;
    current = std::move(notification);
    const Ref<NotificationBox> box = Instantiate(config->popup, {.parent = canvas->GetObject()});
    box->Setup(text, {this, &NotificationManager::OnDismissed});
    if (config->freezeTime)
        timeManager->AddFreeze();
}

void NotificationManager::OnDismissed() {
    if (config->freezeTime && timeManager)
        timeManager->RemoveFreeze();
    Callback<> finished = current ? std::move(current->callback) : Callback<>();
    current.reset();
    if (!next.empty()) {
        TextNotification oldest = std::move(next.front());
        next.pop_front();
        Show(std::move(oldest));
    }
    finished();
}

void NotificationManager::AddFloatingText(std::string text, Ref<SceneObject> target, Callback<> callback) {
    const Ref<SceneObject> floating = Instantiate(config->floatingText, {.parent = canvas->GetObject()});
    if (const Ref<Common::UIFollowObject> follower = floating->GetComponentInChildren<Common::UIFollowObject>())
        follower->target = target;
    if (const Ref<Typewriter> typewriter = floating->GetComponentInChildren<Typewriter>(Inactive::Include)) {
        typewriter->ShowText(std::move(text));
        typewriter->Skip();
    }
    RilletTools::Wait::ForSecondsThenDo(config->floatingTextDuration, {this, [floating, callback] {
                                                                           if (floating)
                                                                               floating->Destroy();
                                                                           callback();
                                                                       }});
}

void NotificationBox::Awake() {
    if (!textbox)
        textbox = GetComponentInChildren<Typewriter>(Inactive::Include);
    if (input) {
        input->Enable();
        input->performed.Subscribe(this, &NotificationBox::OnInput);
    }
}

void NotificationBox::OnDestroy() {
    if (input)
        input->performed.Unsubscribe(this, &NotificationBox::OnInput);
}

void NotificationBox::Setup(std::string text, Callback<> done) {
    callback = std::move(done);
    typed = false;
    if (!textbox) {
        typed = true;
        return;
    }
    textbox->textShown.Subscribe(this, &NotificationBox::OnTyped);
    textbox->ShowText(std::move(text));
}

void NotificationBox::OnInput() {
    if (!typed || hiding)
        return;
    hiding = true;
    std::exchange(callback, {})();
    if (!textbox) {
        OnHidden();
        return;
    }
    textbox->textDisappeared.Subscribe(this, &NotificationBox::OnHidden);
    textbox->StartDisappearing();
}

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

VELMORA_TYPE(NotificationManager, MonoBehaviour) {}

VELMORA_TYPE(NotificationBox, MonoBehaviour) {
    type.Field("textbox", &NotificationBox::textbox);
    type.Field("input", &NotificationBox::input);
}
} // namespace Velmora
