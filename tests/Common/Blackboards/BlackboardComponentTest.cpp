/*
 * Checks that a blackboard component runs its listed behaviours once to fill its own board, and
 * that this board is separate from the session's store. A small behaviour, created from JSON
 * through its registered type, writes one number per key.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardComponent.h"
#include "Common/Blackboards/BlackboardManager.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

// Writes one number into the board it set up.
class BoardSeed : public BlackboardComponent::Behaviour {
public:
    std::string key;
    int value = 0;
    // Writes -1 if the key already exists, which makes a second run visible: after the repeated
    // Initialize in the test, hp would read -1 instead of 3.
    void Init(BlackboardComponent& target) override { target.Set(key, target.blackboard.Contains(key) ? -1 : value); }
};

VELMORA_TYPE(BoardSeed, BlackboardComponent::Behaviour) {
    type.Field("key", &BoardSeed::key);
    type.Field("value", &BoardSeed::value);
}

namespace {

using BlackboardComponentTest = GameTest;

TEST_F(BlackboardComponentTest, BehavioursSetUpTheBoardOnceWhenItWakes) {
    const Ref<BlackboardComponent> board = Spawn<BlackboardComponent>(R"({"name": "Crate", "components": {
        "BlackboardComponent": {"behavours": [{"type": "BoardSeed", "key": "hp", "value": 3},
                                              {"type": "BoardSeed", "key": "lid", "value": 1}]}}})");
    EXPECT_TRUE(board->IsInitialized());
    board->Initialize();
    EXPECT_EQ(board->Get<int>("hp"), 3);
    EXPECT_EQ(board->Get("lid"), BlackboardValue(1));
    // The stored value is an int, and a typed read does not convert it.
    EXPECT_THROW(board->Get<float>("hp"), InvalidCastError);
    EXPECT_THROW(board->Get("missing"), MissingKeyError);
    // The session's store knows nothing of it.
    EXPECT_THROW(BlackboardManager::Instance()->GetValue<int>("hp"), MissingKeyError);
}

} // namespace
} // namespace Velmora
