#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora::Common {

class GenericItemElement;

/// A list: one entry per item from a template, padded with fillers up to `minItems`, and an optional spacer at the
/// end. Every change of items builds all entries again, keeping the selected place when it can. Subclasses supply
/// the items.
class GenericItemsElsGroup : public MonoBehaviour {
public:
    using Items = std::vector<std::shared_ptr<const IDisplayableItem>>;
    static constexpr const char* SpacerName = "[SPACE]";

    /// Its own object when not set.
    Ref<SceneObject> spawnParentOverride;
    GenericItemElement* elementTemplate = nullptr;
    SceneObject* dummyTemplate = nullptr;
    int minItems = 0;
    bool reselectOnRespawn = true;
    /// Destroys the parent's authored children first.
    bool clearChildrenAtStart = true;
    /// A respawn keeps the current items.
    bool staticItems = false;
    /// Height of a spacer after the last entry.
    float spaceAtEnd = 0;
    Event<> OnRespawn;

    /// Empty before it is built.
    const std::vector<Ref<GenericItemElement>>& Elements() const { return elements_; }
    const Items& GetItems() const { return items_; }
    void SetItems(Items newItems);
    void RespawnItems();

protected:
    virtual Items GetDefaultItems() = 0;

private:
    VELMORA_DESCRIBED;

    void Start() override;

    SceneObject& SpawnParent() const;
    void Initialize();
    Items CurrentItems();
    void ClearChildren();
    void Spawn();
    void Reselect(int index);

    Items items_;
    std::optional<Items> itemsOverride_;
    std::vector<Ref<GenericItemElement>> elements_;
    bool built_ = false;
};

/// A list whose items come only through SetItems.
class ManualItemElsGroup : public GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override { return {}; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
