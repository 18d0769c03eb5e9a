#pragma once

#include "Common/UI/Items/ItemElementParts.h"

namespace Velmora::Common {

class GenericItemElement;
class GenericItemPanel;
class GenericItemsElsGroup;
class IWardrobe;

/// Answers "equipped" with true for an item that the owning panel's wardrobe has equipped; never false.
class WardrobeDataFinder : public ItemDataFinderBase {
public:
    DataValue TryGetData(const IDisplayableItem& item, std::string_view id) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<GenericItemPanel> owner_;
};

/// Refreshes the entry, and rebuilds the list, on its object whenever the panel's wardrobe changes.
class RefreshOnWardrobeChange : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnWardrobeChanged();

    Ref<GenericItemElement> itemElement_;
    Ref<GenericItemsElsGroup> elsGroup_;
    IWardrobe* wardrobe_ = nullptr;
    Ref<GenericItemPanel> panel_;
};

} // namespace Velmora::Common
