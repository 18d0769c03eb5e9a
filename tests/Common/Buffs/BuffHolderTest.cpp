/*
 * Checks how buffs change stats over time: applying, counting, expiring and removing them on a
 * holder, and areas that apply them on contact. A buff asset names a stat and a modifier; the
 * holder puts the modifier on the stats beside it and takes it off when the buff ends, so the
 * tests follow the buff through the stat's value. The holder's change event is counted to tell
 * real changes from repeated applications. The area tests reuse the same fixture, but point it at
 * a walker that can be moved through trigger colliders.
 */
#include "Common/Buffs/DebuffArea.h"
#include "Common/Buffs/StatBuffAsset.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Common::BuffHolder;
using Common::IStat;
using Common::StatBuffAsset;
using Common::StatModifier;
using Common::StatsHolder;

class BuffHolderTest : public GameTest {
protected:
    // Speed starts at 10, so its value shows directly which buffs are active. The counter sees the
    // changes of this holder alone.
    BuffHolderTest() {
        Ref<SceneObject> object = Spawn(R"({"components": {"StatsHolder": {}, "BuffHolder": {}}})");
        stats = object->GetComponent<StatsHolder>();
        holder = object->GetComponent<BuffHolder>();
        speed = &stats->CreateStat("speed", 10);
        holder->BuffsChanged.Subscribe(owner, [this] { ++changes; });
    }
    // Adds 5 to speed and, unless the extra fields say otherwise, lasts 5 seconds. The extra
    // fields need a leading comma.
    StatBuffAsset* Buff(const std::string& path, const std::string& fields = "") {
        return AddAsset<StatBuffAsset>(
            path,
            R"({"type": "StatBuffAsset", "statId": "speed", "modifier": {"mode": "Add", "value": 5})" + fields + "}");
    }

    Ref<StatsHolder> stats;
    Ref<BuffHolder> holder;
    IStat* speed = nullptr;
    int changes = 0;
};

TEST_F(BuffHolderTest, ReapplyingRestartsTheTimeAndCountsApplications) {
    StatBuffAsset* haste = Buff("buffs/haste");
    holder->AddBuff(*haste);
    EXPECT_EQ(speed->Value(), 15);
    Advance(3);
    // Restarts the 5 seconds at time 3, so the buff ends at 8: it is still there at 7.9 and gone
    // at 8.1. It raises no change event and adds no second modifier.
    holder->AddBuff(*haste);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(holder->Find(*haste)->InstanceCounter, 2);
    Advance(4.9);
    ASSERT_NE(holder->Find(*haste), nullptr);
    // Takes back one of the two applications, so the buff keeps running.
    holder->RemoveBuff(*haste, true);
    ASSERT_NE(holder->Find(*haste), nullptr);
    Advance(0.2); // expiry ignores the count
    EXPECT_EQ(holder->Find(*haste), nullptr);
    EXPECT_EQ(speed->Value(), 10);
}

TEST_F(BuffHolderTest, RemovalByInstanceEndsTheBuffWithItsLastApplication) {
    StatBuffAsset* haste = Buff("buffs/haste");
    holder->AddBuff(*haste);
    holder->AddBuff(*haste);
    holder->RemoveBuff(*haste, true);
    EXPECT_EQ(speed->Value(), 15);
    holder->RemoveBuff(*haste, true);
    EXPECT_EQ(speed->Value(), 10);
    holder->AddBuff(*haste);
    holder->AddBuff(*haste);
    // Without the second argument the buff ends at once, however often it was applied.
    holder->RemoveBuff(*haste);
    EXPECT_TRUE(holder->AllBuffs().empty());
    holder->RemoveBuff(*haste); // not running: nothing
    // The events are the first add, the removal of the last application, the new add and the full
    // removal. Repeated adds, the counted removal that left one application and the removal of an
    // absent buff are silent.
    EXPECT_EQ(changes, 4);
}

