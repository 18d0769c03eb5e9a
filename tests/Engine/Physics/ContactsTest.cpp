/*
 * Checks which colliders meet, what their receivers are told and in which order. Receivers note
 * each callback as text; a test spawns overlapping or distant objects, runs Step, and compares the
 * text taken from the logs. A pair is told an enter in the step that finds it, a stay in each
 * later step and an exit when it ends, which disabling a collider brings about at once, without a
 * Step. Several tests change colliders or receivers from inside a callback, through onNote, to
 * check that the remaining receivers and pairs are still told correctly.
 */
#include "Support/GameTest.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/ContactRecord.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <map>
#include <random>
#include <span>

namespace Velmora {

namespace {

/// Notes each contact it hears as "enter Other", "stay Other", "exit Other", "hit Other" and so on.
class ContactLog : public Component, public ITriggerReceiver2D, public ICollisionReceiver2D {
public:
    std::vector<std::string> notes;
    // Runs inside the physics callback, right after the note is stored, which lets a test disable
    // colliders or add receivers while others are still waiting to be told.
    std::function<void(const std::string&)> onNote;
    // Copied on enter and stay but not on exit, so after parting it still holds the last contact
    // that was felt.
    Collision2D lastCollision;

    // Leaves the notes in place, so it has to come before Take when a test uses both.
    int Count(const std::string& note) const { return static_cast<int>(std::count(notes.begin(), notes.end(), note)); }
    // Joins the notes in the order heard, as in "enter A, stay B", and empties the log, so the
    // next call covers just what came since. Gives "" if nothing was heard.
    std::string Take() {
        std::string text;
        for (const std::string& note : notes)
            text += (text.empty() ? "" : ", ") + note;
        notes.clear();
        return text;
    }

private:
    void Note(const std::string& kind, const Collider2D& other) {
        notes.push_back(kind + " " + other.Name());
        if (onNote)
            onNote(notes.back());
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    // The collision is stored before the note is made, so that an onNote handler would already see
    // it.
    void OnCollisionEnter2D(const Collision2D& c) override { lastCollision = c, Note("hit", *c.collider); }
    void OnCollisionStay2D(const Collision2D& c) override { lastCollision = c, Note("press", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("part", *c.collider); }
};

/// Hears enters and exits, and leaves stays as the interface has them.
class QuietLog : public Component, public ITriggerReceiver2D {
public:
    std::vector<std::string> notes;

protected:
    void OnTriggerEnter2D(Collider2D& other) override { notes.push_back("enter " + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { notes.push_back("exit " + other.Name()); }
};

/// Also notes each stay, and then hands it on to the interface's own.
class RelayLog : public QuietLog {
    // Handing the call on matters: of the three stays a lasting contact brings in the test of
    // quiet receivers, this log is expected to note just one.
    void OnTriggerStay2D(Collider2D& other) override {
        notes.push_back("stay " + other.Name());
        ITriggerReceiver2D::OnTriggerStay2D(other);
    }
};

// None means no Rigidbody2D component at all, unlike Static, which has one. The values are also
// printed as numbers in the traces.
enum class Body { Dynamic, Kinematic, Static, None };

// Gives a JSON fragment that ends in a comma, so it can stand directly before the collider's
// entry; for None it is empty and the collider comes first.
std::string BodyJson(Body body) {
    switch (body) {
    case Body::Dynamic:
        // An empty component relies on Dynamic being the default body type.
        return R"("Rigidbody2D": {},)";
    case Body::Kinematic:
        return R"("Rigidbody2D": {"bodyType": "Kinematic"},)";
    case Body::Static:
        return R"("Rigidbody2D": {"bodyType": "Static"},)";
    case Body::None:
        break;
    }
    return "";
}

} // namespace

VELMORA_TYPE(ContactLog, Component) {}
VELMORA_TYPE(QuietLog, Component) {}
VELMORA_TYPE(RelayLog, QuietLog) {}

class ContactsTest : public GameTest {
protected:
    // Spawns a box with the collider's default size, a square of 1, and returns its log, through
    // which tests reach the object, body and collider. The log is added before any Step, so it
    // hears the very first enter. Doubled braces are how fmt writes a literal brace.
    Ref<ContactLog> Box(const std::string& name, Vec2 position, Body body, bool trigger) {
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"name": "{}", "position": [{}, {}], "components": {{ {} "BoxCollider2D": {{"isTrigger": {}}} }} }})",
            name, position.x, position.y, BodyJson(body), trigger));
        return object->AddComponent<ContactLog>();
    }
    // The layer is set after spawning but before the caller's next Step, so pairs are first looked
    // for with the right layer.
    Ref<ContactLog> BoxOn(const char* layer, const std::string& name, Vec2 position, Body body, bool trigger) {
        const Ref<ContactLog> box = Box(name, position, body, trigger);
        box->GetObject().SetLayer(Layer::Named(layer));
        return box;
    }

    /// A trigger area holding a kinematic unit of each name, after the step where they all met.
    struct Crowd {
        Ref<ContactLog> area;
        std::map<std::string, Ref<ContactLog>> units;
    };
    // Only spawns: the caller has to Step once before any pair exists, then empty the area's log.
    // The units are solid and kinematic, so they do not meet each other and the area hears one
    // note per unit.
    Crowd AreaHolding(std::span<const char* const> names) {
        Crowd crowd{Box("Area", {0, 0}, Body::None, true), {}};
        for (const char* name : names)
            crowd.units[name] = Box(name, {0, 0}, Body::Kinematic, false);
        return crowd;
    }
    // Destruction takes effect during a step, so the Step at the end is needed before the next
    // round spawns objects with the same names in the same place.
    void Clear(const Crowd& crowd) {
        crowd.area->GetObject().Destroy();
        for (const auto& [name, unit] : crowd.units)
            unit->GetObject().Destroy();
        Step();
    }
};

