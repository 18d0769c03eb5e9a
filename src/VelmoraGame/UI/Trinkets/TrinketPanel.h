#pragma once

#include "Engine/Core/Component.h"

#include <vector>

// The trinket page of the loadout menus: the loadout row of equipped trinkets with a slot bar, the grid of every
// trinket of the game (one not found shown as an empty entry), and a description of the focused entry. A click
// equips or unequips; a read-only page only shows.

namespace Velmora {
class LocalizedLabel;
}

namespace Velmora::Common {
class DiscreteBar;
class ProjectionDiscreteBar;
} // namespace Velmora::Common

namespace Velmora::Game {

class ITrinketDisplay;
class TrinketDescriptionPanel;
class TrinketInventoryPanel;
class TrinketItem;
class TrinketLoadoutPanel;
class TrinketUIEl;
class TrinketWardrobe;

class TrinketPanel : public MonoBehaviour {
public:
    bool isReadonly = false;
    Ref<TrinketLoadoutPanel> loadout;
    Ref<TrinketInventoryPanel> inventory;
    Ref<TrinketDescriptionPanel> description;
    Event<TrinketUIEl&> FocusedItemChanged;

    /// The entry that last received the UI selection; null before any.
    TrinketUIEl* FocusedItem() const;
    void OnFocused(TrinketUIEl& element);
    /// The loadout's first entry, else the inventory's; for focus providers.
    Ref<SceneObject> FindFirstSelection() const;

private:
    VELMORA_DESCRIBED;

    void Start() override;

    Ref<TrinketUIEl> focusedItem_;
};

/// Entries of some trinkets under `spawnPoint`, padded with placeholders up to `minElements`.
class TrinketGroupPanelBase : public MonoBehaviour {
public:
    TrinketUIEl* uiElTemplate = nullptr;
    Ref<SceneObject> spawnPoint;
    int minElements = 0;
    SceneObject* dummyElTemplate = nullptr;

    const std::vector<Ref<TrinketUIEl>>& Elements() const { return elements_; }
    const std::vector<Ref<SceneObject>>& DummyElements() const { return dummyElements_; }

    virtual void Initialize();
    /// Builds every entry again, keeping the selection on the same place when one of them held it.
    void Repopulate();
    void ClearAll();
    void SpawnElement(const TrinketItem& trinket);
    void SpawnDummyElement();

protected:
    /// The trinkets to show, in order.
    virtual std::vector<const TrinketItem*> GetTrinkets() const = 0;
    TrinketWardrobe* Wardrobe() const { return wardrobe_.Get(); }

private:
    VELMORA_DESCRIBED;

    int SelectedIndex() const;
    void Reselect(int index);
    SceneObject& SpawnParent();

    std::vector<Ref<TrinketUIEl>> elements_;
    std::vector<Ref<SceneObject>> dummyElements_;
    Ref<TrinketWardrobe> wardrobe_;
};

/// Every trinket of the game, owned or not.
class TrinketInventoryPanel : public TrinketGroupPanelBase {
protected:
    std::vector<const TrinketItem*> GetTrinkets() const override;

private:
    VELMORA_DESCRIBED;
};

/// The equipped trinkets, in equip order, and the slot bar: slots used, and what the focused trinket would add.
class TrinketLoadoutPanel : public TrinketGroupPanelBase {
public:
    Ref<Common::ProjectionDiscreteBar> slotsBar;

    void Initialize() override;
    void Rebuild();
    void RefreshBar();

protected:
    std::vector<const TrinketItem*> GetTrinkets() const override;

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;

    Ref<TrinketPanel> panel_;
};

/// The focused entry's name, text and slot cost.
class TrinketDescriptionPanel : public MonoBehaviour {
public:
    static constexpr int CostBarCapacity = 7;

    Ref<LocalizedLabel> title;
    Ref<LocalizedLabel> description;
    Ref<Common::DiscreteBar> costBar;

    void Initialize(TrinketPanel& owner);
    void Show(const ITrinketDisplay& display);

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;
    void OnFocusedItemChanged(TrinketUIEl& element);

    Ref<TrinketPanel> owner_;
};

} // namespace Velmora::Game
