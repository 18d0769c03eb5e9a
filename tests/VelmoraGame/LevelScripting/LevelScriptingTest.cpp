/*
 * Checks three links between the level, its dialogue and the inventory: doors that switch sprite
 * objects to show their state, a trigger that reports dialogues, and key items copied into
 * dialogue variables. The fixture loads the short script below and adds its speaker, so tests can
 * start a node by name. Doors react within the call, while the dialogue reports are read after
 * steps.
 */
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Common/ItemSystem/Inventory.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "VelmoraGame/LevelScripting/DoorToggle.h"
#include "VelmoraGame/LevelScripting/LevelTriggers.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

using Common::DialogueTest;

// The node names are what the tests pass to start a dialogue, and the speaker must match the
// character the fixture adds.
constexpr const char* Script = R"(
=== Talk
Maren: Hello.
=== Timeline
Maren: Along the cutscene.
)";

class LevelScriptingTest : public DialogueTest {
public:
    LevelScriptingTest() : DialogueTest(Script) { AddCharacter("Maren"); }
};

TEST_F(LevelScriptingTest, ADoorShowsItsStateAndItsPortalsWorkOnlyWhileOpen) {
    const Ref<DoorToggle> door = Spawn<DoorToggle>(R"({"name": "Door", "components": {"DoorToggle": {
            "startingState": "Close", "openSprites": ["Open"], "closedSprites": ["Shut"]}},
        "children": [{"name": "Open"}, {"name": "Shut"}]})");
    const auto shows = [&] {
        return std::pair(door->GetObject().Find("Open")->ActiveSelf(), door->GetObject().Find("Shut")->ActiveSelf());
    };
    // Read without a step: the door shows its starting state as soon as it is spawned.
    EXPECT_EQ(shows(), std::pair(false, true));
    door->Open();
    EXPECT_EQ(shows(), std::pair(true, false));
    door->Open();
    EXPECT_EQ(door->GetState(), DoorToggle::State::Open);
    // An empty reference among the open sprites is logged once on closing and must not keep the
    // closed sprite from coming up.
    door->openSprites.push_back({});
    door->Close();
    EXPECT_EQ(Logged("Broken Reference to a portal object"), 1);
    EXPECT_EQ(shows(), std::pair(false, true));
}

TEST_F(LevelScriptingTest, ADialogueTriggerThatMustLockIgnoresAFreeDialogueButNotItsEnd) {
    const Ref<DialogueActiveTrigger> trigger = Spawn<DialogueActiveTrigger>(
        R"({"name": "Watch", "components": {"DialogueActiveTrigger": {"mustLockPlayer": true}}})");
    std::vector<std::string> heard;
    trigger->OnChange.Subscribe(owner, [&](bool chat) { heard.push_back(chat ? "on" : "off"); });
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"off"});
    const Ref<TimelinePlayer> director = Make<TimelinePlayer>();
    // This dialogue leaves the player free, so the trigger must stay silent while it runs.
    Manager()->StartTimelineDialogue("Timeline", director, false, false);
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"off"});
    Manager()->Runner()->Stop();
    Step();
    // The end is reported although no start was, so a listener must cope with two "off" reports in
    // a row.
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "off"}));
    Chat("Talk");
    EXPECT_EQ(heard.back(), "on");
    FinishChat();
}

TEST_F(LevelScriptingTest, HeldKeysAreMirroredInTheirDialogueVariables) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    AddFile("items/moon-key.json", R"({"type": "KeyItem", "_id": "moon-key", "dialogueId": "$has_moon_key"})");
    AddFile("items/plain-key.json", R"({"type": "KeyItem", "_id": "plain-key"})");
    // Called only to bring the manager up before the pickups; the step after it lets it start.
    VelmoraGameStateManager::Instance();
    Step();
    const auto* key = Content::Load<KeyItem>("items/moon-key");
    const auto variable = [&] { return Manager()->Runner()->GetVariable("$has_moon_key"); };
    // Before the first pickup the variable does not exist at all, which differs from holding
    // false.
    EXPECT_FALSE(variable());
    VelmoraUtils::Pickup(*key, 1);
    VelmoraUtils::Pickup(*key, 1);
    ASSERT_TRUE(variable());
    EXPECT_EQ(*variable(), DialogueValue(true));
    // Two keys were picked up, so spending 2 leaves none. The variable then turns false but stays
    // defined.
    VelmoraUtils::GetInventory(*key).Spend(*key, 2);
    EXPECT_EQ(*variable(), DialogueValue(false));
    // A key without a dialogueId has no variable to mirror, and picking it up must pass quietly.
    VelmoraUtils::Pickup(*Content::Load<KeyItem>("items/plain-key"), 1);
}

} // namespace
} // namespace Velmora::Game