TEST_F(BuffHolderTest, PermanentBuffsNeverExpireAndSpentOnesEndOnTheNextPass) {
    StatBuffAsset* curse = Buff("buffs/curse", R"(, "hasDuration": false)");
    StatBuffAsset* flash = Buff("buffs/flash", R"(, "duration": 0)");
    StatBuffAsset* spark = Buff("buffs/spark", R"(, "duration": -1)");
    holder->AddBuff(*curse);
    holder->AddBuff(*flash);
    holder->AddBuff(*spark);
    // Durations of 0 and -1 still take effect until the next pass: 10 + 3 * 5 = 25.
    EXPECT_EQ(speed->Value(), 25);
    changes = 0;
    Step();
    EXPECT_EQ(changes, 3); // one per removal, and one for the pass
    ASSERT_EQ(holder->AllBuffs().size(), 1u);
    EXPECT_TRUE(holder->AllBuffs()[0]->IsInfinite());
    EXPECT_EQ(holder->AllBuffs()[0]->RemainingTime(), Infinity);
    Advance(100);
    EXPECT_EQ(speed->Value(), 15);
}

TEST_F(BuffHolderTest, TheDurationStatActsOnARunningBuff) {
    IStat& duration = stats->CreateStat("buffDuration", 0);
    StatBuffAsset* haste = Buff("buffs/haste", R"(, "durationModifierStat": "buffDuration")");
    holder->AddBuff(*haste);
    // The stat's base is 0, yet the duration stays 5: the stat lends its modifiers to the buff's
    // duration, not its own value. Doubled, that gives 10.
    EXPECT_EQ(holder->Find(*haste)->Duration(), 5.0f);
    stats->AddModifier("buffDuration", "ring", StatModifier::Multiplicative(2));
    EXPECT_EQ(holder->Find(*haste)->Duration(), 10.0f);
    Advance(6);
    EXPECT_NE(holder->Find(*haste), nullptr);
    // The duration is worked out anew, not fixed at the start. Back at 5 with 6 seconds gone, the
    // buff is overdue and ends on the next step.
    stats->RemoveModifier("buffDuration", "ring");
    Step();
    EXPECT_EQ(holder->Find(*haste), nullptr);
    (void)duration;
}

TEST_F(BuffHolderTest, EffectivenessScalesTheModifierOnceAtTheStart) {
    stats->CreateStat("potency", 0);
    stats->AddModifier("potency", "gem", StatModifier::Multiplicative(2));
    StatBuffAsset* haste = Buff("buffs/haste", R"(, "effectivenessModifierStat": "potency")");
    holder->AddBuff(*haste);
    // The doubled modifier is worth 10. Raising the factor to 3 and applying again leaves the
    // speed at 20, where a fresh calculation would give 25.
    EXPECT_EQ(speed->Value(), 20);
    stats->AddModifier("potency", "gem", StatModifier::Multiplicative(3));
    holder->AddBuff(*haste);
    EXPECT_EQ(speed->Value(), 20);
}

// The two assets have equal fields. If they shared a key, one would replace the other and the
// speed would be 15 instead of 20.
TEST_F(BuffHolderTest, StatBuffsAreTheirOwnKeysSoTheyNeverCollide) {
    holder->AddBuff(*Buff("buffs/a"));
    holder->AddBuff(*Buff("buffs/b"));
    EXPECT_EQ(speed->Value(), 20);
}

TEST_F(BuffHolderTest, MissingStatsFailAsTheyShould) {
    StatBuffAsset* longer = Buff("buffs/longer", R"(, "durationModifierStat": "nothing")");
    EXPECT_THROW(holder->AddBuff(*longer), MissingKeyError);
    // A missing duration stat fails before the buff is stored, unlike a missing effectiveness stat
    // below.
    EXPECT_TRUE(holder->AllBuffs().empty());
    StatBuffAsset* stronger = Buff("buffs/stronger", R"(, "effectivenessModifierStat": "nothing")");
    EXPECT_THROW(holder->AddBuff(*stronger), MissingKeyError);
    EXPECT_EQ(holder->AllBuffs().size(), 1u); // stored before it failed, without its modifier
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(speed->Value(), 10);
}