// Runs 4 * 4 ordered pairs of body kinds, each with a solid and a trigger partner, 32 rounds in
// all. Pairs with no dynamic body are included, as a trigger needs none.
TEST_F(ContactsTest, TriggersBeginStayAndEndForEveryPairOfBodyKinds) {
    const std::array bodies{Body::Dynamic, Body::Kinematic, Body::Static, Body::None};
    for (const Body first : bodies)
        for (const Body second : bodies)
            for (const bool bothTriggers : {false, true}) {
                SCOPED_TRACE(fmt::format("bodies {} and {}, {}", static_cast<int>(first), static_cast<int>(second),
                                         bothTriggers ? "two triggers" : "trigger and solid"));
                const Ref<ContactLog> a = Box("A", {0, 0}, first, true);
                const Ref<ContactLog> b = Box("B", {5, 0}, second, !bothTriggers ? false : true);
                Step();
                // The bar separates what A heard from what B heard. Boxes of side 1 that are 5
                // apart must give nothing on either side.
                EXPECT_EQ(a->Take() + "|" + b->Take(), "|");

                b->GetObject().SetPosition(Vec2(0.5f, 0));
                Step();
                EXPECT_EQ(a->Take() + "|" + b->Take(), "enter B|enter A");
                // The step that began the contact told no stay, so two more steps give exactly two
                // stays on each side.
                Step(2);
                EXPECT_EQ(a->Take() + "|" + b->Take(), "stay B, stay B|stay A, stay A");

                b->GetObject().SetPosition(Vec2(5, 0));
                Step();
                // The step that finds them apart tells an exit and no further stay.
                EXPECT_EQ(a->Take() + "|" + b->Take(), "exit B|exit A");
                a->GetObject().Destroy();
                b->GetObject().Destroy();
                // Lets both destructions finish before the next round.
                Step();
            }
}

// Solid contacts, unlike triggers, need a dynamic body on at least one side. The mover is the
// dynamic one here, and the kinematic and static pair at the end has none.
TEST_F(ContactsTest, SolidCollidersOnlyMeetWithADynamicBodyAndPushApart) {
    const Ref<ContactLog> wall = Box("Wall", {2, 0}, Body::None, false);
    const Ref<ContactLog> mover = Box("Mover", {0, 0}, Body::Dynamic, false);
    const Ref<Rigidbody2D> body = mover->GetComponent<Rigidbody2D>();
    body->SetVelocity({3, 0});
    EXPECT_EQ(body->Velocity(), Vec2(3, 0)) << "a set velocity reads back at once";
    // The facing sides start at 0.5 and 1.5, one unit apart, so at speed 3 they touch about a
    // third of the way through. The mover then rests with its centre at 2 - 1 = 1.
    Advance(1);
    EXPECT_EQ(mover->Count("hit Wall"), 1);
    EXPECT_EQ(wall->Count("hit Mover"), 1);
    // A loose lower bound: the exact number of presses depends on when the boxes touch and on the
    // length of a step.
    EXPECT_GT(mover->Count("press Wall"), 10);
    EXPECT_NEAR(mover->Position2D().x, 1, 0.05f) << "stopped by the wall";
    EXPECT_NEAR(mover->lastCollision.normal.x, -1, 1e-4f) << "the normal points from the wall to the mover";
    EXPECT_EQ(mover->lastCollision.ownCollider->Name(), "Mover");

    // Backing away has to end the contact once for each side.
    body->SetVelocity({-3, 0});
    Advance(0.5);
    EXPECT_EQ(mover->Count("part Wall"), 1);
    EXPECT_EQ(wall->Count("part Mover"), 1);

    // Two bodies that the simulation never moves into each other have no solid contact.
    const Ref<ContactLog> still = Box("Still", {10, 0}, Body::Kinematic, false);
    // Centres 0.5 apart overlap by half a box, so silence here comes from the body kinds and not
    // from distance.
    const Ref<ContactLog> stone = Box("Stone", {10.5f, 0}, Body::Static, false);
    Step(2);
    EXPECT_EQ(still->Take() + stone->Take(), "");
}

// Goes through three ways to end a contact: disabling the collider, deactivating the object and
// destroying it. The first two tell the exit inside the call, while destruction tells it in the
// following step.
TEST_F(ContactsTest, DisablingOrDestroyingEndsAContactAtOnceAndEnablingBeginsAFreshOne) {
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    const Ref<ContactLog> unit = Box("Unit", {0, 0}, Body::Kinematic, false);
    const Ref<Collider2D> unitCollider = unit->GetComponent<Collider2D>();
    Step();
    EXPECT_EQ(area->Take(), "enter Unit");

    unitCollider->SetEnabled(false);
    EXPECT_EQ(area->Take(), "exit Unit") << "before SetEnabled returns";
    unitCollider->SetEnabled(true);
    // Enabling alone tells nothing: the fresh enter needs a step that finds the pair again.
    Step();
    EXPECT_EQ(area->Take(), "enter Unit") << "off and on within a frame still begins again";

    // Deactivating the object works like disabling its collider, again with no Step before the
    // exit is heard.
    unit->GetObject().SetActive(false);
    EXPECT_EQ(area->Take(), "exit Unit");
    unit->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(area->Take(), "enter Unit");

    unit->GetObject().Destroy();
    // The unit is still there when contacts are worked out, so one step brings both the stay and,
    // at its end, the exit.
    Step();
    EXPECT_EQ(area->Take(), "stay Unit, exit Unit") << "it lasts until the frame's end";
    Step();
    EXPECT_EQ(area->Take(), "");
}

