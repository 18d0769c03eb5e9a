/*
 * Opens, closes and breaks gates and checks what each leaves in the saved state. A gate and each
 * of its locks keep a State in the game-wide blackboard under their own id, so a test can write
 * that entry before the scene loads and have the object start open. An inspection asks the locks
 * among the gate's children, which are opened by keys from the session's inventory, and then
 * either opens the gate or rests for a while.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Engine/Content/Content.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/Traversal/Gate.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {

using namespace Game;
using Common::BlackboardManager;
using Common::BlackboardScope;

class GateTest : public GameTest {
protected:
    /// Gates stand in the scenes of a story session, whose inventories hold the keys.
    GateTest() {
        // Registered before any gate is loaded, because the locks refer to the key by this path.
        AddFile("items/jade-key.json", R"({"type": "KeyItem", "_id": "jade-key"})");
        PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    }

    /// The gate template at the origin, with `fields` on its Gate and `children` under it.
    Ref<Gate> LoadGate(const std::string& fields = "{}", const std::string& children = "") {
        // The last placeholder takes the children with their leading comma, or nothing at all, so
        // the JSON stays valid for a gate without locks.
        LoadScene(fmt::format(R"([{{"name": "Gate", "template": "templates/gate",
            "components": {{"GuidObject": {{"objID": "old-gate"}}, "Gate": {}}}{}}}])",
                              fields, children.empty() ? "" : R"(, "children": [)" + children + "]"));
        Step();
        gate = Scenes::FindFirst<Gate>();
        gate->OnNormalOpen.Subscribe(owner, [this] { ++normalOpens; });
        return gate;
    }

    // Local positions measure the doors against the gate itself, wherever the gate stands.
    float LeftX() const { return gate->left->GetObject().LocalPosition().x; }
    float RightX() const { return gate->right->GetObject().LocalPosition().x; }

    // Uses the stored pointer at once, so the entry for the id must already exist.
    static bool SavedOpen(const std::string& id) {
        return BlackboardManager::Instance()->GetValue<std::shared_ptr<Gate::State>>(id, BlackboardScope::Game)->isOpen;
    }

    Ref<Gate> gate;
    int normalOpens = 0;
};

TEST_F(GateTest, OpeningMovesTheDoorsApartOnceAndSavesTheState) {
    LoadGate();
    const float left = LeftX();
    const float right = RightX();
    int calls = 0;
    // False asks for the animated opening, so the doors arrive only after the move time; the extra
    // 0.1 seconds makes sure the motion has ended.
    gate->Open(false, {owner, [&] { ++calls; }});
    Advance(gate->moveTime + 0.1f);
    EXPECT_FLOAT_EQ(LeftX(), left - gate->moveDistance);
    EXPECT_FLOAT_EQ(RightX(), right + gate->moveDistance);
    EXPECT_TRUE(SavedOpen("old-gate"));

    // Opening an open gate moves nothing more, and still calls back.
    gate->ForceOpen();
    gate->Open(true, {owner, [&] { ++calls; }});
    Advance(gate->moveTime + 0.1f);
    EXPECT_FLOAT_EQ(LeftX(), left - gate->moveDistance);
    // One call from each Open: the second had nothing to move but still reported back.
    EXPECT_EQ(calls, 2);

    gate->Close(true);
    // Checked without advancing time, since an instant close must put the door back within the
    // call.
    EXPECT_FLOAT_EQ(LeftX(), left);
    EXPECT_FALSE(SavedOpen("old-gate"));
    // Closing a closed gate must not push the doors past their closed positions.
    gate->Close(true);
    EXPECT_FLOAT_EQ(RightX(), right);
}

TEST_F(GateTest, AGateSavedOpenOpensInstantlyAtStartWithoutTheNormalOpen) {
    LoadScene();
    // Written under the gate's objID before the gate is loaded, because the gate reads its saved
    // state when it starts.
    BlackboardManager::Instance()->SetValue("old-gate", Common::BlackboardValue(std::make_shared<Gate::State>(true)),
                                            BlackboardScope::Game);
    LoadGate();
    EXPECT_TRUE(gate->IsOpen());
    // The left door rests at -0.5 when closed. Only one step has run since the load, so it must
    // have jumped the whole distance.
    EXPECT_FLOAT_EQ(LeftX(), -0.5f - gate->moveDistance);
    EXPECT_EQ(normalOpens, 0);
}

TEST_F(GateTest, AGateWithoutClosedLocksOpensOnItsFirstInspectionThenRests) {
    LoadGate(R"({"inspectTime": 1})");
    EXPECT_TRUE(gate->CanBeInspected());
    bool finished = false;
    gate->Inspect({owner, [&] { finished = true; }});
    Advance(gate->moveTime + 0.1f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(gate->IsOpen());
    // An opening by inspection counts as a normal one, unlike the restored opening of a saved
    // gate.
    EXPECT_EQ(normalOpens, 1);
    EXPECT_FALSE(gate->CanBeInspected()) << "an open gate";
}

TEST_F(GateTest, AMissingKeyKeepsTheLockAndTheGateClosedAndRestsTheInspection) {
    // The lock is a child of the gate with an id of its own, and no key is picked up in this test.
    LoadGate(R"({"inspectTime": 1})", R"({"name": "Lock", "components": {
        "GateLock": {"key": "items/jade-key", "consume": true}, "GuidObject": {"objID": "old-gate-lock"}}})");
    bool finished = false;
    gate->Inspect({owner, [&] { finished = true; }});
    Step();
    // The callback also comes when the gate stays shut, so whoever started the inspection is not
    // left waiting.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_FALSE(gate->CanBeInspected()) << "within the inspect time";
    // Just over the inspect time of 1 second, after which the player may try again.
    Advance(1.1);
    EXPECT_TRUE(gate->CanBeInspected());
}

TEST_F(GateTest, AHeldKeyOpensItsLockAndIsSpentOnlyWhenTheLockConsumesIt) {
    for (const bool consume : {true, false}) {
        SCOPED_TRACE(consume);
        // Repeated in each round, because the restart at the end of the loop undoes what the
        // constructor set up.
        PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
        const auto* key = Content::Load<KeyItem>("items/jade-key");
        VelmoraUtils::Pickup(*key, 1);
        LoadGate("{}", fmt::format(R"({{"name": "Lock", "components": {{
            "GateLock": {{"key": "items/jade-key", "consume": {}}}, "GuidObject": {{"objID": "old-gate-lock"}}}}}})",
                                   consume));
        gate->Inspect({});
        Advance(gate->moveTime + 0.1f);
        EXPECT_TRUE(gate->IsOpen());
        // Starting from one key, a consuming lock leaves 0 and the other leaves 1, while the gate
        // opens in both rounds.
        EXPECT_EQ(VelmoraUtils::GetCount(*key), consume ? 0 : 1);
        Restart();
    }
}

TEST_F(GateTest, ALockSavedOpenCountsAsOpenAndLetsTheGateOpen) {
    LoadScene();
    // A lock stores the same State type as a gate. As no key is held here, only this entry can let
    // the gate open.
    BlackboardManager::Instance()->SetValue(
        "old-gate-lock", Common::BlackboardValue(std::make_shared<Gate::State>(true)), BlackboardScope::Game);
    LoadGate("{}", R"({"name": "Lock", "components": {
        "GateLock": {"key": "items/jade-key"}, "GuidObject": {"objID": "old-gate-lock"}}})");
    gate->Inspect({});
    Advance(gate->moveTime + 0.1f);
    EXPECT_TRUE(gate->IsOpen());
}

TEST_F(GateTest, ABrokenGateShowsOnlyItsBrokenDoor) {
    LoadGate(R"({"brokenDoor": "Broken"})", R"({"name": "Broken"})");
    // The broken door is hidden from the start, so it never shows beside the whole doors.
    EXPECT_FALSE(Scenes::Find("Gate/Broken")->IsActive());
    int breaks = 0;
    gate->OnBreakAnimation.Subscribe(owner, [&] { ++breaks; });
    gate->SetToBroken(true);
    gate->SetToBroken(false);
    EXPECT_TRUE(Scenes::Find("Gate/Broken")->IsActive());
    EXPECT_FALSE(gate->left->GetObject().IsActive());
    // The two calls raise the break animation once, and the gate stays broken after the second.
    EXPECT_EQ(breaks, 1);
}

} // namespace Velmora
