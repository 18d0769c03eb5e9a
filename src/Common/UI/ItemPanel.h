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
        : _parent(&parent), _template(&elementTemplate), _preSpawnedChildrenBehaviour(behaviour) {
        if (_preSpawnedChildrenBehaviour == ItemPanelSpawnBehaviour::ClearPreSpawned) {
            for (const Ref<SceneObject>& child : TransformExtensions::GetDirectChildren(parent))
                child->Destroy();
            return;
        }
        _preSpawnedChildren = TransformExtensions::GetDirectChildren(parent);
    }

    const std::vector<Ref<Element>>& Items() const { return _items; }

    void Refresh(const std::vector<Data>& data) {
        if (!_parent)
            throw InvalidOperationError("The item panel's parent is gone");
        bool changed = false;
        std::size_t i = 0;
        for (; i < data.size(); ++i) {
            if (i == _items.size()) {
                const Ref<Element> spawned = Instantiate(_template, {.parent = _parent});
                _items.push_back(spawned);
                spawned->OnSpawned();
                changed = true;
            }
            _items[i]->SetTarget(data[i]);
        }
        while (_items.size() > i) {
            Remove(_items.back());
            _items.pop_back();
            changed = true;
        }
        if (changed && _preSpawnedChildrenBehaviour == ItemPanelSpawnBehaviour::BeforePreSpawned)
            for (const Ref<SceneObject>& child : _preSpawnedChildren)
                if (child)
                    child->SetSiblingIndex(static_cast<int>(_parent->Children().size()) - 1);
    }

    void Dispose() {
        for (const Ref<Element>& element : _items)
            Remove(element);
        _items.clear();
    }

private:
    static void Remove(const Ref<Element>& element) {
        if (!element)
            return;
        element->Dispose();
        element->GetObject().Destroy();
    }

    Ref<SceneObject> _parent;
    const Element* _template;
    std::vector<Ref<Element>> _items;
    ItemPanelSpawnBehaviour _preSpawnedChildrenBehaviour;
    std::vector<Ref<SceneObject>> _preSpawnedChildren;
};

} // namespace Velmora::Common