TEST_F(ContactsTest, CopiesOfATemplateHearWithTheirOwnReceiversAsTheirListsAreNow) {
    // A copy's receivers are found where its template has them, while its list is as copied.
    AddFile("templates/listener.json", R"({"components": {
        "Rigidbody2D": {"bodyType": "Kinematic"}, "BoxCollider2D": {"isTrigger": true},
        "ContactLog#first": {}, "ContactLog#second": {}}})");
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    SceneObject* listener = Content::Load<SceneObject>("templates/listener");
    const Ref<SceneObject> one = Instantiate(listener);
    const Ref<SceneObject> two = Instantiate(listener);
    const auto logs = [](const Ref<SceneObject>& copy) { return copy->GetComponents<ContactLog>(); };
    Step();
    // The copies are triggers in the same place, so each also meets the other, which bears the
    // same name. Both logs on each copy have to hear both meetings.
    for (const Ref<SceneObject>& copy : {one, two})
        for (const Ref<ContactLog>& log : logs(copy))
            EXPECT_EQ(log->Take(), "enter Area, enter listener");
    EXPECT_EQ(area->Count("enter listener"), 2);

    // Taken before the removal, as this log will no longer stand in its copy's list where the
    // template has it.
    const Ref<ContactLog> kept = logs(two).back();
    logs(two).front()->DestroyComponent();
    Step();
    Step();
    // Two steps with two partners each. The changed copy and the untouched one must hear the same,
    // so a place remembered from the template must not be used blindly.
    const std::string twice = "stay Area, stay listener, stay Area, stay listener";
    EXPECT_EQ(kept->Take(), twice);
    for (const Ref<ContactLog>& log : logs(one))
        EXPECT_EQ(log->Take(), twice);
}

TEST_F(ContactsTest, ResizingAColliderKeepsItsContact) {
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    const Ref<SceneObject> ball = Spawn(R"({"name": "Ball", "components": {"CircleCollider2D": {"radius": 0.5}}})");
    Step();
    EXPECT_EQ(area->Take(), "enter Ball");
    // The radius grows from 0.5 to 12 while the circles' centre stays put, so the overlap never
    // breaks. An exit and a new enter would show that replacing the shape had lost the pair.
    ball->GetComponent<CircleCollider2D>()->SetRadius(12);
    Step();
    EXPECT_EQ(area->Take(), "stay Ball");
}

// An event for a child's collider reaches receivers on the child and on the parent that holds the
// body. Feet and Hurtbox are two colliders of one body, so the body's receiver is told twice.
TEST_F(ContactsTest, ReceiversOnTheObjectAndItsBodyHearEvenWhenDisabledOncePerColliderPair) {
    const Ref<SceneObject> player =
        Spawn(R"({"name": "Player", "components": {"Rigidbody2D": {"bodyType": "Kinematic"}},
        "children": [{"name": "Feet", "position": [0, -0.5], "components": {"CircleCollider2D": {"radius": 0.2}}},
                     {"name": "Hurtbox", "components": {"BoxCollider2D": {"isTrigger": true}}}]})");
    const Ref<ContactLog> onBody = player->AddComponent<ContactLog>();
    const Ref<ContactLog> onFeet = player->Find("Feet")->AddComponent<ContactLog>();
    const Ref<ContactLog> disabled = player->Find("Hurtbox")->AddComponent<ContactLog>();
    // Disables the receiver alone. The Hurtbox's collider stays enabled and still makes contacts.
    disabled->SetEnabled(false);
    const Ref<ContactLog> volume = Box("Volume", {0, -0.5f}, Body::None, true);
    Step();
    // Feet and the Hurtbox trigger overlap too, yet only Volume is noted: colliders of the same
    // body do not meet.
    EXPECT_EQ(onFeet->Take(), "enter Volume");
    EXPECT_EQ(disabled->Take(), "enter Volume");
    EXPECT_EQ(onBody->Count("enter Volume"), 2) << "one for each of its colliders";
    // The volume is told of the child colliders by their own names, not by that of the body's
    // object.
    EXPECT_EQ(volume->Count("enter Feet") + volume->Count("enter Hurtbox"), 2);
}

TEST_F(ContactsTest, ReceiversAddedOrRemovedDuringAContactHearItFromTheNextStep) {
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    const Ref<SceneObject> ball = Spawn(R"({"name": "Ball", "components": {"CircleCollider2D": {"radius": 0.5}}})");
    Step();
    EXPECT_EQ(area->Take(), "enter Ball");
    const Ref<ContactLog> late = ball->AddComponent<ContactLog>();
    Step();
    // The pair had already begun, so the newcomer gets a stay with no enter before it.
    EXPECT_EQ(late->Take(), "stay Area");
    area->Take();
    late->DestroyComponent();
    const Ref<ContactLog> second = area->GetObject().AddComponent<ContactLog>();
    Step(2);
    // A Ref reads as false once its component is destroyed.
    EXPECT_FALSE(late);
    EXPECT_EQ(second->Take(), "stay Ball, stay Ball");
    // Adding a second receiver must neither replace the first nor make it hear twice.
    EXPECT_EQ(area->Take(), "stay Ball, stay Ball");
}

// Delivery is nested here. While Area's receivers are being told of Unit, the first adds a third
// receiver and ends the pair with Other. That exit goes to the whole new list before the second
// receiver has heard of Unit, and the outer round must then carry on where it was.
TEST_F(ContactsTest, ReceiversFoundAgainWhileTheirObjectIsBeingToldAreAllToldOnce) {
    const Ref<ContactLog> first = Box("Area", {0, 0}, Body::None, true);
    const Ref<ContactLog> second = first->GetObject().AddComponent<ContactLog>();
    const Ref<ContactLog> other = Box("Other", {0, 0}, Body::Kinematic, false);
    Step();
    // Drops the enter for Other, so the results below start with this pair's stay.
    first->Take(), second->Take();
    Ref<ContactLog> third;
    first->onNote = [&](const std::string& note) {
        // The nested exit comes back through this same handler, so everything except the one enter
        // has to be let pass.
        if (note != "enter Unit")
            return;
        // Its object's receivers change, and ending a pair tells them again before the others have heard.
        third = first->GetObject().AddComponent<ContactLog>();
        other->GetComponent<Collider2D>()->SetEnabled(false);
    };
    Box("Unit", {0, 0}, Body::Kinematic, false);
    Step();
    EXPECT_EQ(first->Take(), "stay Other, enter Unit, exit Other");
    // The second receiver hears the nested exit first and the interrupted enter after it.
    EXPECT_EQ(second->Take(), "stay Other, exit Other, enter Unit");
    // The third was added after telling of Unit began, so it hears the exit but not that enter.
    EXPECT_EQ(third->Take(), "exit Other");
}

