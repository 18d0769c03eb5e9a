#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/Blackboards/Blackboard.h"
#include "Engine/Content/Asset.h"

#include <array>

namespace Velmora::Common {

class BlackboardVariable;

/// The boards of the store by lifetime; the value is the board's index.
enum class BlackboardScope {
    /// Cleared whenever a scene unloads.
    Scene = 0,
    /// Lives across scene changes; cleared at each checkpoint touch and refilled from Game at each respawn.
    Ephemeral = 1,
    /// The saved board.
    Game = 2,
    /// Lives for the session, never saved.
    System = 3,
};
VELMORA_ENUM(BlackboardScope, Scene, Ephemeral, Game, System);

class BlackboardManagerConfigs : public Asset {
public:
    /// Entries of these variables are dropped from a loaded Game board when the variable's scope is not Game.
    std::vector<BlackboardVariable*> verifyScopeOnLoad;
};

/// The play session's shared memory of named values, on four boards by lifetime. Most code reaches it through
/// variable assets (BlackboardVariable); the store itself works by id:
///
///     store->SetValue("gate-open", true, BlackboardScope::Game);      // then calls the id's listeners
///     store->GetValue<bool>("gate-open");                             // searched from Scene upward
///     store->GetValueOrCreateDefault("visits", BlackboardScope::Game, 0);
///
/// A read of a missing id throws MissingKeyError, a read of the wrong kind InvalidCastError. Listeners belong to an
/// id, whatever the scope of the write, and hear every write of it, in the order they were added.
class BlackboardManager : public Basics::ConfigurableSingleton<BlackboardManager, BlackboardManagerConfigs> {
public:
    using Listener = Callback<const BlackboardValue&>;

    /// The saved record: the Game board itself.
    struct SaveData {
        std::shared_ptr<Blackboard> gameBlackboard;
    };

    /// The store, except while the application quits once it has gone: then none, quietly, so that disable and
    /// destroy hooks may still write.
    static Ref<BlackboardManager> InstanceIfAvailable();

    /// Throws OutOfRangeError for a scope outside the four.
    void SetValue(std::string_view id, BlackboardValue value, BlackboardScope scope);

    template <class T>
    T GetValue(std::string_view id) {
        return GetValueOnThisScopeOrBigger<T>(id, BlackboardScope::Scene);
    }
    /// The first board from `startingScope` upward that holds the id wins.
    template <class T>
    T GetValueOnThisScopeOrBigger(std::string_view id, BlackboardScope startingScope) {
        BlackboardValue* entry = Search(id, startingScope);
        if (!entry)
            throw MissingKeyError("No blackboard from {} upward holds \"{}\"", EnumName(startingScope), id);
        return Read<T>(*entry);
    }
    /// When no board holds the id, stores `defaultValue` in `scope` (which calls the listeners) and returns it.
    /// The search starts at `scope`, or at Scene when `getBiggerScopeOnly` is false.
    template <class T>
    T GetValueOrCreateDefault(std::string_view id, BlackboardScope scope, T defaultValue,
                              bool getBiggerScopeOnly = true) {
        if (BlackboardValue* entry = Search(id, getBiggerScopeOnly ? scope : BlackboardScope::Scene))
            return Read<T>(*entry);
        SetValue(id, BlackboardValue(defaultValue), scope);
        return defaultValue;
    }
    /// That one board only, as stored. Throws MissingKeyError.
    const BlackboardValue& GetValue(std::string_view id, BlackboardScope scope) const;
    template <class T>
    T GetValue(std::string_view id, BlackboardScope scope) const {
        return GetValue(id, scope).As<T>();
    }
    bool HasValue(std::string_view id, BlackboardScope scope) const;

    Subscription AddListenerById(std::string_view id, Listener callback);
    Subscription AddListener(const BlackboardVariable& variable, Listener callback);
    /// Removes the last listener that calls the same method of the same owner. Throws MissingKeyError for an id
    /// that never had a listener.
    void RemoveListenerById(std::string_view id, const Listener& callback);
    void RemoveListenerById(std::string_view id, Subscription token);
    void RemoveListener(const BlackboardVariable& variable, const Listener& callback);

    /// A checkpoint was touched: the Ephemeral board empties.
    void OnProgressSaved();
    /// A respawn: the Ephemeral board becomes a copy of the Game board.
    void OnProgressLost();

    SaveData GetSaveData() const { return {boards_[Index(BlackboardScope::Game)]}; }
    /// The record's board becomes the Game board, without calling listeners.
    void LoadSaveData(const SaveData& data);

    const Blackboard& Board(BlackboardScope scope) const { return *boards_[Index(scope)]; }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void OnDestroy() override;
    void OnSceneUnloaded();

    static std::size_t Index(BlackboardScope scope);
    BlackboardValue* Search(std::string_view id, BlackboardScope startingScope);

    template <class T>
    static T Read(BlackboardValue& entry) {
        entry.Repair<T>();
        return entry.As<T>();
    }

    static constexpr std::size_t BoardCount = 4;
    std::array<std::shared_ptr<Blackboard>, BoardCount> boards_{
        std::make_shared<Blackboard>(), std::make_shared<Blackboard>(), std::make_shared<Blackboard>(),
        std::make_shared<Blackboard>()};
    std::unordered_map<std::string, Event<const BlackboardValue&>, Blackboard::Hash, std::equal_to<>> listeners_;
};

} // namespace Velmora::Common