TEST_F(BuffHolderTest, ABuffNeedsItsTargetOnTheHolder) {
    // This holder's object has no StatsHolder to act on, so the add throws and leaves nothing
    // stored.
    auto lonely = Make<BuffHolder>();
    EXPECT_THROW(lonely->AddBuff(*Buff("buffs/haste")), MissingObjectError);
    EXPECT_TRUE(lonely->AllBuffs().empty());
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

// Moves a walker through areas of mud. SetUp runs after the base constructor and redirects stats,
// holder and speed to the walker, while the change counter stays subscribed to the first holder.
class DebuffAreaTest : public BuffHolderTest {
protected:
    // Doubled braces stand for single ones in the formatted JSON; the two plain pairs take the
    // position and the extra fields. The box is 4 wide, so an area at x reaches from x - 2 to x +
    // 2.
    Ref<Common::DebuffArea> Area(float x, const std::string& fields = "") {
        return Spawn<Common::DebuffArea>(fmt::format(R"({{"name": "Mud", "position": [{}, 0], "components": {{
            "DebuffArea": {{"assets": ["buffs/mud"]{}}}, "BoxCollider2D": {{"isTrigger": true, "size": [4, 4]}}}}}})",
                                                     x, fields));
    }
    void MoveTo(float x) {
        holder->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
    }
    void SetUp() override {
        // Without a duration the mud can't run out, so its absence means that it was removed or
        // never applied.
        mud = Buff("buffs/mud", R"(, "hasDuration": false)");
        Ref<SceneObject> walker = Spawn(R"({"name": "Walker", "position": [100, 0], "components": {"StatsHolder": {},
            "BuffHolder": {}, "Rigidbody2D": {"bodyType": "Kinematic"}, "BoxCollider2D": {"size": [0.5, 0.5]}}})");
        stats = walker->GetComponent<StatsHolder>();
        holder = walker->GetComponent<BuffHolder>();
        speed = &stats->CreateStat("speed", 10);
    }
    StatBuffAsset* mud = nullptr;
};

TEST_F(DebuffAreaTest, OverlappingAreasCountTheirApplications) {
    Area(0);
    Area(1);
    // The areas cover -2 to 2 and -1 to 3, and the walker, half a unit wide, is inside both. At
    // -1.5 it reaches from -1.75 to -1.25 and has left the second.
    MoveTo(0.5f);
    ASSERT_NE(holder->Find(*mud), nullptr);
    EXPECT_EQ(holder->Find(*mud)->InstanceCounter, 2);
    MoveTo(-1.5f); // out of the second, still in the first
    EXPECT_NE(holder->Find(*mud), nullptr);
    MoveTo(100);
    EXPECT_EQ(holder->Find(*mud), nullptr);
}

TEST_F(DebuffAreaTest, ADisabledAreaRemovesNothingAndTagsFilter) {
    Ref<Common::DebuffArea> area = Area(0);
    Area(20, R"(, "requireTag": true, "requiredTag": "Player")");
    MoveTo(0);
    // The walker then leaves an area that is switched off, so the buff stays and has to be removed
    // by hand before the tag is tested.
    area->SetEnabled(false);
    MoveTo(100);
    EXPECT_NE(holder->Find(*mud), nullptr);
    holder->RemoveBuff(*mud);
    MoveTo(20);
    EXPECT_EQ(holder->Find(*mud), nullptr);
    // The walker leaves before it gets the tag, so that the next move is a new entry into the
    // area.
    MoveTo(100);
    holder->GetObject().SetTag("Player");
    MoveTo(20);
    EXPECT_NE(holder->Find(*mud), nullptr);
}

} // namespace
} // namespace Velmora
