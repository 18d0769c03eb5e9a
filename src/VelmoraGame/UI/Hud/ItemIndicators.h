#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora {
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {
class BlackboardManager;
class BlackboardValue;
class BuffHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class ITeaSlot;
class PlayerActionNodeBase;
class PlayerActionNodeVariable;
class TeaWardrobe;

/// The active tea gourd: its tea's icon and its doses. A switch to another gourd raises `SwitchedEvent`; the first
/// display does not.
class ConsumableIndicator final : public MonoBehaviour {
public:
    Event<> SwitchedEvent;
    Ref<UiImage> img;
    Ref<Text> text;

    void SetSlotTo(ITeaSlot& newSlot);
    void UpdateValue();
    void UpdateIcon();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void Unfollow();

    Ref<TeaWardrobe> inventory_;
    Ref<ITeaSlot> slot_;
};

/// The icon of the equipped special attack; hidden when none is equipped. A change after the first display raises
/// `SwitchedEvent`.
class SelectedSpecialIndicator final : public MonoBehaviour {
public:
    Ref<UiImage> img;
    /// Holds the equipped special's entry node, whose sprite is the icon.
    const PlayerActionNodeVariable* selectionVariable = nullptr;
    Event<> SwitchedEvent;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnSelectionChanged(const Common::BlackboardValue& value);
    void Display(const PlayerActionNodeBase* node);

    Ref<Common::BlackboardManager> blackboard_;
    bool fullySetup_ = false;
};

/// The icons of the player's buffs that show one, in the holder's order, redrawn on every change of the buffs.
class PlayerBuffsUIPanel final : public MonoBehaviour {
public:
    UiImage* iconTemplate = nullptr;
    /// Authored for the look; icons go under the panel itself.
    Ref<SceneObject> iconsParent;

    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void DestroyIcons();

    Ref<Common::BuffHolder> buffsHolder_;
};

} // namespace Velmora::Game
