/*
 * Turns a list of items into entries under a parent object and builds them anew when the items
 * change. Initialize makes the first build, from Start or from an earlier SetItems, and built_
 * sends later changes to RespawnItems instead. A respawn notes the index of the selected entry,
 * clears the parent, spawns again and then selects by that index.
 */
#include "Common/UI/Items/GenericItemsElsGroup.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selection.h"

#include <algorithm>

namespace Velmora::Common {

void GenericItemsElsGroup::Start() {
    // SetItems may already have built the list before Start runs; a second build would only
    // replace those entries.
    if (!built_)
        Initialize();
}

SceneObject& GenericItemsElsGroup::SpawnParent() const {
    return spawnParentOverride ? *spawnParentOverride : GetObject();
}

GenericItemsElsGroup::Items GenericItemsElsGroup::CurrentItems() {
    // An override wins even when it is an empty list, since what counts is that one was set.
    return itemsOverride_ ? *itemsOverride_ : GetDefaultItems();
}

void GenericItemsElsGroup::Initialize() {
    // Set before spawning, so that a SetItems call made during the first build respawns rather
    // than initializing a second time.
    built_ = true;
    items_ = CurrentItems();
    elements_.clear();
    // When this is off, the authored children survive the first build only: a respawn clears
    // everything under the parent.
    if (clearChildrenAtStart)
        ClearChildren();
    Spawn();
}

void GenericItemsElsGroup::ClearChildren() {
    // Deactivated first, so that layout already leaves out what goes at the end of the frame.
    for (const Ref<SceneObject>& child : SpawnParent().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    elements_.clear();
}

void GenericItemsElsGroup::Spawn() {
    const Ref<SceneObject> parent(&SpawnParent());
    for (const std::shared_ptr<const IDisplayableItem>& item : items_) {
        // Checked per item, so a list with no items needs no template.
        if (!elementTemplate)
            throw MissingObjectError("{} has no entry template", GetObject().Path());
        const Ref<GenericItemElement> element = Instantiate(elementTemplate, {.parent = parent});
        element->Setup(item);
        elements_.push_back(element);
    }
    // With 3 items and a minimum of 5, i runs over 3 and 4 and adds two fillers. They are not put
    // in elements_, so a reselect cannot land on them.
    for (int i = static_cast<int>(items_.size()); i < minItems && dummyTemplate; ++i)
        Instantiate(dummyTemplate, {.parent = parent});
    if (spaceAtEnd > 0) {
        const Ref<SceneObject> spacer = SceneObject::Create(SpacerName, parent);
        spacer->AddComponent<RectTransform>()->SetSizeWithCurrentAnchors(Axis::Vertical, spaceAtEnd);
    }
    // The layout is rebuilt before OnRespawn, so its listeners, and the reselection after it, come
    // after the new entries are laid out.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        RectTransform::RebuildNow(*rect);
    OnRespawn.Invoke();
}

void GenericItemsElsGroup::SetItems(Items newItems) {
    // Kept as the override so that later respawns read the same items again. items_ is set as well
    // because a static list does not read them again.
    itemsOverride_ = newItems;
    items_ = std::move(newItems);
    if (built_)
        RespawnItems();
    else
        Initialize();
}

void GenericItemsElsGroup::RespawnItems() {
    // The index must be taken before ClearChildren empties elements_. Only an entry's own object
    // matches; a selected child of an entry gives -1.
    const Ref<SceneObject> selected = UI::Selected();
    const auto at = std::find_if(elements_.begin(), elements_.end(), [&](const Ref<GenericItemElement>& element) {
        return element && selected == &element->GetObject();
    });
    const int respawnSelIndex = at == elements_.end() ? -1 : static_cast<int>(at - elements_.begin());
    ClearChildren();
    if (!staticItems)
        items_ = CurrentItems();
    Spawn();
    if (reselectOnRespawn)
        Reselect(respawnSelIndex);
}

// A negative index means no entry was selected, so focus elsewhere is left alone. Otherwise the
// index is clamped: if the last of 4 entries was selected and 3 remain, index 3 becomes 2. An
// empty list hands the choice to the focus target above it.
void GenericItemsElsGroup::Reselect(int index) {
    if (index < 0)
        return;
    if (!elements_.empty()) {
        UI::Select(Ref<SceneObject>(&elements_[std::min<std::size_t>(index, elements_.size() - 1)]->GetObject()));
    } else if (const Ref<FocusTarget> target = GetComponentInParent<FocusTarget>()) {
        target->ReselectFirstTarget();
    }
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GenericItemsElsGroup, MonoBehaviour) {
    type.Field("spawnParentOverride", &GenericItemsElsGroup::spawnParentOverride);
    type.Field("template", &GenericItemsElsGroup::elementTemplate);
    type.Field("dummyTemplate", &GenericItemsElsGroup::dummyTemplate);
    type.Field("minItems", &GenericItemsElsGroup::minItems);
    type.Field("reselectOnRespawn", &GenericItemsElsGroup::reselectOnRespawn);
    type.Field("clearChildrenAtStart", &GenericItemsElsGroup::clearChildrenAtStart);
    type.Field("staticItems", &GenericItemsElsGroup::staticItems);
    type.Field("spaceAtEnd", &GenericItemsElsGroup::spaceAtEnd);
    type.Field("OnRespawn", &GenericItemsElsGroup::OnRespawn);
    type.Method("RespawnItems", &GenericItemsElsGroup::RespawnItems);
}

VELMORA_TYPE(ManualItemElsGroup, GenericItemsElsGroup) {}

} // namespace Velmora
