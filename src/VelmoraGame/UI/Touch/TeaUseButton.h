#pragma once

#include "Common/Mobile/CustomizableOnScreenButton.h"
#include "Common/UI/ItemPanel.h"

namespace Velmora {
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::RilletTools {
class MonoToggle;
}

namespace Velmora::Game {

class ITeaSlot;
class TeaWardrobe;

/// The touch button of one gourd: a press makes its gourd the active one before the button's control reads 1, so
/// the item input that follows drinks from it. It shows the gourd's tea and doses, and hides while it holds no tea.
class TeaUseButton : public Common::CustomizableOnScreenButton, public Common::IPanelElement<ITeaSlot*> {
public:
    Ref<UiImage> icon;
    Ref<Text> amountText;
    /// On while the gourd has doses.
    Ref<RilletTools::MonoToggle> greyOutToggle;

    void SetTarget(ITeaSlot* slot) override;
    void RefreshView();
    ITeaSlot* Slot() const { return slot_.Get(); }

protected:
    void BeforeTrigger() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void Follow(ITeaSlot* slot);

    Ref<TeaWardrobe> teaInventory_;
    Ref<ITeaSlot> slot_;
};

} // namespace Velmora::Game