// Neither First nor Second has a body, so they meet the trigger area but not each other.
TEST_F(ContactsTest, HandlersMayDestroyAndDisableWhatTheyTouch) {
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    const Ref<ContactLog> first = Box("First", {0, 0}, Body::None, false);
    const Ref<ContactLog> second = Box("Second", {0, 0}, Body::None, false);
    area->onNote = [&](const std::string& note) {
        if (note == "enter First")
            second->GetComponent<Collider2D>()->SetEnabled(false);
    };
    Step();
    // Whether Second's pair was told before First's or not, its receivers hear it end exactly if they heard it begin.
    EXPECT_EQ(area->Count("enter First"), 1);
    // First's own side must still be told, even though the area's handler changed another pair
    // first.
    EXPECT_EQ(first->Count("enter Area"), 1);
    // If First's pair was told first, both counts are 0, as Second's enter is dropped. If Second's
    // came first, both are 1.
    EXPECT_EQ(area->Count("enter Second"), area->Count("exit Second"));
    EXPECT_EQ(second->Count("enter Area"), second->Count("exit Area"));
    Step();
    EXPECT_EQ(area->Count("stay First"), 1);
    EXPECT_EQ(area->Count("stay Second"), 0);
}

// One pair ends by moving apart, and the handler for its exit ends another by disabling. Each of
// the four units is disabled in turn, so the ended pair takes each place among those still
// waiting.
TEST_F(ContactsTest, AHandlerThatEndsAPairWhileHearingAnExitLeavesEveryOtherPairToldOnce) {
    const std::array names{"A", "B", "C", "D"};
    for (const char* disabled : names) {
        SCOPED_TRACE(fmt::format("disabling {}", disabled));
        auto [area, units] = AreaHolding(names);
        const Ref<ContactLog> leaver = Box("Leaver", {0, 0}, Body::Kinematic, false);
        Step();
        area->Take();
        area->onNote = [&](const std::string& note) {
            // Arms the change for one moment only; the exit that the disabling itself causes does
            // not match and passes through.
            if (note == "exit Leaver")
                units[disabled]->GetComponent<Collider2D>()->SetEnabled(false);
        };
        leaver->GetObject().SetPosition(Vec2(5, 0));
        Step();
        EXPECT_EQ(area->Count("exit Leaver"), 1);
        EXPECT_EQ(area->Count(fmt::format("exit {}", disabled)), 1);
        // The disabled unit must get no stay at all, so exits are told before stays in a step.
        // Comparing with std::string compares the text and not the pointers.
        for (const char* name : names)
            EXPECT_EQ(area->Count(fmt::format("stay {}", name)), name == std::string(disabled) ? 0 : 1) << name;
        // Four units give three stays and one exit; with the leaver's exit that makes 5, so any
        // note told twice would show.
        EXPECT_EQ(area->notes.size(), names.size() + 1);
        // The leaver is not part of the crowd, so Clear would not destroy it. Its destruction
        // finishes in Clear's Step.
        leaver->GetObject().Destroy();
        Clear({area, units});
    }
}

// Ends a pair in the middle of the stays, for each unit in turn, with and without enabling its
// collider again inside the same handler.
TEST_F(ContactsTest, PairsEndedWhileOthersAreToldAreLeftOutOnceAndBeginAfreshWhenTheirColliderReturns) {
    // The record marks the pairs that end out of turn and keeps every place; a mark that is missed or kept too long
    // shows as a stay or exit told twice, or an enter that never comes.
    const std::array names{"A", "B", "C", "D"};
    for (const bool returns : {false, true})
        for (const char* ended : names) {
            SCOPED_TRACE(fmt::format("ending {}{}", ended, returns ? " and bringing it back" : ""));
            auto [area, units] = AreaHolding(names);
            Step();
            area->Take();
            const Ref<Collider2D> collider = units[ended]->GetComponent<Collider2D>();
            bool done = false;
            area->onNote = [&](const std::string& note) {
                // The first stay heard ends the pair, whichever it is.
                if (note.starts_with("stay") && !std::exchange(done, true)) {
                    collider->SetEnabled(false);
                    if (returns)
                        collider->SetEnabled(true);
                }
            };
            Step();
            // It may have been told its stay before the ending, never after.
            std::vector<std::string> heard;
            // Keeps the notes about the ended unit. Matching the end of the text is enough, as the
            // names are single, different letters.
            std::copy_if(area->notes.begin(), area->notes.end(), std::back_inserter(heard),
                         [&](const std::string& note) { return note.ends_with(ended); });
            ASSERT_FALSE(heard.empty());
            // Either "stay, exit" or just "exit" is allowed, depending on which stay came first. A
            // stay after the exit is not.
            EXPECT_EQ(heard.back(), fmt::format("exit {}", ended));
            EXPECT_EQ(area->Count(fmt::format("exit {}", ended)), 1);
            for (const char* name : names) {
                if (name != std::string(ended)) {
                    EXPECT_EQ(area->Count(fmt::format("stay {}", name)), 1) << name;
                }
            }
            // Holds even when the collider is already enabled again: the old pair is over and a
            // new one needs another step.
            EXPECT_FALSE(area->GetComponent<Collider2D>()->IsTouching(*collider));
            area->Take();
            Step();
            EXPECT_EQ(area->Count(fmt::format("exit {}", ended)), 0) << "told once";
            // With the collider back, the next step must begin a new pair with an enter and no
            // stay; otherwise nothing more may be heard of it.
            EXPECT_EQ(area->Count(fmt::format("enter {}", ended)), returns ? 1 : 0);
            EXPECT_EQ(area->Count(fmt::format("stay {}", ended)), 0);
            EXPECT_EQ(area->GetComponent<Collider2D>()->IsTouching(*collider), returns);
            Clear({area, units});
        }
}

