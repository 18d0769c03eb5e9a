/*
 * Pushes values into four independent maps of widgets in one pass: labels, icons, bool toggles,
 * then presence toggles. `valueOf` is asked once per entry that has a widget, so a key used in
 * several maps is looked up several times.
 */
#include "Common/UI/Widgets/ValueDisplay.h"

#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common::ValueDisplay {

void Show(const OrderedMap<std::string, Ref<Text>>& labels, const OrderedMap<std::string, Ref<UiImage>>& icons,
          const OrderedMap<std::string, Ref<SceneObject>>& boolToggles,
          const OrderedMap<std::string, Ref<SceneObject>>& presenceToggles,
          const std::function<DataValue(const std::string&)>& valueOf, IconSlot slot) {
    for (const auto& [key, label] : labels)
        if (label)
            label->SetText(valueOf(key).ToText());
    for (const auto& [key, icon] : icons) {
        if (!icon)
            continue;
        // Held in a local because `As` yields a pointer that can point into it.
        const DataValue value = valueOf(key);
        Sprite* const* sprite = value.As<Sprite*>();
        if (slot == IconSlot::Sprite)
            icon->SetSprite(sprite ? *sprite : nullptr);
        else
            icon->SetOverrideSprite(sprite ? *sprite : nullptr);
    }
    for (const auto& [key, toggle] : boolToggles)
        if (toggle)
            toggle->SetActive(valueOf(key).IsTrue());
    // A value of false still counts as present: it turns a bool toggle off but a presence toggle
    // on.
    for (const auto& [key, toggle] : presenceToggles)
        if (toggle)
            toggle->SetActive(valueOf(key).HasValue());
}

} // namespace Velmora::Common::ValueDisplay
