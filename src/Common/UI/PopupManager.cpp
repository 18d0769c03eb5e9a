#include "Common/UI/PopupManager.h"

#include "Common/UI/GlobalCanvasManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

void PopupManager::OnAwake() {
    canvas = GlobalCanvasManager::Instance();
    globalPopups.clear();
    for (const Popup* popup : Content::LoadAll<Popup>(config->globalsPath)) {
        const std::type_index type = typeid(*popup);
        if (!globalPopups.emplace(type, popup).second)
            throw ArgumentError("Two popup templates in \"{}\" are a {}", config->globalsPath,
                                ShortTypeName(typeid(*popup)));
    }
}

Ref<Popup> PopupManager::SpawnPopup(const std::type_info& type, bool startEnabled) {
    const auto found = globalPopups.find(type);
    if (found == globalPopups.end())
        throw MissingKeyError("There is no popup template of type {} in \"{}\"", ShortTypeName(type),
                              config ? config->globalsPath : std::string());
    const Ref<Canvas> parent = canvas->GetById(found->second->canvasID);
    const Ref<Popup> popup = Instantiate(found->second, {.parent = parent->GetObject()});
    if (!startEnabled)
        popup->HidePopup();
    return popup;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PopupConfigs;
using Common::PopupManager;

VELMORA_TYPE(PopupConfigs, Asset) {
    type.Field("globalsPath", &PopupConfigs::globalsPath);
}

VELMORA_TYPE(PopupManager, MonoBehaviour) {}
} // namespace Velmora
