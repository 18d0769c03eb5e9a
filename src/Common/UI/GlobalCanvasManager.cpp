/*
 * Creates the session's canvases from configuration and hands them out by id. OnAwake indexes the
 * configs and builds the default canvas; GetById builds the others on demand through CreateCanvas
 * and remembers them in canvasTable.
 */
#include "Common/UI/GlobalCanvasManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

void GlobalCanvasManager::OnAwake() {
    canvasTable = {};
    configsTable = {};
    for (const GlobalCanvasConfigs::CanvasConfigs& configs : config->canvasConfigs) {
        // Two entries with the id "menu" stop the setup here, rather than one silently replacing
        // the other.
        if (configsTable.Contains(configs.id))
            throw ArgumentError("The canvas id \"{}\" is configured twice", configs.id);
        configsTable[configs.id] = configs;
    }
    defaultCanvas = CreateCanvas(&config->defaultCanvasConfigs);
    // Entered under its id so that GetById returns this canvas instead of building a second one.
    // With an empty id it is reached through DefaultCanvas.
    if (!config->defaultCanvasConfigs.id.empty())
        canvasTable[config->defaultCanvasConfigs.id] = defaultCanvas;
}

Ref<Canvas> GlobalCanvasManager::GetById(std::string_view id) {
    if (const Ref<Canvas>* existing = canvasTable.Find(id))
        return *existing;
    // For an unknown id the lookup gives null, which CreateCanvas accepts. The result is stored
    // all the same, so the next request gets the same canvas.
    const Ref<Canvas> canvas = CreateCanvas(configsTable.Find(id));
    canvasTable[id] = canvas;
    return canvas;
}

Ref<Canvas> GlobalCanvasManager::CreateCanvas(const GlobalCanvasConfigs::CanvasConfigs* configs) {
    // The id's own template wins; the common one serves configs without one and ids without a
    // config.
    Canvas* const canvasTemplate =
        configs && configs->canvasTemplate ? configs->canvasTemplate : config->canvasTemplate;
    const Ref<Canvas> canvas = Instantiate(canvasTemplate, {.parent = GetObject()});
    if (configs) {
        canvas->SetSortOrder(configs->order);
        canvas->GetObject().SetName(configs->id.empty() ? std::string("Canvas") : "Canvas - " + configs->id);
    }
    return canvas;
}

// Reads the configs from content, not from a running manager, so it needs no session. Only the
// first asset found counts, and none gives an empty list.
std::vector<std::string> GlobalCanvasManager::CanvasNames() {
    std::vector<std::string> names;
    const std::vector<GlobalCanvasConfigs*> found =
        Content::LoadAll<GlobalCanvasConfigs>(Basics::SingletonConfigsFolder);
    if (found.empty())
        return names;
    names.push_back(found.front()->defaultCanvasConfigs.id);
    for (const GlobalCanvasConfigs::CanvasConfigs& configs : found.front()->canvasConfigs)
        names.push_back(configs.id);
    return names;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::GlobalCanvasConfigs;
using Common::GlobalCanvasManager;

VELMORA_TYPE(GlobalCanvasConfigs::CanvasConfigs) {
    type.Field("id", &GlobalCanvasConfigs::CanvasConfigs::id);
    type.Field("order", &GlobalCanvasConfigs::CanvasConfigs::order);
    type.Field("canvasTemplate", &GlobalCanvasConfigs::CanvasConfigs::canvasTemplate);
}

VELMORA_TYPE(GlobalCanvasConfigs, Asset) {
    type.Field("canvasTemplate", &GlobalCanvasConfigs::canvasTemplate);
    type.Field("defaultCanvasConfigs", &GlobalCanvasConfigs::defaultCanvasConfigs);
    type.Field("canvasConfigs", &GlobalCanvasConfigs::canvasConfigs);
}

VELMORA_TYPE(GlobalCanvasManager, MonoBehaviour) {}
} // namespace Velmora
