/*
 * Checks the templates that track which targets touch an area, using small probe subclasses that
 * write each hook call into one shared list. A test spawns an area and a far-off target, moves the
 * target, lets the physics step, then takes the list and compares it line by line. Targets may
 * touch through several colliders, which is where the templates differ: some hooks run per
 * collider and others once per target. The last test covers nearness, which is computed from
 * distance rather than from contact alone.
 */
#include "Support/GameTest.h"

#include "Common/Interactables/ObjectCheck.h"
#include "Common/Interactables/ObjectNearnessTrigger.h"
#include "Common/Interactables/ObjectTrigger.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Interactables/ObjectCheckArea.h"
#include "RilletTools/Interactables/ObjectTrigger.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Common;

class TouchTarget : public MonoBehaviour, public IPinger {
public:
    // Invokes the event with the target itself as argument, which is how a subscribed check learns
    // who pinged.
    void Ping() { pinged.Invoke(*this); }
};

// Stands for the TouchTarget above it, as a limb's collider does for its body.
class TouchLimb : public MonoBehaviour, public IProxyFor<TouchTarget>, public RilletTools::IProxyFor<TouchTarget> {
public:
    // Found afresh on each call by walking up the hierarchy, so a limb needs no wiring in the
    // scene text.
    Ref<TouchTarget> Owner() const override { return GetComponentInParent<TouchTarget>(); }
};

// Each probe writes what it hears as "Hook:Object".
std::vector<std::string>& Heard() {
    static EngineLocal<std::vector<std::string>> heard;
    // The probes share this list, so the order of lines also holds between different probes in one
    // test.
    return *heard;
}

void Note(const char* hook, const Ref<TouchTarget>& target) {
    // A reference that tests false is written as "dead", so a hook called for a destroyed target
    // still leaves a readable line.
    Heard().push_back(fmt::format("{}:{}", hook, target ? target->Name() : "dead"));
}

class TouchCheck : public ObjectCheck<TouchTarget> {
    // The awake line shows that the subclass hook runs on spawning, before there is any contact.
    void OnAwake() override { Heard().push_back("Awake"); }
    void OnPingFrom(const Ref<TouchTarget>& target) override { Note("Ping", target); }
    void OnExit(const Ref<TouchTarget>& target) override { Note("Exit", target); }
    void OnTriggered(const Ref<TouchTarget>& target) override { Note("Triggered", target); }
};

class TouchTrigger : public ObjectTrigger<TouchTarget> {
    void OnExit(const Ref<TouchTarget>& target) override { Note("Exit", target); }
    void OnTriggered(const Ref<TouchTarget>& target) override { Note("Triggered", target); }
};

class TouchToolTrigger : public RilletTools::ObjectTrigger<TouchTarget> {
    void OnTriggered(const Ref<TouchTarget>& target) override { Note("Triggered", target); }
};

class TouchArea : public RilletTools::ObjectCheckArea<TouchTarget> {
    void OnEnter(const Ref<TouchTarget>& target) override { Note("Enter", target); }
    void OnLeave(const Ref<TouchTarget>& target) override { Note("Leave", target); }
};

class TouchNearness : public ObjectNearnessTrigger<TouchTarget> {
public:
    std::vector<float> nearness;

private:
    void OnHasObjects() override { Heard().push_back("Has"); }
    void OnHasNoObjects() override { Heard().push_back("HasNone"); }
    // Keeps every value, so a test reads the latest with back() after stepping.
    void UpdateNearness(const Ref<TouchTarget>&, float lerpedNearness) override { nearness.push_back(lerpedNearness); }
};

VELMORA_TYPE(TouchTarget, MonoBehaviour) {}
VELMORA_TYPE(TouchLimb, MonoBehaviour) {}
VELMORA_TYPE(TouchCheck, MonoBehaviour) {}
VELMORA_TYPE(TouchTrigger, MonoBehaviour) {
    // Without this, "allowMultipleTriggers" in the scene text would have no described field to
    // land in.
    ObjectTrigger<TouchTarget>::DescribeFields(type);
}
VELMORA_TYPE(TouchToolTrigger, MonoBehaviour) {
    RilletTools::ObjectTrigger<TouchTarget>::DescribeFields(type);
}
VELMORA_TYPE(TouchArea, MonoBehaviour) {}
VELMORA_TYPE(TouchNearness, MonoBehaviour) {
    ObjectNearnessTrigger<TouchTarget>::DescribeFields(type);
}

