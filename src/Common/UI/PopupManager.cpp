/*
 * Finds, loads and instantiates popup templates, keyed by exact popup type. Waking builds an index
 * from type to file; a spawn then looks for a loaded template, next for an indexed file, and last
 * loads the whole folder. The new popup goes under the canvas its template names and is hidden
 * unless the caller wants it shown at once.
 */
#include "Common/UI/PopupManager.h"

#include "Common/UI/GlobalCanvasManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

namespace {
constexpr std::string_view JsonEnding = ".json";

std::string DuplicateMessage(std::string_view folder, const std::type_info& type) {
    return fmt::format("Two popup templates in \"{}\" are a {}", folder, ShortTypeName(type));
}

/// The popup type among the components of a template's top object, if its description names one. Only the start of
/// the file is read: the template itself loads when its popup is first spawned.
const TypeInfo* PopupTypeIn(const std::string& file) {
    const std::optional<Json> components = Content::ReadTopMember(file, "components");
    if (!components || !components->IsObject())
        return nullptr;
    for (const auto& [key, fields] : components->AsObject()) {
        // A key may carry a suffix: "ShopPopup#2" is looked up as "ShopPopup". Without a # the
        // find gives npos and the whole key is used.
        const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
        if (type && type->IsA(typeid(Popup)))
            return type;
    }
    return nullptr;
}
} // namespace

void PopupManager::OnAwake() {
    canvas = GlobalCanvasManager::Instance();
    globalPopups.clear();
    templateFiles.clear();
    allLoaded = false;
    for (const std::string& file : Content::ListFiles(config->globalsPath)) {
        if (!file.ends_with(JsonEnding))
            continue;
        const TypeInfo* type = PopupTypeIn(file);
        // The stored name drops the ending, so "shop.json" is kept as "shop". A failed emplace
        // means another file already claimed the type, and waking stops with an error.
        if (type && !templateFiles.emplace(*type->id, file.substr(0, file.size() - JsonEnding.size())).second)
            throw ArgumentError("{}", DuplicateMessage(config->globalsPath, *type->id));
    }
}

void PopupManager::LoadEveryTemplate() {
    // Set before loading, so the folder is loaded at most once per wake, even when this throws.
    allLoaded = true;
    for (const Popup* popup : Content::LoadAll<Popup>(config->globalsPath)) {
        const std::type_index type = typeid(*popup);
        // TemplateOf may have stored this template earlier, so meeting the same pointer again is
        // fine; a different pointer of the same type is a duplicate.
        if (const auto [held, added] = globalPopups.emplace(type, popup); !added && held->second != popup)
            throw ArgumentError("{}", DuplicateMessage(config->globalsPath, typeid(*popup)));
    }
}

const Popup* PopupManager::TemplateOf(const std::type_info& type) {
    if (const auto found = globalPopups.find(type); found != globalPopups.end())
        return found->second;
    if (const auto file = templateFiles.find(type); file != templateFiles.end()) {
        const Popup* popup = Content::Load<Popup>(file->second);
        // The match must be exact, since the typed SpawnPopup converts the result with
        // static_cast. On a mismatch the loaded popup is not stored and the search goes on to the
        // whole folder.
        if (typeid(*popup) == type)
            return globalPopups.emplace(type, popup).first->second;
    }
    // A template that takes its popup from another template says nothing of it at its top; loading finds it.
    if (!allLoaded && config)
        LoadEveryTemplate();
    const auto found = globalPopups.find(type);
    return found == globalPopups.end() ? nullptr : found->second;
}

Ref<Popup> PopupManager::SpawnPopup(const std::type_info& type, bool startEnabled) {
    const Popup* found = TemplateOf(type);
    if (!found)
        throw MissingKeyError("There is no popup template of type {} in \"{}\"", ShortTypeName(type),
                              config ? config->globalsPath : std::string());
    const Ref<Canvas> parent = canvas->GetById(found->canvasID);
    const Ref<Popup> popup = Instantiate(found, {.parent = parent->GetObject()});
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
