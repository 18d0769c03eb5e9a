#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

class IWardrobe;

/// The panel that owns a list: its entries tell it when they are selected, and it tells the description panels below
/// it. Loadout panels return their wardrobe.
class GenericItemPanel : public MonoBehaviour, public ISelectionProvider, public ISelectionNotifiable {
public:
    /// Read by the panels of the screens that sell or equip.
    bool isReadonly = true;

    IItemUIElement* Selection() const override;
    Event<IItemUIElement&>& SelectionChanged() override { return selectionChanged_; }
    void OnItemSelected(IItemUIElement& element) override;
    virtual IWardrobe* Wardrobe() { return nullptr; }

private:
    VELMORA_DESCRIBED;

    Event<IItemUIElement&> selectionChanged_;
    Ref<IItemUIElement> selection_;
};

} // namespace Velmora::Common
