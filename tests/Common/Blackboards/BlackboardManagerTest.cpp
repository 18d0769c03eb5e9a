/*
 * Checks the session's blackboard store: values kept by id on boards of different scope, typed
 * reads, listeners by id, and saving of the Game board. Searches go from Scene through Ephemeral
 * to Game, so a value on a lower board hides one above it. Checkpoints, respawns and scene loads
 * empty or refill the lower boards. The save tests write through a storage slot, restart the
 * session and read the slot back, so what they compare has passed through JSON.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Storage/SaveStorage.h"

namespace Velmora {

using namespace Common;

// Registered as a type below, with its fields, so that a stored value can be written to a save and
// rebuilt from it.
struct ProbeGateState {
    bool open = false;
    int hits = 0;
    std::string opener;
};

VELMORA_TYPE(ProbeGateState) {
    type.Field("open", &ProbeGateState::open);
    type.Field("hits", &ProbeGateState::hits);
    type.Field("opener", &ProbeGateState::opener);
}

// High is 3 and not 1, so reading it back as an int shows that the enum's value is stored and not
// its position.
enum class ProbeStance { Low = 0, High = 3 };

namespace {

using BlackboardManagerTest = GameTest;

// Records what a listener receives. The callback points at this object and its owner member, so it
// must not be copied or moved once Listener has been called.
struct Heard {
    std::vector<BlackboardValue> values;
    Object owner;
    BlackboardManager::Listener Listener() {
        return {&owner, [this](const BlackboardValue& value) { values.push_back(value); }};
    }
};

TEST_F(BlackboardManagerTest, ReadWithDefaultStoresInItsScopeAndNotifiesOnce) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    Heard heard;
    store->AddListenerById("visits", heard.Listener());

    EXPECT_EQ(store->GetValueOrCreateDefault("visits", BlackboardScope::Ephemeral, 4), 4);
    EXPECT_EQ(store->GetValue<int>("visits", BlackboardScope::Ephemeral), 4);
    // The id now exists, so the new default 9 is ignored, 4 comes back and no listener is called.
    EXPECT_EQ(store->GetValueOrCreateDefault("visits", BlackboardScope::Ephemeral, 9), 4);
    ASSERT_EQ(heard.values.size(), 1u);
    EXPECT_EQ(heard.values[0], BlackboardValue(4));

    // A write of the id in any scope reaches the same listeners.
    store->SetValue("visits", 5, BlackboardScope::System);
    EXPECT_EQ(heard.values.size(), 2u);
}

TEST_F(BlackboardManagerTest, SceneBoardEmptiesWhenTheSceneUnloads) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->SetValue("lever", true, BlackboardScope::Scene);
    store->SetValue("kept", true, BlackboardScope::Ephemeral);
    LoadScene();
    EXPECT_FALSE(store->HasValue("lever", BlackboardScope::Scene));
    // Reading with a default puts the id back on the emptied board; the result is the default
    // false and not the old true.
    EXPECT_FALSE(store->GetValueOrCreateDefault("lever", BlackboardScope::Scene, false));
    EXPECT_TRUE(store->GetValue<bool>("kept"));
}

TEST_F(BlackboardManagerTest, SearchFindsTheLowestBoardFromItsStart) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->SetValue("door", std::string("scene"), BlackboardScope::Scene);
    store->SetValue("door", std::string("game"), BlackboardScope::Game);
    EXPECT_EQ(store->GetValue<std::string>("door"), "scene");
    // Starting at Ephemeral skips the Scene board, so the Game value is found although a plain
    // search returns the Scene one.
    EXPECT_EQ(store->GetValueOnThisScopeOrBigger<std::string>("door", BlackboardScope::Ephemeral), "game");
    EXPECT_THROW(store->GetValueOnThisScopeOrBigger<int>("nowhere", BlackboardScope::Scene), MissingKeyError);
    // Naming a scope in a read looks at that board alone, so the values on Scene and Game do not
    // help here.
    EXPECT_THROW(store->GetValue("door", BlackboardScope::System), MissingKeyError);
    EXPECT_THROW(store->SetValue("door", 1, static_cast<BlackboardScope>(4)), OutOfRangeError);
}

TEST_F(BlackboardManagerTest, ReadsAreStrictAndTheDefaultReadCatchesOnlyMissingKeys) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->SetValue("count", 2, BlackboardScope::Game);
    store->SetValue("ratio", 2.0f, BlackboardScope::Game);
    store->SetValue("stance", ProbeStance::High, BlackboardScope::Game);
    store->SetValue("nothing", nullptr, BlackboardScope::Game);

    EXPECT_THROW(store->GetValue<float>("count"), InvalidCastError);
    EXPECT_THROW(store->GetValue<int>("ratio"), InvalidCastError);
    EXPECT_THROW(store->GetValue<bool>("count"), InvalidCastError);
    // The wrong type is reported and not treated as a missing id; otherwise the default 1.0 would
    // overwrite the stored count of 2.
    EXPECT_THROW(store->GetValueOrCreateDefault("count", BlackboardScope::Game, 1.0f), InvalidCastError);
    EXPECT_EQ(store->GetValue<int>("stance"), 3);
    EXPECT_EQ(store->GetValue<ProbeStance>("stance"), ProbeStance::High);
    // A stored null reads as an empty reference or pointer, but it has no reading as a number.
    EXPECT_FALSE(store->GetValue<Ref<SceneObject>>("nothing"));
    EXPECT_EQ(store->GetValue<std::shared_ptr<ProbeGateState>>("nothing"), nullptr);
    EXPECT_THROW(store->GetValue<int>("nothing"), InvalidCastError);
}

TEST_F(BlackboardManagerTest, StoredRecordsAreSharedNotCopied) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->SetValue("gate", ProbeGateState{true, 1, "ash"}, BlackboardScope::Game);
    // The shared pointer refers to the record on the board itself, so the change shows in the next
    // read without a SetValue.
    store->GetValue<std::shared_ptr<ProbeGateState>>("gate")->hits = 5;
    EXPECT_EQ(store->GetValue<ProbeGateState>("gate").hits, 5);
}

TEST_F(BlackboardManagerTest, CheckpointEmptiesAndRespawnRefillsTheEphemeralBoard) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->SetValue("passing", 1, BlackboardScope::Ephemeral);
    store->SetValue("saved", 1, BlackboardScope::Game);
    store->OnProgressSaved();
    EXPECT_TRUE(store->Board(BlackboardScope::Ephemeral).IsEmpty());
    EXPECT_EQ(store->Board(BlackboardScope::Game).Size(), 1u);

    store->SetValue("passing", 1, BlackboardScope::Ephemeral);
    // The Ephemeral board becomes a copy of the Game board: passing disappears and saved appears
    // with the value 1.
    store->OnProgressLost();
    EXPECT_EQ(store->Board(BlackboardScope::Ephemeral), store->Board(BlackboardScope::Game));

    // Until the next checkpoint or respawn the copy hides later writes of the Game board from lower searches.
    store->SetValue("saved", 2, BlackboardScope::Game);
    EXPECT_EQ(store->GetValue<int>("saved"), 1);
    EXPECT_EQ(store->GetValueOnThisScopeOrBigger<int>("saved", BlackboardScope::Game), 2);
}

// Removing from an id that has had no listener throws. Once an id has been used it stays known, so
// the third removal below finds nothing left to take and passes quietly.
TEST_F(BlackboardManagerTest, ListenersAreRemovedLastFirstAndKeepTheirId) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    struct Counter : Object {
        int calls = 0;
        void Count() { ++calls; }
    } counter;
    EXPECT_THROW(store->RemoveListenerById("bell", {&counter, &Counter::Count}), MissingKeyError);

    store->AddListenerById("bell", {&counter, &Counter::Count});
    store->AddListenerById("bell", {&counter, &Counter::Count});
    store->SetValue("bell", 1, BlackboardScope::Scene);
    EXPECT_EQ(counter.calls, 2);

    store->RemoveListenerById("bell", {&counter, &Counter::Count});
    store->RemoveListenerById("bell", {&counter, &Counter::Count});
    store->SetValue("bell", 2, BlackboardScope::Scene);
    EXPECT_EQ(counter.calls, 2);
    store->RemoveListenerById("bell", {&counter, &Counter::Count});

    store->AddListenerById("bell", {&counter, &Counter::Count});
    store->SetValue("bell", 3, BlackboardScope::Scene);
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(BlackboardManagerTest, RemovalTakesTheMostRecentEqualListener) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    struct Voice : Object {
        std::vector<std::string>* said = nullptr;
        std::string word;
        void Say() { said->push_back(word); }
    };
    std::vector<std::string> said;
    Voice a, b;
    a.said = b.said = &said;
    a.word = "a";
    b.word = "b";
    store->AddListenerById("song", {&a, &Voice::Say});
    store->AddListenerById("song", {&b, &Voice::Say});
    store->AddListenerById("song", {&a, &Voice::Say});
    // The list is a, b, a and loses its last entry, leaving a, b. Taking the first match instead
    // would leave b, a and reverse the words.
    store->RemoveListenerById("song", {&a, &Voice::Say});
    store->SetValue("song", 1, BlackboardScope::Scene);
    EXPECT_EQ(said, (std::vector<std::string>{"a", "b"}));
}

// Writing 1 makes the first listener write 2 from inside its call, and that inner write runs the
// whole chain before the outer one goes on. This gives nested 1, 2 and two calls of the last
// listener.
TEST_F(BlackboardManagerTest, AFailingListenerStopsTheChainAndReachesTheWriter) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    int later = 0;
    std::vector<int> nested;
    store->AddListenerById("alarm", {&owner, [&](const BlackboardValue& value) {
                                         nested.push_back(value.As<int>());
                                         if (value.As<int>() == 1)
                                             store->SetValue("alarm", 2, BlackboardScope::Scene);
                                     }});
    store->AddListenerById("alarm", {&owner, [&](const BlackboardValue& value) {
                                         if (value.As<int>() == 3)
                                             throw InvalidOperationError("jammed");
                                     }});
    store->AddListenerById("alarm", {&owner, [&] { ++later; }});

    store->SetValue("alarm", 1, BlackboardScope::Scene);
    EXPECT_EQ(nested, (std::vector<int>{1, 2}));
    EXPECT_EQ(later, 2);
    // The value is stored before the listeners run, so 3 remains on the board although the second
    // listener throws. The last listener is not reached and later stays at 2.
    EXPECT_THROW(store->SetValue("alarm", 3, BlackboardScope::Scene), InvalidOperationError);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(store->GetValue<int>("alarm"), 3);
}

constexpr const char* SlotRoot = "save_data_00";

// Derives the key from the registered type of the save data; saving and loading both use it, so
// they address the same entry.
std::string SaveKey() {
    return TypeInfo::Of(typeid(BlackboardManager::SaveData)).RecordKey("Velmora");
}

void SaveGameBoard() {
    SaveWriter writer(SlotRoot);
    writer.Write(SaveKey(), BlackboardManager::Instance()->GetSaveData());
    writer.Commit();
}

void LoadGameBoard() {
    const SaveReader reader(SlotRoot);
    BlackboardManager::Instance()->LoadSaveData(reader.Read<BlackboardManager::SaveData>(SaveKey()));
}

// Saves one value of each kind, restarts, loads, reads most of them and saves again. The second
// save must equal the first, so neither loading nor reading may change what is written.
TEST_F(BlackboardManagerTest, EveryKindSurvivesSaveLoadAndSaveAgain) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    const auto game = BlackboardScope::Game;
    store->SetValue("flag", true, game);
    store->SetValue("count", 7, game);
    store->SetValue("wide", (std::int64_t{1} << 32) + 5, game);
    store->SetValue("whole-float", 2.0f, game);
    store->SetValue("ratio", 0.1f, game);
    store->SetValue("name", std::string("Ash"), game);
    store->SetValue("stance", ProbeStance::High, game);
    store->SetValue("gate", ProbeGateState{true, 3, "ash"}, game);
    // Not read after loading, so the second save has to write this record back from its loaded
    // form, while gate has by then been turned into a typed record.
    store->SetValue("unread-gate", ProbeGateState{false, 1, "moss"}, game);
    store->SetValue("nothing", nullptr, game);
    store->SetValue("temporary", 1, BlackboardScope::Ephemeral);
    SaveGameBoard();
    const Json first = SaveReader(SlotRoot).ReadJson(SaveKey());
    // The decimal part must be kept in the text: a plain 2 would load as an int, and the strict
    // float read below would throw.
    EXPECT_EQ(first.At("gameBlackboard").At("whole-float").Dump(), "2.0");
    EXPECT_EQ(first.At("gameBlackboard").Find("temporary"), nullptr);

    Restart();
    LoadGameBoard();
    const Ref<BlackboardManager> loaded = BlackboardManager::Instance();
    EXPECT_TRUE(loaded->GetValue<bool>("flag"));
    EXPECT_EQ(loaded->GetValue<int>("count"), 7);
    // The stored number is 2^32 + 5, and reading it as an int keeps the low 32 bits, which are 5.
    EXPECT_EQ(loaded->GetValue<int>("wide"), 5);
    EXPECT_EQ(loaded->GetValue<float>("whole-float"), 2.0f);
    EXPECT_EQ(loaded->GetValue<float>("ratio"), 0.1f);
    EXPECT_EQ(loaded->GetValue<std::string>("name"), "Ash");
    EXPECT_EQ(loaded->GetValue<ProbeStance>("stance"), ProbeStance::High);
    EXPECT_TRUE(loaded->GetValue("nothing", game).IsNone());
    // A loaded record stays in its saved form until a typed read names its class; that read
    // replaces the stored value, as the second kind check shows.
    EXPECT_EQ(loaded->GetValue("gate", game).GetKind(), BlackboardValue::Kind::SavedObject);
    const ProbeGateState gate = loaded->GetValue<ProbeGateState>("gate");
    EXPECT_TRUE(gate.open);
    EXPECT_EQ(gate.hits, 3);
    EXPECT_EQ(loaded->GetValue("gate", game).GetKind(), BlackboardValue::Kind::Record);
    // The repair happens once and is kept; the saved whole number is now an int, which is no float.
    EXPECT_THROW(loaded->GetValue<float>("count"), InvalidCastError);

    SaveGameBoard();
    EXPECT_EQ(SaveReader(SlotRoot).ReadJson(SaveKey()), first);
}

// The loaded data goes to the Game board, so a listed variable whose scope is Ephemeral is dropped
// and one with scope Game is kept. An id that is not on the list, such as other, is kept
// unchecked. Loading does not call listeners, even for entries that arrive.
TEST_F(BlackboardManagerTest, LoadingDropsEntriesOfVariablesListedWithAnotherScope) {
    AddFile("test-vars/ephemeral-flag.json",
            R"({"type": "FlagVariable", "_id": "ephemeral-flag", "scope": "Ephemeral"})");
    AddFile("test-vars/game-flag.json", R"({"type": "FlagVariable", "_id": "game-flag", "scope": "Game"})");
    AddFile(
        "SingletonConfigs/BlackboardManagerConfigs.json",
        R"({"type": "BlackboardManagerConfigs", "verifyScopeOnLoad": ["test-vars/ephemeral-flag", "test-vars/game-flag"]})");
    auto board = std::make_shared<Blackboard>();
    board->Set("ephemeral-flag", 1);
    board->Set("game-flag", 1);
    board->Set("other", 1);
    Heard heard;
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    store->AddListenerById("game-flag", heard.Listener());
    store->LoadSaveData({board});
    EXPECT_FALSE(store->HasValue("ephemeral-flag", BlackboardScope::Game));
    EXPECT_TRUE(store->HasValue("game-flag", BlackboardScope::Game));
    EXPECT_TRUE(store->HasValue("other", BlackboardScope::Game));
    EXPECT_TRUE(heard.values.empty());
}

// Storing the object on the Game board is accepted; the error comes when that board is saved.
TEST_F(BlackboardManagerTest, ASceneObjectCannotBeSaved) {
    BlackboardManager::Instance()->SetValue("target", SceneObject::Create("Target"), BlackboardScope::Game);
    EXPECT_THROW(SaveGameBoard(), InvalidOperationError);
}

TEST_F(BlackboardManagerTest, ContentIsHeldByPointerReadByItsClassAndNeverSaved) {
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    const FlagVariable* flag = AddAsset<FlagVariable>("bb-test/flag", R"({"type": "FlagVariable", "_id": "bb-flag"})");
    store->SetValue("held", flag, BlackboardScope::System);
    // The cast gives the null a content type, yet it is stored as none like a plain nullptr.
    store->SetValue("empty", static_cast<const FlagVariable*>(nullptr), BlackboardScope::System);
    EXPECT_EQ(store->GetValue<const FlagVariable*>("held"), flag);
    EXPECT_EQ(store->GetValue<const BlackboardVariable*>("held"), flag) << "read as a base";
    // A read succeeds for the object's own class or a base of it; a different variable class is
    // refused.
    EXPECT_THROW(store->GetValue<const IntegerVariable*>("held"), InvalidCastError);
    EXPECT_EQ(store->GetValue<const FlagVariable*>("empty"), nullptr) << "null is none";
    EXPECT_THROW(store->GetValue<int>("held"), InvalidCastError);

    // The pointer is now put on the Game board because that is the board a save takes; on the
    // System board it would not be part of one.
    store->SetValue("held", flag, BlackboardScope::Game);
    EXPECT_THROW(SaveGameBoard(), InvalidOperationError);
}

} // namespace
} // namespace Velmora