namespace {

using Lines = std::vector<std::string>;

class ObjectCheckTest : public GameTest {
protected:
    // An area 20 wide round the origin, with a hole 2 wide at x = 5.
    template <class T>
    Ref<T> Area(const std::string& fields = "{}") {
        // Doubled braces are literal ones for fmt. The area reaches from x = -10 to 10 and y = -2
        // to 2, and the hole covers x = 4 to 6. That makes -5 a spot inside the area and clear of
        // the hole, 5 a spot within the hole, and 100 a spot outside both.
        return Spawn<T>(fmt::format(R"({{"name": "Area", "components": {{"{}": {},
            "BoxCollider2D": {{"isTrigger": true, "size": [20, 4]}}}},
            "children": [{{"name": "Hole", "position": [5, 0], "components": {{
                "ReverseCheckArea": {{}}, "BoxCollider2D": {{"isTrigger": true, "size": [2, 2]}}}}}}]}})",
                                    ShortTypeName(typeid(T)), fields));
    }

    /// Far away until moved; with `limbs`, it touches by two limb colliders as well as its own.
    Ref<TouchTarget> Target(const std::string& name, bool limbs = false) {
        const std::string limbObjects = R"(, "children": [
            {"name": "Left", "components": {"TouchLimb": {}, "BoxCollider2D": {"size": [0.5, 0.5]}}},
            {"name": "Right", "components": {"TouchLimb": {}, "BoxCollider2D": {"size": [0.5, 0.5]}}}])";
        // The body gets its own collider only when `limbs` is false. With limbs, the two children
        // are its only contacts, so per-collider hooks are expected twice, not three times.
        return Spawn<TouchTarget>(fmt::format(R"({{"name": "{}", "position": [100, 0], "components": {{
            "TouchTarget": {{}}, "Rigidbody2D": {{"bodyType": "Kinematic"}}{}}}{}}})",
                                              name, limbs ? "" : R"(, "BoxCollider2D": {"size": [0.5, 0.5]})",
                                              limbs ? limbObjects : ""));
    }

    void MoveTo(const Ref<TouchTarget>& target, float x) {
        // Changing the position reports no contact by itself; the steps after it let the physics
        // and the hooks run.
        target->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
    }

    /// What was heard since the last call.
    Lines Take() { return std::exchange(Heard(), {}); }
};

TEST_F(ObjectCheckTest, TargetsCountWhileTheyTouchAndPingWhileTheyCount) {
    const Ref<TouchCheck> check = Area<TouchCheck>();
    const Ref<TouchTarget> hero = Target("Hero");
    EXPECT_EQ(Take(), Lines{"Awake"});
    MoveTo(hero, -5);
    hero->Ping();
    EXPECT_EQ(check->InTouch(), std::vector<Ref<TouchTarget>>{hero});
    MoveTo(hero, 100);
    // This ping comes after the exit and must not be heard: the expected lines hold one ping, the
    // one sent while touching.
    hero->Ping();
    EXPECT_EQ(Take(), (Lines{"Triggered:Hero", "Ping:Hero", "Exit:Hero"}));
    EXPECT_FALSE(check->Closest());
}

