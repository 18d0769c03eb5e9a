/*
 * Passes a tab's title text and selected state on to the widgets assigned to it. Unassigned
 * widgets are skipped, so a tab may lack a title or effects. Both methods are also registered by
 * name with the type system.
 */
#include "VelmoraGame/UI/Loadout/MenuTabEl.h"

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

namespace Velmora::Game {

void MenuTabEl::Initialize(const std::string& titleText) {
    if (title)
        title->SetText(titleText);
}

void MenuTabEl::SetSelected(bool selected) {
    for (const Ref<Common::SelectionEffect>& effect : selectionEffects)
        if (effect)
            effect->SetSelected(selected);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::MenuTabEl;

VELMORA_TYPE(MenuTabEl, MonoBehaviour) {
    type.Field("selectionEffects", &MenuTabEl::selectionEffects);
    type.Field("title", &MenuTabEl::title);
    type.Method("Initialize", &MenuTabEl::Initialize);
    type.Method("SetSelected", &MenuTabEl::SetSelected);
}

} // namespace Velmora
