/*
 * Holds the four boards by scope index and one event per listened id. SetValue stores first and
 * then notifies; searching reads walk from a starting scope to the higher indices. The checkpoint,
 * respawn, scene unload and load steps change the boards directly, so listeners hear nothing of
 * them.
 */
#include "Common/Blackboards/BlackboardManager.h"

#include "Common/Blackboards/BlackboardVariable.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {

std::size_t BlackboardManager::Index(BlackboardScope scope) {
    const auto index = static_cast<std::size_t>(scope);
    // A negative scope is caught here too, since the cast to an unsigned index turns -1 into a
    // huge number.
    if (index >= BoardCount)
        throw OutOfRangeError("There is no blackboard of scope {}", static_cast<int>(scope));
    return index;
}

Ref<BlackboardManager> BlackboardManager::InstanceIfAvailable() {
    if (Engine::Current().IsQuitting() && !HasInstance())
        return {};
    return Instance();
}

void BlackboardManager::SetValue(std::string_view id, BlackboardValue value, BlackboardScope scope) {
    boards_[Index(scope)]->Set(id, value);
    // Listeners get the local value, not the stored entry, so one that overwrites or removes the
    // entry does not change what the next one receives. They are called even when the value is the
    // same as before.
    if (const auto found = listeners_.find(id); found != listeners_.end())
        found->second.Invoke(value);
}

BlackboardValue* BlackboardManager::Search(std::string_view id, BlackboardScope startingScope) {
    // Starting at Ephemeral (1) this looks at boards 1, 2 and 3 and never at Scene (0). The result
    // is mutable so that typed reads can repair the entry in place.
    for (std::size_t index = Index(startingScope); index < BoardCount; ++index)
        if (BlackboardValue* entry = boards_[index]->Find(id))
            return entry;
    return nullptr;
}

const BlackboardValue& BlackboardManager::GetValue(std::string_view id, BlackboardScope scope) const {
    return boards_[Index(scope)]->At(id);
}

bool BlackboardManager::HasValue(std::string_view id, BlackboardScope scope) const {
    return boards_[Index(scope)]->Contains(id);
}

Subscription BlackboardManager::AddListenerById(std::string_view id, Listener callback) {
    auto found = listeners_.find(id);
    // The event stays in the map after its last listener has gone, so the missing-key errors below
    // concern only ids that were never subscribed to.
    if (found == listeners_.end())
        found = listeners_.emplace(std::string(id), Event<const BlackboardValue&>()).first;
    return found->second.Subscribe(std::move(callback));
}

Subscription BlackboardManager::AddListener(const BlackboardVariable& variable, Listener callback) {
    return AddListenerById(variable.Id(), std::move(callback));
}

void BlackboardManager::RemoveListenerById(std::string_view id, const Listener& callback) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end())
        throw MissingKeyError("No listener was ever added for \"{}\"", id);
    found->second.Unsubscribe(callback);
}

void BlackboardManager::RemoveListenerById(std::string_view id, Subscription token) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end())
        throw MissingKeyError("No listener was ever added for \"{}\"", id);
    found->second.Unsubscribe(token);
}

void BlackboardManager::RemoveListener(const BlackboardVariable& variable, const Listener& callback) {
    RemoveListenerById(variable.Id(), callback);
}

void BlackboardManager::OnProgressSaved() {
    boards_[Index(BlackboardScope::Ephemeral)]->Clear();
}

void BlackboardManager::OnProgressLost() {
    Blackboard& ephemeral = *boards_[Index(BlackboardScope::Ephemeral)];
    // AddTo leaves ids that Game lacks alone, so without this step they would survive the respawn:
    // Ephemeral {a: 5, b: 1} with Game {a: 2} must end as {a: 2}.
    ephemeral.Clear();
    boards_[Index(BlackboardScope::Game)]->AddTo(ephemeral);
}

void BlackboardManager::LoadSaveData(const SaveData& data) {
    auto& game = boards_[Index(BlackboardScope::Game)];
    // The board is taken over, not copied: later writes to Game, and the removals below, also show
    // in the record's board.
    game = data.gameBlackboard ? data.gameBlackboard : std::make_shared<Blackboard>();
    if (!config)
        return;
    // Drops saved entries whose variable now has another scope; left in Game, they would still be
    // found by searches that reach that board.
    for (const BlackboardVariable* variable : config->verifyScopeOnLoad)
        if (variable && variable->scope != BlackboardScope::Game)
            game->Remove(variable->Id());
}

void BlackboardManager::OnAwake() {
    Scenes::Unloaded().Subscribe(this, &BlackboardManager::OnSceneUnloaded);
}

void BlackboardManager::OnDestroy() {
    // Must name the same owner and method as the subscription in OnAwake.
    Scenes::Unloaded().Unsubscribe(this, &BlackboardManager::OnSceneUnloaded);
}

void BlackboardManager::OnSceneUnloaded() {
    boards_[Index(BlackboardScope::Scene)]->Clear();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::BlackboardManager;
using Common::BlackboardManagerConfigs;

VELMORA_TYPE(BlackboardManagerConfigs, Asset) {
    type.Field("verifyScopeOnLoad", &BlackboardManagerConfigs::verifyScopeOnLoad);
}

VELMORA_TYPE(BlackboardManager::SaveData) {
    type.Field("gameBlackboard", &BlackboardManager::SaveData::gameBlackboard);
}

} // namespace Velmora
