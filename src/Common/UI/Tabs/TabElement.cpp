/*
 * Fills in a tab header and shows whether it is the active one. The two Initialize overloads
 * choose who drives the title, the localised label or a plain string, and both finish in
 * SetUpIcon.
 */
#include "Common/UI/Tabs/TabElement.h"

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void TabElement::Initialize(const LocalizedString& localizedTitle, Sprite* iconSprite) {
    // A plain Initialize with an empty title hides this object, so it is switched on again here.
    if (title)
        title->GetObject().SetActive(true);
    if (localizeEvent) {
        localizeEvent->SetEnabled(true);
        localizeEvent->SetEntry(localizedTitle.table, localizedTitle.key);
    }
    SetUpIcon(iconSprite);
}

void TabElement::Initialize(const std::string& plainTitle, Sprite* iconSprite) {
    // Disabled before the plain text is set, so that the localised label does not compete for the
    // title.
    if (localizeEvent)
        localizeEvent->SetEnabled(false);
    if (title) {
        title->GetObject().SetActive(!plainTitle.empty());
        title->SetText(plainTitle);
    }
    SetUpIcon(iconSprite);
}

void TabElement::SetUpIcon(Sprite* sprite) {
    if (!icon)
        return;
    icon->SetSprite(sprite);
    // A null sprite hides the icon object instead of leaving a blank image.
    icon->GetObject().SetActive(sprite != nullptr);
}

void TabElement::SetSelected(bool selected) {
    for (const Ref<SelectionEffect>& effect : selectionEffects)
        if (effect)
            effect->Apply(selected);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(TabElement, MonoBehaviour) {
    type.Field("selectionEffects", &TabElement::selectionEffects);
    type.Field("title", &TabElement::title);
    type.Field("localizeEvent", &TabElement::localizeEvent);
    type.Field("icon", &TabElement::icon);
}

} // namespace Velmora
