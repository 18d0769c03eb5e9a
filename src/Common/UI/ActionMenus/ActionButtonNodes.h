#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"

namespace Velmora {
class Button;
}

namespace Velmora::Common {

/// A menu item whose button fires it.
class ActionButtonActionNodeBase : public BasicActionMenuActionNode<Button> {
public:
    std::string GetDefaultId() const override { return "button"; }
    void SetupElement(Ref<Button> element) override;
    virtual void Fire() = 0;

private:
    VELMORA_DESCRIBED;
};

/// A button item whose firing is wired in content.
class GenericActionNodeBase : public ActionButtonActionNodeBase {
public:
    Event<> onFire;

    void Fire() override { onFire.Invoke(); }

private:
    VELMORA_DESCRIBED;
};

/// A button item that fires the button items linked to its "actions" port, in link order.
class MultiActionNodeBase : public ActionButtonActionNodeBase {
public:
    OutputPort actions{ActionMenuConnections::ToItem};
    std::vector<ActionButtonActionNodeBase*> children;

    void Fire() override;

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;

    /// Links made or taken away after loading change the children too.
    void OnCreateConnection(const OutputPort& output, const InputPort& input) override;
    void OnRemoveConnection(const OutputPort& output, const InputPort& input) override;
    void GatherChildren();
};

} // namespace Velmora::Common
