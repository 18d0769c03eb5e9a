/*
 * Keeps a set of buttons in step with the equipped specials and moves each onto the placement of
 * the same index. Start creates the item panel, subscribes to the wardrobe and does the first
 * Rebuild; later ones come from the wardrobe's event.
 */
#include "VelmoraGame/UI/Touch/SpecialButtonsPanel.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/UI/Touch/SpecialUseButton.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void SpecialButtonsPanel::Start() {
    if (!buttonTemplate)
        throw InvalidOperationError("{} has no button template", LogName());
    buttons_.emplace(*buttonTemplate, GetObject(), Common::ItemPanelSpawnBehaviour::AfterPreSpawned);
    wardrobe_ = VelmoraGameStateManager::Instance()->Specials();
    wardrobe_->EquippedSpecialsChanged.Subscribe(this, &SpecialButtonsPanel::Rebuild);
    Rebuild();
}

void SpecialButtonsPanel::Rebuild() {
    // Rebuild is public, so it may be called before Start has set up either of these.
    if (!buttons_ || !wardrobe_)
        return;
    buttons_->Refresh(wardrobe_->EquipedSpecials());
    const std::vector<Ref<SpecialUseButton>>& buttons = buttons_->Items();
    // Too few placements is an error, while a null entry just leaves its button where the item
    // panel put it.
    if (placements.size() < buttons.size())
        throw InvalidOperationError("{} places {} buttons and has {} specials to show", LogName(), placements.size(),
                                    buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (placements[i])
            PlaceAt(buttons[i]->GetObject(), *placements[i]);
}

void SpecialButtonsPanel::PlaceAt(SceneObject& button, SceneObject& placement) {
    const Ref<RectTransform> rect = button.GetComponent<RectTransform>();
    const Ref<RectTransform> parent = rect ? button.Parent()->GetComponent<RectTransform>() : Ref<RectTransform>();
    // Without a RectTransform on both the button and its parent there is no anchored position to
    // work with, so the world position is set directly.
    if (!parent) {
        button.SetPosition(placement.Position());
        return;
    }
    // Layout owns a UI element's place, so the move goes into its anchored position.
    if (const Ref<RectTransform> target = placement.GetComponent<RectTransform>())
        RectTransform::RebuildNow(*target);
    // Both rectangles are laid out before any position is read, since a pending layout would make
    // the offset below stale.
    RectTransform::RebuildNow(*rect);
    const Vec2 from = parent->WorldToLocal(Vec2(button.Position()));
    const Vec2 to = parent->WorldToLocal(Vec2(placement.Position()));
    // Only the difference is added, in the parent's space, so the anchors need not be known:
    // anchored (10, 0), from (50, 20) to (80, 20) gives (40, 0).
    rect->SetAnchoredPosition(rect->anchoredPosition + to - from);
}

const std::vector<Ref<SpecialUseButton>>& SpecialButtonsPanel::Buttons() const {
    // A static empty list gives the returned reference something lasting to point to before Start.
    static const std::vector<Ref<SpecialUseButton>> none;
    return buttons_ ? buttons_->Items() : none;
}

void SpecialButtonsPanel::OnDestroy() {
    if (wardrobe_)
        wardrobe_->EquippedSpecialsChanged.Unsubscribe(this, &SpecialButtonsPanel::Rebuild);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::SpecialButtonsPanel;

VELMORA_TYPE(SpecialButtonsPanel, MonoBehaviour) {
    type.Field("buttonTemplate", &SpecialButtonsPanel::buttonTemplate);
    type.Field("placements", &SpecialButtonsPanel::placements);
}

} // namespace Velmora