TEST_F(ContactsTest, ALargeTriggerMeetsWhatLiesWithinItsShapeAndNotWhatLiesOnlyWithinItsBounds) {
    struct Case {
        const char* area;
        bool round;
        Vec2 at;
        bool meets;
    };
    // A square of 8 turned by 45 degrees, and a disc of radius 4: the corners of their bounds lie outside them; and
    // an upright square of 8, which fills its bounds but for its rounding. What comes near is a square of 1 or a disc
    // of radius 0.5.
    const std::string square =
        R"("rotation": 45, "components": { "BoxCollider2D": {"isTrigger": true, "size": [8, 8]}})";
    const std::string upright = R"("components": { "BoxCollider2D": {"isTrigger": true, "size": [8, 8]}})";
    const std::string disc = R"("components": { "CircleCollider2D": {"isTrigger": true, "radius": 4}})";
    // Distances sit close to the limits. The turned square reaches 4 * 1.414 = 5.66 along the
    // axes, so a unit box at 5.4, whose near side is at 4.9, meets it, and one at 6.5 does not.
    // Two discs meet below 4 + 0.5 = 4.5: (3.1, 3.1) is 4.38 away and meets, (3.2, 3.2) is 4.53
    // away and misses.
    const std::array cases{
        Case{"square", false, {0, 0}, true},
        Case{"square", false, {4.5f, 0}, true},
        Case{"square", false, {4.2f, 4.2f}, false},
        Case{"square", false, {5.4f, 0}, true},
        Case{"square", false, {6.5f, 0}, false},
        Case{"square", true, {4.2f, 4.2f}, false},
        Case{"disc", false, {1.5f, 1.5f}, true},
        Case{"disc", false, {2.5f, 2.5f}, true},
        Case{"disc", false, {3.6f, 3.6f}, false},
        Case{"disc", false, {4.2f, 0}, true},
        Case{"disc", false, {0, 4.49f}, true},
        Case{"disc", false, {0, 4.53f}, false},
        Case{"disc", true, {0, 4.49f}, true},
        Case{"disc", true, {0, 4.51f}, false},
        Case{"disc", true, {3.1f, 3.1f}, true},
        Case{"disc", true, {3.2f, 3.2f}, false},
        Case{"disc", true, {0, 0}, true},
        Case{"upright", false, {0, 0}, true},
        Case{"upright", false, {3.4f, -3.4f}, true},
        Case{"upright", false, {4.4f, 4.4f}, true},
        Case{"upright", true, {4.3f, 4.3f}, true},
        Case{"upright", true, {4.4f, 4.4f}, false},
        Case{"upright", true, {4.45f, 0}, true},
        Case{"upright", true, {-4.52f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at ({}, {}), {}", c.area, c.at.x, c.at.y, c.round ? "a disc" : "a square"));
        // The area has no body and the unit has a kinematic one, so the unit stays exactly where
        // the case puts it.
        const Ref<SceneObject> area =
            Spawn(fmt::format(R"({{"name": "Area", {}}})", std::string(c.area) == "square" ? square
                                                           : std::string(c.area) == "disc" ? disc
                                                                                           : upright));
        const Ref<ContactLog> log = area->AddComponent<ContactLog>();
        const Ref<SceneObject> unit = Spawn(fmt::format(
            R"({{"name": "Unit", "position": [{}, {}], "components": {{ "Rigidbody2D": {{"bodyType": "Kinematic"}}, {} }} }})",
            c.at.x, c.at.y, c.round ? R"("CircleCollider2D": {})" : R"("BoxCollider2D": {})"));
        Step();
        // An empty text is required on a miss, so a meeting judged by bounds alone fails here.
        EXPECT_EQ(log->Take(), c.meets ? "enter Unit" : "");
        // Both have to be gone before the next case, or its area would also meet the old unit.
        area->Destroy();
        unit->Destroy();
        Step();
    }
}

// Compares the engine's pairs with a plain check of each pair by distance, trigger flag and
// layers.
TEST_F(ContactsTest, ACrowdOfDiscsOfEverySizeOnSeveralLayersMeetsExactlyWhereTheyOverlapAndMayMeet) {
    // The trigger pass sweeps the shapes' boxes, each layer against those it meets; a window cut short, a side
    // compared the wrong way or a layer passed over loses pairs that only a mixed crowd of small and large shapes
    // shows.
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "title",
        "layers": ["Default", "UI", "Player", "Enemy", "Senses"],
        "ignoredLayerCollisions": [["Senses", "Default"], ["Senses", "Enemy"], ["Senses", "Senses"]]})");
    // Makes the game start again with the project file just added, so that its layers and ignored
    // pairs apply.
    Restart();
    const std::array layers{"Default", "Player", "Enemy", "Senses"};
    struct Disc {
        Vec2 at;
        float radius;
        bool trigger;
        const char* layer = "Default";
        Ref<Collider2D> collider;
    };
    // A fixed seed repeats the same crowd on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-6, 6), size(0.1f, 1.2f);
    std::vector<Disc> discs;
    // Every fifteenth disc, six in all, is large with radius 5. Triggers and solids alternate
    // while the layer changes only every second disc, so each layer gets both: discs 0 and 1 are
    // Default, 2 and 3 Player. Values in braces are worked out left to right, which keeps the
    // random draws in order.
    for (int i = 0; i < 80; ++i)
        discs.push_back({{place(random), place(random)},
                         i % 15 == 0 ? 5.0f : size(random),
                         i % 2 == 0,
                         layers[static_cast<std::size_t>(i / 2) % layers.size()]});
    // Two that only just touch, and two that only just miss.
    discs.push_back({{20, 0}, 1, true});
    // The radii add up to 2: centres 1.999 apart meet, while 2.01 apart, in the pair below, they
    // do not. Both pairs lie beyond the reach of the crowd, which ends at 6 + 5 = 11.
    discs.push_back({{21.999f, 0}, 1, false});
    discs.push_back({{20, 10}, 1, true});
    discs.push_back({{22.01f, 10}, 1, true});
    for (std::size_t i = 0; i < discs.size(); ++i) {
        Disc& disc = discs[i];
        // No body is dynamic, so nothing gets pushed and the positions in the list still hold
        // after the step. It also means that two solids never meet.
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"name": "Disc {}", "position": [{}, {}], "components": {{ {} "CircleCollider2D": {{"isTrigger": {}, "radius": {}}} }} }})",
            i, disc.at.x, disc.at.y, BodyJson(i % 3 == 0 ? Body::None : Body::Kinematic), disc.trigger, disc.radius));
        object->SetLayer(Layer::Named(disc.layer));
        disc.collider = object->GetComponent<Collider2D>();
    }
    Step();
    int pairs = 0, acrossLayers = 0;
    // Starts the second index after the first, so each pair is checked once and no disc is
    // compared with itself.
    for (std::size_t i = 0; i < discs.size(); ++i)
        for (std::size_t j = i + 1; j < discs.size(); ++j) {
            const Disc& a = discs[i];
            const Disc& b = discs[j];
            // The expected answer comes from the spawn data and the layer matrix, without asking
            // the shapes.
            const bool meets = (a.trigger || b.trigger) &&
                               Physics::LayersCollide(Layer::Named(a.layer), Layer::Named(b.layer)) &&
                               glm::distance(a.at, b.at) < a.radius + b.radius;
            pairs += meets;
            acrossLayers += meets && a.layer != b.layer;
            EXPECT_EQ(a.collider->IsTouching(*b.collider), meets) << "discs " << i << " and " << j;
        }
    // These two bounds guard the test itself: a crowd that hardly touched, or met only within
    // single layers, would agree with the engine and prove little.
    EXPECT_GT(pairs, 100);
    EXPECT_GT(acrossLayers, 30);
}