TEST_F(ObjectCheckTest, HolesIgnoreTargetsUntilTheyLeaveByEveryCollider) {
    const Ref<TouchCheck> check = Area<TouchCheck>();
    const Ref<TouchTarget> hero = Target("Hero", true);
    Take();
    MoveTo(hero, -5);
    // Two limbs: triggered twice, and subscribed twice.
    EXPECT_EQ(Take(), (Lines{"Triggered:Hero", "Triggered:Hero"}));
    MoveTo(hero, 5);
    // One exit is expected although two limbs entered the hole, because the target as a whole
    // stops counting.
    EXPECT_EQ(Take(), Lines{"Exit:Hero"});
    EXPECT_TRUE(check->InTouch().empty());
    // The two questions differ here: the hole takes the target out of the InTouch list, while
    // IsInTouchWith still reports the physical contact.
    EXPECT_TRUE(check->IsInTouchWith(hero));
    // Both limbs have now left the hole. Only one trigger line follows, unlike the two on first
    // entry.
    MoveTo(hero, -5);
    EXPECT_EQ(Take(), Lines{"Triggered:Hero"});

    // Destroying the check drops both of its ping handlers.
    check->GetObject().Destroy();
    // The step lets the destruction finish, and Take then drops whatever lines it produced, so the
    // last check hears the ping alone.
    Step();
    Take();
    EXPECT_FALSE(hero->pinged.HasListeners());
    hero->Ping();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(ObjectCheckTest, IgnoredAndGlobalTargetsChangeNothingOnContact) {
    const Ref<TouchCheck> check = Area<TouchCheck>();
    const Ref<TouchTarget> ghost = Target("Ghost");
    const Ref<TouchTarget> guest = Target("Guest");
    Take();
    check->AddGlobalIgnore(ghost);
    // The ignore is added twice and removed three times below; the surplus removal must do no
    // harm.
    check->AddGlobalIgnore(ghost);
    MoveTo(ghost, -5);
    MoveTo(ghost, 100);
    EXPECT_EQ(Take(), Lines{});
    check->RemoveGlobalIgnore(ghost);
    check->RemoveGlobalIgnore(ghost);
    check->RemoveGlobalIgnore(ghost);

    // The single trigger line expected below covers everything up to the removal: becoming global,
    // entering, leaving and entering again.
    check->AddGlobalTarget(guest);
    MoveTo(guest, -5);
    MoveTo(guest, 100);
    MoveTo(guest, -5);
    // The guest is standing in the area when it stops being global, so it stays in touch and gets
    // no exit.
    check->RemoveGlobalTarget(guest);
    EXPECT_EQ(Take(), Lines{"Triggered:Guest"});
    EXPECT_EQ(check->InTouch(), std::vector<Ref<TouchTarget>>{guest});
    // A target that never was global, touching or ignored still gets its exit.
    check->RemoveGlobalTarget(ghost);
    EXPECT_EQ(Take(), Lines{"Exit:Ghost"});
}

TEST_F(ObjectCheckTest, SwitchedOffTargetsDropOutAtTheNextRead) {
    const Ref<TouchCheck> check = Area<TouchCheck>();
    const Ref<TouchTarget> hero = Target("Hero");
    const Ref<TouchTarget> crow = Target("Crow");
    MoveTo(hero, -5);
    MoveTo(crow, -5);
    Take();
    hero->SetEnabled(false);
    EXPECT_EQ(Take(), Lines{});
    // Reading the list is what drops the disabled target. Nothing was heard just before this call,
    // and the exit is heard right after it.
    EXPECT_EQ(check->InTouch(), std::vector<Ref<TouchTarget>>{crow});
    EXPECT_EQ(Take(), Lines{"Exit:Hero"});
    hero->SetEnabled(true);
    Step(2);
    // Enabling the target again while it stands in the area does not bring it back; the list still
    // holds Crow alone.
    EXPECT_EQ(check->InTouch(), std::vector<Ref<TouchTarget>>{crow});

    crow->GetObject().Destroy();
    Step();
    EXPECT_TRUE(check->InTouch().empty());
}

TEST_F(ObjectCheckTest, ClosestPrefersTheEarlierOnATie) {
    const Ref<TouchCheck> check = Area<TouchCheck>();
    const Ref<TouchTarget> first = Target("First");
    const Ref<TouchTarget> second = Target("Second");
    const Ref<TouchTarget> near = Target("Near");
    MoveTo(first, -3);
    MoveTo(second, 3);
    // Both stand 3 away from the area's centre, at -3 and 3, and the one that entered first wins.
    EXPECT_EQ(check->Closest(), first);
    MoveTo(near, -1);
    EXPECT_EQ(check->Closest(), near);
    // The filter leaves out the nearest target, so the choice falls back to the tied pair and the
    // same rule applies.
    EXPECT_EQ(check->GetClosestWhere([&](const Ref<TouchTarget>& t) { return t != near; }), first);
}

TEST_F(ObjectCheckTest, ATriggerFiresOnceUntilResetAndReportsEveryLeave) {
    const Ref<TouchTrigger> trigger = Area<TouchTrigger>();
    const Ref<TouchTarget> hero = Target("Hero", true);
    MoveTo(hero, -5);
    MoveTo(hero, 100);
    // The second limb finds the trigger already spent, so there is one trigger line, but each limb
    // reports its own exit.
    EXPECT_EQ(Take(), (Lines{"Triggered:Hero", "Exit:Hero", "Exit:Hero"}));
    trigger->Reset();
    MoveTo(hero, -5);
    EXPECT_EQ(Take(), Lines{"Triggered:Hero"});

    const Ref<TouchTrigger> repeating = Area<TouchTrigger>(R"({"allowMultipleTriggers": true})");
    // Moved 50 up, this area no longer overlaps the first one, which is only 4 high. The hero's
    // jump therefore leaves the old trigger by two limbs and enters the new one by two.
    repeating->GetObject().SetPosition(Vec2(0, 50));
    hero->GetObject().SetPosition(Vec2(-5, 50));
    Step(2);
    EXPECT_EQ(Take(), (Lines{"Exit:Hero", "Exit:Hero", "Triggered:Hero", "Triggered:Hero"}));
}

TEST_F(ObjectCheckTest, TheToolTriggerAndAreaCountColliders) {
    const Ref<TouchToolTrigger> trigger = Area<TouchToolTrigger>();
    const Ref<TouchArea> area = Area<TouchArea>();
    area->GetObject().SetPosition(Vec2(0, 50));
    const Ref<TouchTarget> hero = Target("Hero", true);
    int entered = 0;
    area->ObjectEntered.Subscribe(owner, [&] { ++entered; });
    MoveTo(hero, -5);
    // The probe has no exit override, and the second limb adds no line because the trigger has
    // already fired.
    EXPECT_EQ(Take(), (Lines{"Triggered:Hero"}));
    EXPECT_TRUE(trigger->HasTriggered());

    hero->GetObject().SetPosition(Vec2(-5, 50));
    Step(2);
    Take();
    // The event is raised once per limb, while the list of objects names the hero once.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(area->ObjectsInArea(), std::vector<Ref<TouchTarget>>{hero});
    // One limb leaves: the target is out of the area although the other is inside.
    hero->GetObject().Find("Left")->SetActive(false);
    Step(2);
    EXPECT_EQ(Take(), Lines{"Leave:Hero"});
    EXPECT_TRUE(area->ObjectsInArea().empty());
}

TEST_F(ObjectCheckTest, NearnessFallsFromMinimumToMaximumRange) {
    const Ref<TouchNearness> nearness = Area<TouchNearness>(R"({"minRange": 2, "maxRange": 6})");
    const Ref<TouchTarget> hero = Target("Hero");
    // Nearness falls linearly between the ranges: at distance 4 it is (6 - 4) / (6 - 2) = 0.5.
    MoveTo(hero, -4);
    ASSERT_FALSE(nearness->nearness.empty());
    EXPECT_FLOAT_EQ(nearness->nearness.back(), 0.5f);
    MoveTo(hero, -1);
    EXPECT_FLOAT_EQ(nearness->nearness.back(), 1.0f);
    // Distance 9 is past the maximum range but inside the area's half width of 10, so the target
    // still counts and gets 0 rather than dropping out.
    MoveTo(hero, -9);
    EXPECT_FLOAT_EQ(nearness->nearness.back(), 0.0f);
    // The minimum now equals the maxRange of 6 given above, leaving no span to interpolate over.
    // The expected nearness is then 1, even though the target still stands at distance 9.
    nearness->SetMinRange(6);
    Step();
    EXPECT_FLOAT_EQ(nearness->nearness.back(), 1.0f);
    MoveTo(hero, 100);
    // The two hooks mark the change between none and some, so the moves inside the area add no
    // lines.
    EXPECT_EQ(Take(), (Lines{"Has", "HasNone"}));
    EXPECT_TRUE(nearness->CurrentObjs().empty());
}

} // namespace
} // namespace Velmora
