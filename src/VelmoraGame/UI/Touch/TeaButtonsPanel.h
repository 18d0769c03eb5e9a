#pragma once

#include "Common/UI/ItemPanel.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora::Game {

class ITeaSlot;
class TeaUseButton;
class TeaWardrobe;

/// One touch button for each of the first `max` gourds, in slot order, rebuilt whenever the gourds are reordered.
class TeaButtonsPanel : public MonoBehaviour {
public:
    std::int32_t max = 4;
    const TeaUseButton* buttonTemplate = nullptr;

    void Rebuild();
    const std::vector<Ref<TeaUseButton>>& Buttons() const;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    std::optional<Common::ItemPanel<TeaUseButton, ITeaSlot*>> teaButtons_;
    Ref<TeaWardrobe> teaWardrobe_;
};

} // namespace Velmora::Game
