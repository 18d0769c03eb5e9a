#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>
#include <vector>

namespace Velmora::Common {

/// Gives a scene object the id by which scripts, continuity graphs and cutscenes name it. It registers with the
/// dialogue service when it wakes (when enabled) or starts, and stays registered until its id changes or the next
/// scene is created, whether or not it is destroyed first.
class DialogueObject : public MonoBehaviour {
public:
    enum class ToggleMode { Self = 0, Children = 1, Targets = 2 };

    /// Run by the script's event commands.
    Event<> EventTrigger;
    ToggleMode toggleMode = ToggleMode::Self;
    /// Switched in Targets mode.
    std::vector<Ref<SceneObject>> targets;
    /// Switches its object off when it starts, after registering, so that scripts can switch it on later.
    bool startDeactivated = false;

    const std::string& Id() const { return id; }
    /// Registers under the new id, after leaving the old one.
    void SetId(std::string value);
    /// Nothing with an empty id.
    void Register();
    void Deregister();

    /// Switches itself, its children or its targets, by its toggle mode.
    void SetToggle(bool value);
    void Fire();
    /// Runs the event, then RunWithCallback.
    void Fire(Callback<> callback);
    /// Calls back at once; dialogue events call back when their sequence ends.
    virtual void RunWithCallback(Callback<> callback);

protected:
    /// Wake-time work of subclasses, after registering.
    virtual void OnAwake() {}
    void Awake() final;
    void Start() override;

    /// Authored ids use "_" where a "-" was typed.
    std::string id;

private:
    VELMORA_DESCRIBED;

    bool registered = false;
};
VELMORA_ENUM(DialogueObject::ToggleMode, Self, Children, Targets);

/// A named place that scripts move and warp characters to.
class DialogueWaypoint : public DialogueObject {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
