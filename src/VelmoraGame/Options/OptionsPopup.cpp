/*
 * Fills the popup's menu from the stored options each time it is enabled and stores the menu's
 * values when it closes. From Start until OnClose it also listens for changes of locale, so that
 * texts already on screen follow a language picked in this very menu. The two opener components
 * only spawn their popups.
 */
#include "VelmoraGame/Options/OptionsPopup.h"

#include "Common/UI/Items/ItemSelectionEffects.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/Localization.h"
#include "VelmoraGame/Input/InputInstructionPanel.h"
#include "VelmoraGame/Options/OptionsManager.h"

namespace Velmora::Game {

void OptionsPopup::Start() {
    Popup::Start();
    Localization::LocaleChanged().Subscribe(this, &OptionsPopup::OnLocaleChanged);
}

void OptionsPopup::OnEnable() {
    if (content)
        OptionsManager::Instance()->LoadOptions(*content);
}

void OptionsPopup::OnClose() {
    // Pairs with the subscription in Start; without it the event would keep calling a popup that
    // has closed.
    Localization::LocaleChanged().Unsubscribe(this, &OptionsPopup::OnLocaleChanged);
    // Quitting with the screen open keeps what the player last stored; the session is already gone.
    if (content && !Engine::Current().IsQuitting())
        OptionsManager::Instance()->SaveOptions(*content);
}

void OptionsPopup::OnLocaleChanged() {
    // Inactive elements are included, or those hidden at the moment would still show the old
    // language when they appear.
    for (const Ref<Common::ManualUIElement>& element :
         GetObject().GetComponentsInChildren<Common::ManualUIElement>(Inactive::Include))
        element->OnLocaleChanged();
    // These panels are searched for in the scenes because they need not be children of the popup.
    for (const Ref<InputInstructionPanel>& panel : Scenes::FindAll<InputInstructionPanel>())
        panel->RefreshEntries();
}

void OpenOptionsMenu::Open() {
    Common::Popup::Spawn<OptionsPopup>(true);
}

void OpenAssistOptionsMenu::Open() {
    Common::Popup::Spawn<AssistOptionsPopup>(true);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(OptionsPopup, Common::Popup) {
    type.Field("content", &OptionsPopup::content);
}

VELMORA_TYPE(AssistOptionsPopup, Common::Popup) {}

VELMORA_TYPE(OpenOptionsMenu, MonoBehaviour) {
    type.Method("Open", &OpenOptionsMenu::Open);
}

VELMORA_TYPE(OpenAssistOptionsMenu, MonoBehaviour) {
    type.Method("Open", &OpenAssistOptionsMenu::Open);
}

} // namespace Velmora
