#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Asset.h"

#include <typeindex>
#include <unordered_map>

namespace Velmora::Common {

class GlobalCanvasManager;
class Popup;

class PopupConfigs : public Asset {
public:
    /// The content folder that holds every popup template.
    std::string globalsPath = "popups";
};

/// Holds one template for each type of popup, all from one folder, and spawns them onto their canvases. It lives for
/// the session, so every open popup closes when the session is reset. A template is loaded when its type is first
/// spawned: waking only reads which popup each file of the folder holds.
class PopupManager : public Basics::ConfigurableSingleton<PopupManager, PopupConfigs> {
public:
    template <class T>
    Ref<T> SpawnPopup(bool startEnabled = false) {
        return static_cast<T&>(*SpawnPopup(typeid(T), startEnabled));
    }
    /// Throws MissingKeyError for a type without a template.
    Ref<Popup> SpawnPopup(const std::type_info& type, bool startEnabled);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;

    /// The template of that type, loaded now if need be. Null when there is none.
    const Popup* TemplateOf(const std::type_info& type);
    void LoadEveryTemplate();

    Ref<GlobalCanvasManager> canvas;
    std::unordered_map<std::type_index, const Popup*> globalPopups;
    /// The file that holds each type's template, as its top object's components say.
    std::unordered_map<std::type_index, std::string> templateFiles;
    bool allLoaded = false;
};

} // namespace Velmora::Common