TEST_F(ContactsTest, IgnoredLayerPairsFromTheProjectNeverMeet) {
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "title",
        "layers": ["Default", "UI", "Player", "Enemy", "Walls", "Water"],
        "ignoredLayerCollisions": [["Player", "Water"]]})");
    Restart();
    const Ref<ContactLog> pool = BoxOn("Water", "Pool", {0, 0}, Body::None, true);
    BoxOn("Player", "Player", {0, 0}, Body::Kinematic, false);
    BoxOn("Enemy", "Enemy", {0, 0}, Body::Kinematic, false);
    Step();
    // Player overlaps the pool just as Enemy does, so only the ignored pair keeps it out.
    EXPECT_EQ(pool->Take(), "enter Enemy");
    // Asked in the opposite order to the project file, since the rule holds both ways.
    EXPECT_FALSE(Physics::LayersCollide(Layer::Named("Water"), Layer::Named("Player")));

    // Passing false lifts the rule. The player has not moved, so the next step has to find an
    // overlap that was there all along.
    Physics::IgnoreLayerCollision(Layer::Named("Water"), Layer::Named("Player"), false);
    Step();
    EXPECT_EQ(pool->Count("enter Player"), 1);
}

// The sense meets just the Player layer among those used here, while twelve enemies crowd around
// it. Taking a shorter way through so few candidates must give the same pairs as searching
// everything.
TEST_F(ContactsTest, ATriggerThatMeetsOneLayerAmongManyCollidersFindsWhatTheWholeWorldWould) {
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "title",
        "layers": ["Default", "UI", "Player", "Enemy", "Walls", "Water", "Senses"],
        "ignoredLayerCollisions": [["Senses", "Default"], ["Senses", "Enemy"], ["Senses", "Senses"]]})");
    Restart();
    // A crowd of enemies around a sense, so that the sense meets few of the colliders there are.
    for (int i = 0; i < 12; ++i)
        BoxOn("Enemy", fmt::format("Enemy {}", i), {0.1f * i, 0}, Body::Kinematic, i % 2 == 0);
    const Ref<ContactLog> sense = BoxOn("Senses", "Sense", {0, 0}, Body::Kinematic, true);
    const Ref<ContactLog> player = BoxOn("Player", "Player", {5, 0}, Body::Dynamic, false);
    const Ref<ContactLog> shield = BoxOn("Player", "Shield", {5, 0}, Body::Kinematic, true);
    Step();
    // Enemies overlap the sense but are ignored, and both Player colliders are still 5 away.
    EXPECT_EQ(sense->Take(), "");

    player->GetObject().SetPosition(Vec2(0.5f, 0));
    shield->GetObject().SetPosition(Vec2(-0.5f, 0));
    Step();
    // A solid and a trigger of the one layer it meets; two triggers find each other once.
    EXPECT_EQ(sense->Count("enter Player"), 1);
    EXPECT_EQ(sense->Count("enter Shield"), 1);
    // The order of the two enters is left open, so the length of the text is compared: with both
    // already counted, any further note would make it longer.
    EXPECT_EQ(sense->Take().size(), std::string("enter Player, enter Shield").size());
    // Counted instead of taken, as the shield is also free to meet the enemies and the player.
    EXPECT_EQ(shield->Count("enter Sense"), 1);

    // The player leaves by being switched off where it stands, the shield by moving away. Both
    // have to end in the same step.
    player->GetObject().GetComponent<Rigidbody2D>()->SetSimulated(false);
    shield->GetObject().SetPosition(Vec2(5, 0));
    Step();
    // A body taken out of the simulation is met no more.
    EXPECT_EQ(sense->Count("exit Player"), 1);
    EXPECT_EQ(sense->Count("exit Shield"), 1);
    EXPECT_EQ(sense->Take().size(), std::string("exit Player, exit Shield").size());
}

