#pragma once

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"

#include <vector>

namespace Velmora::Common {

/// An element of an ItemPanel, shown for one datum at a time.
template <class T>
class IPanelElement {
public:
    virtual ~IPanelElement() = default;
    /// Once, after it was spawned and before its first target.
    virtual void OnSpawned() {}
    virtual void SetTarget(T data) = 0;
    /// Before its object is destroyed by the panel.
    virtual void Dispose() {}
};

/// What becomes of the children that the parent had when the panel was made.
enum class ItemPanelSpawnBehaviour {
    /// Kept after the spawned elements.
    BeforePreSpawned = 0,
    /// Kept before them.
    AfterPreSpawned = 1,
    /// Destroyed.
    ClearPreSpawned = 2,
};

/// Binds one UI element per datum under a parent: element i shows datum i, extra data spawn elements from the
/// template, surplus elements are disposed of and destroyed from the end.
///
///     ItemPanel<TeaUseButton, ITeaSlot*> buttons{*buttonTemplate, GetObject(),
///     ItemPanelSpawnBehaviour::AfterPreSpawned}; buttons.Refresh(wardrobe.Slots());
template <class Element, class Data>
class ItemPanel {
public:
    ItemPanel(const Element& elementTemplate, SceneObject& parent, ItemPanelSpawnBehaviour behaviour)
        : parent_(&parent), template_(&elementTemplate), behaviour_(behaviour) {
        if (behaviour_ == ItemPanelSpawnBehaviour::ClearPreSpawned) {
            for (const Ref<SceneObject>& child : TransformExtensions::GetDirectChildren(parent))
                child->Destroy();
            return;
        }
        preSpawnedChildren_ = TransformExtensions::GetDirectChildren(parent);
    }

    const std::vector<Ref<Element>>& Items() const { return items_; }

    void Refresh(const std::vector<Data>& data) {
        if (!parent_)
            throw InvalidOperationError("The item panel's parent is gone");
        bool changed = false;
        std::size_t i = 0;
        for (; i < data.size(); ++i) {
            if (i == items_.size()) {
                const Ref<Element> spawned = Instantiate(template_, {.parent = parent_});
                items_.push_back(spawned);
                spawned->OnSpawned();
                changed = true;
            }
            items_[i]->SetTarget(data[i]);
        }
        while (items_.size() > i) {
            Remove(items_.back());
            items_.pop_back();
            changed = true;
        }
        if (changed && behaviour_ == ItemPanelSpawnBehaviour::BeforePreSpawned)
            for (const Ref<SceneObject>& child : preSpawnedChildren_)
                if (child)
                    child->SetSiblingIndex(static_cast<int>(parent_->Children().size()) - 1);
    }

    void Dispose() {
        for (const Ref<Element>& element : items_)
            Remove(element);
        items_.clear();
    }

private:
    static void Remove(const Ref<Element>& element) {
        if (!element)
            return;
        element->Dispose();
        element->GetObject().Destroy();
    }

    Ref<SceneObject> parent_;
    const Element* template_;
    std::vector<Ref<Element>> items_;
    ItemPanelSpawnBehaviour behaviour_;
    std::vector<Ref<SceneObject>> preSpawnedChildren_;
};

} // namespace Velmora::Common
