#include "VelmoraGame/Options/OptionsPopup.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Options/OptionsManager.h"

namespace Velmora::Game {

// TODO(options-locale): texts below the popup and the input prompts refresh when the locale changes.
void OptionsPopup::OnEnable() {
    if (content)
        OptionsManager::Instance()->LoadOptions(*content);
}

void OptionsPopup::OnClose() {
    if (content)
        OptionsManager::Instance()->SaveOptions(*content);
}

void OpenOptionsMenu::Open() {
    Common::Popup::Spawn<OptionsPopup>(true);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(OptionsPopup, Common::Popup) {
    type.Field("content", &OptionsPopup::content);
}

VELMORA_TYPE(OpenOptionsMenu, MonoBehaviour) {
    type.Method("Open", &OpenOptionsMenu::Open);
}

} // namespace Velmora
