#pragma once

#include "Common/Blackboards/Blackboard.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// A board of a scene object's own short-lived values, apart from the session's store and never saved.
class BlackboardComponent : public MonoBehaviour {
public:
    /// Set-up that content attaches; each runs once, when the component initialises.
    class Behaviour : public Object, public IBehaviour<BlackboardComponent&> {};

    std::vector<std::unique_ptr<Behaviour>> behavours;
    Blackboard blackboard;

    /// Throws MissingKeyError.
    const BlackboardValue& Get(std::string_view id) const { return blackboard.At(id); }
    /// Throws MissingKeyError, or InvalidCastError for a value of another kind.
    template <class T>
    T Get(std::string_view id) {
        BlackboardValue& value = const_cast<BlackboardValue&>(blackboard.At(id));
        value.Repair<T>();
        return value.As<T>();
    }
    void Set(std::string_view id, BlackboardValue value) { blackboard.Set(id, std::move(value)); }

    /// Runs the behaviours in order, the first time only. Waking calls it.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override { Initialize(); }

    bool initialized_ = false;
};

} // namespace Velmora::Common
