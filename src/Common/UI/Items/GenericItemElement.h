#pragma once

#include "Common/UI/Items/ItemElementParts.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>

namespace Velmora {
class Button;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::RilletTools {
class MonoTrigger;
}

namespace Velmora::Common {

class LabelSet;

/// One entry of a list: it shows an item's icon, labels and toggles by data id, asks the finders on its object for
/// values the item does not know, and runs its click actions (or an override trigger) when pressed.
class GenericItemElement : public MonoBehaviour, public IItemUIElement {
public:
    struct ToggleEntry {
        std::string id;
        Ref<SceneObject> gameObject;
    };

    OrderedMap<std::string, Ref<Text>> labels;
    std::vector<UIElementSetterEntry> customSetters;
    std::vector<ToggleEntry> toggleByData;
    Ref<UiImage> icon;
    Ref<Button> button;
    Event<> actionSuccessEvent;
    Event<> actionFailureEvent;
    /// Replaces the click actions while set.
    Ref<RilletTools::MonoTrigger> actionOverrideTrigger;

    void Setup(std::shared_ptr<const IDisplayableItem> item);
    void Refresh();
    /// The first finder's value, else the item's.
    DataValue GetData(std::string_view id) const;
    void AddActionOverride(Ref<RilletTools::MonoTrigger> trigger) { actionOverrideTrigger = std::move(trigger); }
    /// Runs the actions as a click does.
    void OnClick();

    const LocalizedDisplayableItem* LocalizedItem() const override { return item_ ? &*item_ : nullptr; }
    SceneObject& ElementObject() const override { return GetObject(); }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;

    std::optional<LocalizedDisplayableItem> item_;
    std::vector<Ref<ItemDataFinderBase>> dataFinders_;
    std::vector<Ref<ItemElActionBase>> clickActions_;
    Ref<LabelSet> labelSet_;
};

} // namespace Velmora::Common
