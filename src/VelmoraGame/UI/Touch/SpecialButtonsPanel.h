#pragma once

#include "Common/UI/ItemPanel.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora::Game {

class SpecialAttackItem;
class SpecialUseButton;
class SpecialsWardrobe;

/// One touch button per equipped special, each standing at its placement, rebuilt whenever the equipment changes.
class SpecialButtonsPanel : public MonoBehaviour {
public:
    const SpecialUseButton* buttonTemplate = nullptr;
    /// Where button i stands; one per equipped special.
    std::vector<Ref<SceneObject>> placements;

    void Rebuild();
    const std::vector<Ref<SpecialUseButton>>& Buttons() const;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    static void PlaceAt(SceneObject& button, SceneObject& placement);

    std::optional<Common::ItemPanel<SpecialUseButton, const SpecialAttackItem*>> buttons_;
    Ref<SpecialsWardrobe> wardrobe_;
};

} // namespace Velmora::Game
