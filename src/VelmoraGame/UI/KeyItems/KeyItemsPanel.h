#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {
class Inventory;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

class KeyItem;

/// One key item of the row: its icon, and its count when above one.
class KeyItemsPanelElement final : public MonoBehaviour {
public:
    Ref<UiImage> icon;
    Ref<Text> text;

    void UpdateItem(const KeyItem& item, int count);

private:
    VELMORA_DESCRIBED;
};

/// The row of key-item icons. It starts empty and follows the "keys" inventory: an item gets its element at its next
/// change and loses it when its count reaches 0. Items without a sprite are not shown.
class KeyItemsPanel final : public MonoBehaviour {
public:
    const KeyItemsPanelElement* elementTemplate = nullptr;

    const OrderedMap<const KeyItem*, Ref<KeyItemsPanelElement>>& Elements() const { return elements_; }

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnAmountChanged(const Common::InventoryEventArgs& change);

    OrderedMap<const KeyItem*, Ref<KeyItemsPanelElement>> elements_;
    Common::Inventory* inventory_ = nullptr;
};

} // namespace Velmora::Game