// Layer and simulation changes leave the positions as they are, so what the sense may meet has to
// be brought up to date even when nothing moves.
TEST_F(ContactsTest, WhatATriggerMeetsFollowsLayersThatChangeAndBodiesThatLeaveTheSimulationAndComeBack) {
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "title",
        "layers": ["Default", "UI", "Player", "Enemy", "Walls", "Water", "Senses"],
        "ignoredLayerCollisions": [["Senses", "Default"], ["Senses", "Enemy"], ["Senses", "Senses"]]})");
    Restart();
    const Ref<ContactLog> sense = BoxOn("Senses", "Sense", {0, 0}, Body::Kinematic, true);
    const Ref<ContactLog> unit = BoxOn("Enemy", "Unit", {0.5f, 0}, Body::Dynamic, false);
    const auto heardAfterAStep = [&] {
        Step();
        return sense->Take();
    };
    // The boxes overlap by half from the start, so only the ignored layer keeps them apart.
    EXPECT_EQ(heardAfterAStep(), "");

    // Onto the one layer the sense meets, and off it again, without moving.
    unit->GetObject().SetLayer(Layer::Named("Player"));
    EXPECT_EQ(heardAfterAStep(), "enter Unit");
    unit->GetObject().SetLayer(Layer::Named("Enemy"));
    // A pair whose layers may no longer meet ends in the next step with a normal exit.
    EXPECT_EQ(heardAfterAStep(), "exit Unit");

    // A body out of the simulation is met neither where it left nor where it was put meanwhile, until it is back.
    unit->GetObject().SetLayer(Layer::Named("Player"));
    EXPECT_EQ(heardAfterAStep(), "enter Unit");
    const Ref<Rigidbody2D> body = unit->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    EXPECT_EQ(heardAfterAStep(), "exit Unit");
    unit->GetObject().SetPosition(Vec2(5, 0));
    EXPECT_EQ(heardAfterAStep(), "");
    body->SetSimulated(true);
    // Back in the simulation, the unit counts from the place it was given meanwhile, 5 away, and
    // not from where it left.
    EXPECT_EQ(heardAfterAStep(), "");
    unit->GetObject().SetPosition(Vec2(0.5f, 0));
    EXPECT_EQ(heardAfterAStep(), "enter Unit");
}

// One entry names "Lava", which is not among the layers. It must be reported without losing the
// valid entry before it.
TEST_F(ContactsTest, AnUnknownLayerInTheMatrixIsReportedAndTheRestKept) {
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "title",
        "layers": ["Default", "UI", "Player", "Enemy", "Walls", "Water"],
        "ignoredLayerCollisions": [["Player", "Water"], ["Player", "Lava"]]})");
    Restart();
    ExpectError("project.json: ignoredLayerCollisions");
    Box("Pool", {0, 0}, Body::None, true);
    EXPECT_FALSE(Physics::LayersCollide(Layer::Named("Water"), Layer::Named("Player")));
    // The faulty entry must not make Player ignore other layers.
    EXPECT_TRUE(Physics::LayersCollide(Layer::Named("Enemy"), Layer::Named("Player")));
}

// Drives a ContactRecord directly, with no Step, so what is told comes from Found and Conclude
// alone.
TEST_F(ContactsTest, TheRecordForgetsTheObjectsItRemembersWhenItHoldsTheMostItMay) {
    ContactRecord record;
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    Collider2D& areaCollider = *area->GetComponent<Collider2D>();
    std::size_t most = 0;
    // Ten more visitors than the limit make sure that it is reached and passed.
    for (std::size_t i = 0; i < ContactRecord::MaxRememberedObjects + 10; ++i) {
        // Each visitor is another object, so each is remembered anew.
        const Ref<ContactLog> visitor = Box(fmt::format("Visitor {}", i), {0, 0}, Body::Kinematic, false);
        // Each visitor is reported in one round only, and Conclude closes that round before the
        // next one is found.
        record.Found(areaCollider, *visitor->GetComponent<Collider2D>(), true, {}, {}, {}, {});
        record.Conclude();
        // Measured after each round, as looking only at the end could miss a moment above the
        // limit.
        most = std::max(most, record.RememberedObjects());
    }
    EXPECT_LE(most, ContactRecord::MaxRememberedObjects);
    // The number has to stay below the loop's end, MaxRememberedObjects + 10, or no visitor would
    // bear this name.
    EXPECT_GT(area->Count("enter Visitor 4100"), 0) << "still told after forgetting";
}

// One object carries three receivers: one that handles stays, one that leaves them to the
// interface, and one that does both. Skipping stays for the quiet one must not cost the others
// theirs.
TEST_F(ContactsTest, ReceiversThatLeaveStaysAsTheyAreStillHearEntersAndExitsBesideOnesThatHearStays) {
    const Ref<ContactLog> area = Box("Area", {0, 0}, Body::None, true);
    const Ref<ContactLog> unit = Box("Unit", {5, 0}, Body::Kinematic, false);
    const Ref<QuietLog> quiet = unit->GetObject().AddComponent<QuietLog>();
    const Ref<RelayLog> relay = unit->GetObject().AddComponent<RelayLog>();
    Step();
    unit->GetObject().SetPosition(Vec2(0.5f, 0));
    // The first of the four steps tells the enter, the other three a stay each.
    Step(4);
    unit->GetObject().SetPosition(Vec2(5, 0));
    Step();
    EXPECT_EQ(unit->Take(), "enter Area, stay Area, stay Area, stay Area, exit Area");
    EXPECT_EQ(area->Take(), "enter Unit, stay Unit, stay Unit, stay Unit, exit Unit");
    EXPECT_EQ(quiet->notes, (std::vector<std::string>{"enter Area", "exit Area"}));
    EXPECT_EQ(relay->notes, (std::vector<std::string>{"enter Area", "stay Area", "exit Area"}))
        << "one whose stay hands on to the interface's own is told no more of them";
}

