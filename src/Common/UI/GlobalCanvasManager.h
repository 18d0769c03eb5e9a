#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
class Canvas;
}

namespace Velmora::Common {

class GlobalCanvasConfigs : public Asset {
public:
    struct CanvasConfigs {
        std::string id;
        int order = 0;
        /// This id's own template, for a canvas that carries more than the common one; none takes the common one.
        Canvas* canvasTemplate = nullptr;
    };

    /// The template of every canvas that names none of its own.
    Canvas* canvasTemplate = nullptr;
    CanvasConfigs defaultCanvasConfigs;
    std::vector<CanvasConfigs> canvasConfigs;
};

/// The session's canvases by id, each made on first use from the common template, or its id's own, with the sort
/// order configured for its id, so that windows of one kind always stack the same way over another. They die with
/// the session.
///
///     Instantiate(menuTemplate, {.parent = GlobalCanvasManager::Instance()->GetById("general")->GetObject()});
class GlobalCanvasManager : public Basics::ConfigurableSingleton<GlobalCanvasManager, GlobalCanvasConfigs> {
public:
    /// Made on first use; an id without a config keeps the template's order.
    Ref<Canvas> GetById(std::string_view id);
    Ref<Canvas> DefaultCanvas() const { return defaultCanvas; }

    /// The configured ids, the default first, for pickers.
    static std::vector<std::string> CanvasNames();

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    Ref<Canvas> CreateCanvas(const GlobalCanvasConfigs::CanvasConfigs* configs);

    Ref<Canvas> defaultCanvas;
    OrderedMap<std::string, Ref<Canvas>> canvasTable;
    OrderedMap<std::string, GlobalCanvasConfigs::CanvasConfigs> configsTable;
};

} // namespace Velmora::Common
