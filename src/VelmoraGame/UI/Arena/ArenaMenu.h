#pragma once

#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/UI/Items/ItemElementParts.h"
#include "RilletTools/Interactables/MonoTrigger.h"

// The arena menu: the fights the player has unlocked, the one picked started after a confirmation, and a retry of the
// fight last fought.

namespace Velmora::Game {

class ArenaProgress;

/// The unlocked fights, in the progress's order.
class AvailableArenasGroup final : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    ArenaProgress* arenaProgress_ = nullptr;
};

/// The menu's panel: tells its description panels what is selected, and starts on the fight marked for a retry.
class ArenaPanel final : public MonoBehaviour,
                         public Common::ISelectionProvider,
                         public Common::ISelectionNotifiable,
                         public Common::IFocusTargetProvider {
public:
    Ref<AvailableArenasGroup> arenasGroup;

    Common::IItemUIElement* Selection() const override { return selection_; }
    Event<Common::IItemUIElement&>& SelectionChanged() override { return selectionChanged_; }
    void OnItemSelected(Common::IItemUIElement& element) override;
    /// The entry of the retry-marked fight; none without a mark or without its entry.
    Ref<SceneObject> GetFocusSelection() override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;

    ArenaProgress* arenaProgress_ = nullptr;
    Common::IItemUIElement* selection_ = nullptr;
    Event<Common::IItemUIElement&> selectionChanged_;
};

/// A fight entry's click: asks first, and on yes closes the menu and goes to the fight.
class ArenaButtonAction final : public Common::ItemElActionBase {
public:
    std::string sfx;
    Common::GenericConfirmationPopup::LocalizedMesage message;

    /// Always false: the fight starts only after the confirmation.
    bool TryRun() override;

private:
    VELMORA_DESCRIBED;

    void OnAnswered(bool yes);
};

/// Asks whether to fight the retry-marked fight again, and on yes goes to it.
class ArenaRetryTrigger final : public RilletTools::MonoTrigger {
public:
    std::string sfx;
    Common::GenericConfirmationPopup::LocalizedMesage message;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void OnAnswered(bool yes);
};

} // namespace Velmora::Game
