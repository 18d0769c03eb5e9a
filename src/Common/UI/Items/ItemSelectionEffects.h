#pragma once

#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Common/UI/Selection/SelectionEffect.h"

#include <optional>

namespace Velmora::Common {

class LabelSet;

/// Tells the panel above it that the entry on its object is selected, each time it turns on.
class ItemSelectionNotificator : public SelectionEffect {
protected:
    void OnAwake() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;

    Ref<IItemUIElement> uiEl_;
    Ref<ISelectionNotifiable> owner_;
};

/// An entry built by other code (action menus) rather than by a list: it shows its item in the label sets at or
/// below it and tells the panel above it when it turns on.
class ManualUIElement : public SelectionEffect, public IItemUIElement {
public:
    /// Empty means "ItemInfo".
    std::string tableID;

    void Init(std::shared_ptr<const IDisplayableItem> item);
    /// Takes the item's texts again in the new language, and tells the panel again when selected.
    void OnLocaleChanged();

    const LocalizedDisplayableItem* LocalizedItem() const override { return item_ ? &*item_ : nullptr; }
    SceneObject& ElementObject() const override { return GetObject(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;

    void RefreshLabels();

    Ref<ISelectionNotifiable> owner_;
    std::shared_ptr<const IDisplayableItem> originalItem_;
    std::optional<LocalizedDisplayableItem> item_;
    std::vector<Ref<LabelSet>> labels_;
};

} // namespace Velmora::Common
