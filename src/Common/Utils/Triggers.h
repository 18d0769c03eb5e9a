#pragma once

#include "Common/Blackboards/ManualConditionCheck.h"
#include "Common/Utils/Actions.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Component.h"

#include <memory>
#include <string>
#include <vector>

// The kinds of ITrigger that scenes pick per entry: each does one thing in Fire.
namespace Velmora {
class Animator;
}

namespace Velmora::Common {

/// Runs a callback trigger as a plain one, not waiting for it.
class CallbackTriggerTriggerWrapper : public Object, public ITrigger {
public:
    std::shared_ptr<ICallbackTrigger> trigger;

    void Fire() override;
};

/// Sets an object's active state.
class ObjectActivationTrigger : public Object, public ITrigger {
public:
    Ref<SceneObject> target;
    bool value = false;

    void Fire() override;
};

/// Plays an animator state on layer 0 from its start.
class PlayAnimationTrigger : public Object, public ITrigger {
public:
    Ref<Animator> animator;
    std::string id;

    void Fire() override;
};

/// Respawns the player at the checkpoint touched last.
class RespawnTrigger : public Object, public ITrigger {
public:
    void Fire() override;
};

/// Sets the active state of the object that a source names at the moment of firing.
class SourcedObjectActivationTrigger : public Object, public ITrigger {
public:
    std::shared_ptr<ISceneObjectSource> source;
    bool value = false;

    void Fire() override;
};

/// Checks once and switches every toggle, in order, to the result. Without a check the result is false.
class ToggleByConditionsTrigger : public Object, public ITrigger {
public:
    std::shared_ptr<IConditionCheck> conditionCheck;
    std::vector<std::shared_ptr<IToggle>> toggles;

    void Fire() override;
};

/// Leaves nothing selected in the UI.
class UISelectionClearTrigger : public Object, public ITrigger {
public:
    void Fire() override;
};

/// Raises a wired event.
class EngineEventTrigger : public Object, public ITrigger {
public:
    Event<> result;

    void Fire() override;
};

} // namespace Velmora::Common
