#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

class IDisplayableItem;
class ItemDataFinderBase;

/// Shows an item's values by data id: labels their text, icons a sprite value as their override sprite, bool toggles
/// exactly for true, presence toggles for any value. The finders on its object answer first.
class LabelSet : public MonoBehaviour {
public:
    OrderedMap<std::string, Ref<Text>> labels;
    OrderedMap<std::string, Ref<UiImage>> icons;
    OrderedMap<std::string, Ref<SceneObject>> boolToggles;
    OrderedMap<std::string, Ref<SceneObject>> presenceToggles;

    void Refresh(const IDisplayableItem& item);

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    std::vector<Ref<ItemDataFinderBase>> dataFinders_;
};

} // namespace Velmora::Common
