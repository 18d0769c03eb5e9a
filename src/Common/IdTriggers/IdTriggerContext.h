#pragma once

#include "Engine/Core/Component.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora::Common {

class IdTriggerBase;

/// A bus of named events on one character or object. Game logic fires an id; trigger components below it and code
/// that registered by hand react, knowing nothing of each other:
///
///     context->Register("counter-success", {this, &StaminaBar::Flash});
///     context->FireTrigger("counter-success");
///
/// Firing runs the id's plain callbacks, then those that take the id, each in registration order, over a snapshot:
/// a callback may register or remove others. A callback whose owner is gone does nothing. Callbacks are equal when
/// they call the same method of the same owner; a removal takes the first equal one.
class IdTriggerContext : public MonoBehaviour {
public:
    using Action = Callback<>;
    using IdAction = Callback<const std::string&>;

    void Register(std::string_view id, Action callback);
    void Register(std::string_view id, IdAction callback);
    void Register(std::string_view id, IdTriggerBase& trigger);
    void Remove(std::string_view id, const Action& callback);
    void Remove(std::string_view id, const IdAction& callback);
    void Remove(std::string_view id, IdTriggerBase& trigger);

    /// Warns "No Triggers for Id <id>" when nothing is registered for it. An error in a callback ends the firing and
    /// reaches the caller.
    void FireTrigger(std::string_view id);
    /// The same for content: animation events and wired events name it "IdTriggerContext.FireTrigger".
    void FireTriggerById(std::string id) { FireTrigger(id); }

private:
    struct Lists {
        std::vector<Action> actions;
        std::vector<IdAction> idActions;
    };
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Lists& ListsOf(std::string_view id);

    std::unordered_map<std::string, Lists, Hash, std::equal_to<>> triggers_;
};

} // namespace Velmora::Common
