/*
 * Shows touch buttons for the leading gourds of the wardrobe. Start creates the item panel and
 * subscribes before its first Rebuild, and each SlotsChanged event then refreshes the buttons from
 * a newly read slot list.
 */
#include "VelmoraGame/UI/Touch/TeaButtonsPanel.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/UI/Touch/TeaUseButton.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <algorithm>

namespace Velmora::Game {

void TeaButtonsPanel::Start() {
    if (!buttonTemplate)
        throw InvalidOperationError("{} has no button template", LogName());
    teaButtons_.emplace(*buttonTemplate, GetObject(), Common::ItemPanelSpawnBehaviour::AfterPreSpawned);
    teaWardrobe_ = VelmoraGameStateManager::Instance()->Teas();
    teaWardrobe_->SlotsChanged.Subscribe(this, &TeaButtonsPanel::Rebuild);
    Rebuild();
}

void TeaButtonsPanel::Rebuild() {
    if (!teaButtons_ || !teaWardrobe_)
        return;
    std::vector<ITeaSlot*> slots = teaWardrobe_->Slots();
    // Six gourds with a max of 4 leave four, and two stay two, so resize never pads the list with
    // null slots. A negative max counts as 0, which keeps the cast from turning it into a huge
    // size.
    slots.resize(std::min(slots.size(), static_cast<std::size_t>(std::max(max, 0))));
    teaButtons_->Refresh(slots);
}

const std::vector<Ref<TeaUseButton>>& TeaButtonsPanel::Buttons() const {
    // Lets callers hold a valid reference before Start has made the panel.
    static const std::vector<Ref<TeaUseButton>> none;
    return teaButtons_ ? teaButtons_->Items() : none;
}

void TeaButtonsPanel::OnDestroy() {
    if (teaWardrobe_)
        teaWardrobe_->SlotsChanged.Unsubscribe(this, &TeaButtonsPanel::Rebuild);
    if (teaButtons_)
        teaButtons_->Dispose();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TeaButtonsPanel;

VELMORA_TYPE(TeaButtonsPanel, MonoBehaviour) {
    type.Field("max", &TeaButtonsPanel::max);
    type.Field("buttonTemplate", &TeaButtonsPanel::buttonTemplate);
}

} // namespace Velmora