// With only quiet receivers on a pair, telling its stays may be given up. A receiver that arrives
// later, or is reached through a new parent, has to bring them back.
TEST_F(ContactsTest, APairThatNobodyHeardStayIsToldItsStaysOnceAReceiverThatHearsThemComes) {
    // An area, and a probe on a carrier, with receivers that hear no stays; and a second carrier whose component list
    // has come as far as the first's, with a receiver that hears them.
    const auto spawn = [&](const std::string& json) {
        // Each object gets its quiet receiver here, before the first step, so the pair begins with
        // nobody listening for stays.
        const Ref<SceneObject> object = Spawn(json);
        object->AddComponent<QuietLog>();
        return object;
    };
    const Ref<SceneObject> area =
        spawn(R"({"name": "Area", "components": {"BoxCollider2D": {"size": [4, 4], "isTrigger": true}}})");
    const Ref<SceneObject> carrier =
        spawn(R"({"name": "Carrier", "components": {"Rigidbody2D": {"bodyType": "Kinematic"}},
        "children": [{"name": "Probe", "components": {"CircleCollider2D": {"radius": 0.3}}}]})");
    const Ref<SceneObject> other =
        spawn(R"({"name": "Other", "position": [1, 0], "components": {"Rigidbody2D": {"bodyType": "Kinematic"}}})");
    const Ref<SceneObject> probe = carrier->Find("Probe");
    probe->AddComponent<QuietLog>();
    // The carrier's second quiet receiver matches the ContactLog that Other gets next, so both
    // lists have had two components added. The new parent therefore cannot be told from the old by
    // how far its list has come.
    carrier->AddComponent<QuietLog>();
    const Ref<ContactLog> onOther = other->AddComponent<ContactLog>();
    // One step for the enter and two for stays that nobody hears.
    Step(3);

    struct Case {
        const char* change;
        std::function<Ref<ContactLog>()> make;
        const char* heard;
    };
    // The order counts: the last case leaves the probe on the other carrier for good. Whether it
    // ends up at (0, 0) or (1, 0), it stays within the 4 by 4 area, so the pair goes on.
    const Case cases[] = {
        {"a receiver added to the area", [&] { return area->AddComponent<ContactLog>(); }, "stay Probe, stay Probe"},
        {"a receiver added to the probe", [&] { return probe->AddComponent<ContactLog>(); }, "stay Area, stay Area"},
        {"the probe moved onto the other carrier",
         [&] {
             probe->SetParent(other);
             return onOther;
         },
         "stay Area, stay Area"},
    };
    for (const Case& c : cases) {
        const Ref<ContactLog> log = c.make();
        Step(2);
        EXPECT_EQ(log->Take(), c.heard) << c.change;
        // Taking the listener away and stepping on returns the pair to having nobody who hears
        // stays, which is where the next case has to start.
        log->DestroyComponent();
        Step(2);
    }
    // One enter over the whole test also shows that moving the probe to another body did not end
    // the pair and begin it again.
    EXPECT_EQ(area->GetComponent<QuietLog>()->notes, std::vector<std::string>{"enter Probe"}) << "the pair never ended";
}

TEST_F(ContactsTest, AColliderLeavingEndsEachOfItsPairsOnceInTheirOrderWhereverItStandsInThem) {
    // Pairs go by the lower identity of their two colliders first: the middle one of these by identity is the first of
    // some of its pairs and the second of others.
    std::vector<Ref<ContactLog>> boxes;
    // Five triggers in one place make ten pairs, four of them with any given box.
    for (const char* name : {"P", "Q", "R", "S", "T"})
        boxes.push_back(Box(name, {0, 0}, Body::Kinematic, true));
    const auto identity = [](const Ref<ContactLog>& log) {
        // Compares the index first and the generation only when the indexes are equal.
        const Handle handle = log->GetComponent<Collider2D>()->Identity();
        return std::pair(handle.index, handle.generation);
    };
    // Sorting by identity keeps the test independent of the order in which the colliders got
    // theirs.
    std::sort(boxes.begin(), boxes.end(), [&](const auto& x, const auto& y) { return identity(x) < identity(y); });
    // Two boxes have a lower identity and two a higher one, so this collider is the second of two
    // pairs and the first of two others.
    const Ref<ContactLog> middle = boxes[2];
    boxes.erase(boxes.begin() + 2);
    Step(2);
    std::string exits;
    // Builds the expected text while emptying the logs. Pairs with the lower two boxes sort under
    // those boxes, and the other two sort under the middle one, so the exits follow the sorted
    // order of the remaining boxes.
    for (const Ref<ContactLog>& box : boxes) {
        box->Take();
        exits += (exits.empty() ? "exit " : ", exit ") + box->Name();
    }
    middle->Take();

    middle->GetComponent<Collider2D>()->SetEnabled(false);
    // No Step comes first: the disabling itself has to find all four pairs, whichever side the
    // collider is on.
    EXPECT_EQ(middle->Take(), exits);
    for (const Ref<ContactLog>& box : boxes)
        EXPECT_EQ(box->Take(), "exit " + middle->Name());
    Step();
    // The remaining boxes still tell each other stays, so only the missing name is checked and not
    // an empty log.
    for (const Ref<ContactLog>& box : boxes)
        EXPECT_EQ(box->Take().find(middle->Name()), std::string::npos) << "its pairs are gone";
}

} // namespace Velmora
