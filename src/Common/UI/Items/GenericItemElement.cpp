/*
 * Draws one list entry from its item and answers presses of its button. Setup wraps the item for
 * localisation and calls Refresh, whose labels and toggles read through GetData, so a finder on
 * the object can answer before the item does. Awake collects the finders, click actions and label
 * set, so a refresh that runs before it draws without them.
 */
#include "Common/UI/Items/GenericItemElement.h"

#include "Common/UI/Items/LabelSet.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Common {

void GenericItemElement::Awake() {
    dataFinders_ = GetObject().GetComponents<ItemDataFinderBase>();
    clickActions_ = GetObject().GetComponents<ItemElActionBase>();
    labelSet_ = GetComponent<LabelSet>();
    if (button)
        button->onClick.Subscribe(this, &GenericItemElement::OnClick);
}

void GenericItemElement::OnDestroy() {
    if (button)
        button->onClick.UnsubscribeAll(this);
}

void GenericItemElement::Setup(std::shared_ptr<const IDisplayableItem> item) {
    item_ = LocalizedDisplayableItem::GenerateFromDefaultTable(std::move(item));
    Refresh();
}

void GenericItemElement::Refresh() {
    // A refresh may arrive from outside before Setup has given the entry an item; the widgets then
    // stay as they are.
    if (!item_)
        return;
    if (icon) {
        Sprite* sprite = item_->Icon();
        icon->SetSprite(sprite);
        // An item without a sprite hides the whole icon object, and a later item with one shows it
        // again.
        icon->GetObject().SetActive(sprite != nullptr);
    }
    for (const auto& [id, label] : labels) {
        const DataValue data = GetData(id);
        Log::Info("Updated label {} : {}", id, data.ToText());
        // A label whose id yields no value keeps its former text instead of being blanked.
        if (!label || !data)
            continue;
        const auto* pages = data.As<std::vector<std::string>>();
        // A label has room for one text, so of the pages "A" and "B" it shows "A", and an empty
        // list of pages clears it.
        label->SetText(pages ? (pages->empty() ? std::string() : pages->front()) : data.ToText());
    }
    for (const ToggleEntry& entry : toggleByData)
        if (entry.gameObject) {
            const DataValue data = GetData(entry.id);
            // A bool counts by its truth and any other kind by its presence, so false hides the
            // object while a text value shows it.
            entry.gameObject->SetActive(data.As<bool>() ? data.IsTrue() : data.HasValue());
        }
    if (labelSet_)
        labelSet_->Refresh(*item_);
    // Setters receive the item itself, not this entry, so what they read with its GetData does not
    // pass through the finders.
    for (const UIElementSetterEntry& entry : customSetters)
        if (entry.setter)
            entry.setter->Fire(*item_);
}

DataValue GenericItemElement::GetData(std::string_view id) const {
    if (!item_)
        return {};
    for (const Ref<ItemDataFinderBase>& finder : dataFinders_)
        if (finder)
            if (DataValue found = finder->TryGetData(*item_, id))
                return found;
    return item_->GetData(id);
}

// An override counts as success whatever its trigger does. Otherwise the actions are tried in
// order until one returns true: with results false, true, true the third is not run. An entry
// without actions ends in the failure event.
void GenericItemElement::OnClick() {
    bool success = false;
    if (actionOverrideTrigger) {
        Log::Info("Action override triggered");
        actionOverrideTrigger->Fire();
        success = true;
    } else {
        for (const Ref<ItemElActionBase>& action : clickActions_)
            if (action && action->TryRun()) {
                success = true;
                break;
            }
    }
    (success ? actionSuccessEvent : actionFailureEvent).Invoke();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GenericItemElement::ToggleEntry) {
    type.Field("id", &GenericItemElement::ToggleEntry::id);
    type.Field("gameObject", &GenericItemElement::ToggleEntry::gameObject);
}

VELMORA_TYPE(GenericItemElement, MonoBehaviour) {
    type.Field("labels", &GenericItemElement::labels);
    type.Field("customSetters", &GenericItemElement::customSetters);
    type.Field("toggleByData", &GenericItemElement::toggleByData);
    type.Field("icon", &GenericItemElement::icon);
    type.Field("button", &GenericItemElement::button);
    type.Field("actionSuccessEvent", &GenericItemElement::actionSuccessEvent);
    type.Field("actionFailureEvent", &GenericItemElement::actionFailureEvent);
    type.Field("actionOverrideTrigger", &GenericItemElement::actionOverrideTrigger);
    type.Method("Refresh", &GenericItemElement::Refresh);
    type.Method("OnClick", &GenericItemElement::OnClick);
}

} // namespace Velmora
