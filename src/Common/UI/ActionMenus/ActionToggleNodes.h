#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/Utils/TriggerComponents.h"

#include <functional>

namespace Velmora {
class Toggle;
}

namespace Velmora::Common {

class BoolVariable;
class FlagVariable;

/// Shows `read()` on a toggle without telling its listeners, now and every time the toggle's object is enabled again
/// (so a menu shown again catches up with changes made while it was hidden), and hands each change of the toggle to
/// `write`. T is any toggle with `SetIsOnWithoutNotify` and `onValueChanged`.
template <class T>
void MirrorToggle(const Ref<T>& toggle, std::function<bool()> read, std::function<void(bool)> write) {
    const auto refresh = [toggle, read = std::move(read)] {
        if (toggle)
            toggle->SetIsOnWithoutNotify(read());
    };
    refresh();
    toggle->onValueChanged.Subscribe(toggle, [write = std::move(write)](bool value) { write(value); });
    const Ref<OnEnableTrigger> trigger = toggle->GetObject().template AddComponent<OnEnableTrigger>();
    trigger->result.Subscribe(trigger, refresh);
}

/// A toggle that mirrors a switch variable and sets it.
class BoolVariableToggleActionNode : public BasicActionMenuActionNode<Toggle> {
public:
    BoolVariable* var = nullptr;

    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Toggle> element) override;

private:
    VELMORA_DESCRIBED;
};

/// A toggle that mirrors whether a flag is up, and forces it up or down.
class FlagVariableToggleActionNode : public BasicActionMenuActionNode<Toggle> {
public:
    FlagVariable* var = nullptr;

    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Toggle> element) override;

private:
    VELMORA_DESCRIBED;
};

/// A bare element of the set, with no frame or label; its localized text, when it has one, shows `localizationId`
/// of "GameStrings".
class NoFrameMenuItemNode : public ActionMenuActionNode {
public:
    std::string id;
    std::string localizationId;
    bool showOnConsoles = true;

    Ref<SceneObject> BuildElement(ActionMenu& menu, Ref<SceneObject> panel) override;
    void ValidateWith(const ActionMenuElementSet& elementSet, const LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
