/*
 * Checks the tree of scene objects: world poses, paths, sibling order, activity, component
 * lookups, layers and references. Most tests build a small tree, change it and read it back
 * through the public calls. Two rules run through them: destruction takes effect when the frame
 * ends, so a Step stands between Destroy and the checks that need it done, and lookups may
 * remember earlier answers but must notice when the component list changes. Templates loaded from
 * small JSON files serve as the source of copies.
 */
#include "Support/GameTest.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora {

namespace {

// Not a component itself, so finding one through an object needs a cast across from the component
// to its other base.
struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Say() const = 0;
};

class Mouth : public Component, public Speaker {
public:
    std::string Say() const override { return "mouth on " + Name(); }
};

class LoudMouth : public Mouth {};

/// Kinds of component that nothing here has.
template <int N>
class Kind : public Component {};

// Counts how often its object is told that it has moved.
class MoveWatcher : public Component {
public:
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};

class Quiet : public Component {};

// Compares each axis on its own with a small tolerance, as turning and scaling leave rounding
// errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

// Registers the types by name together with their base, which lets the JSON below ask for "Mouth",
// "LoudMouth" and "Quiet". The other components here are added from code.
VELMORA_TYPE(Mouth, Component) {}
VELMORA_TYPE(LoudMouth, Mouth) {}
VELMORA_TYPE(Quiet, Component) {}

using SceneObjectTest = GameTest;

TEST_F(SceneObjectTest, WorldPosesComposeTurnsMirrorsAndDepth) {
    struct Case {
        const char* name;
        Vec3 parentPosition;
        float parentRotation;
        Vec3 parentScale;
        Vec3 childPosition;
        float childRotation;
        Vec3 position;
        float rotation;
        Vec2 scale;
    };
    // A child is scaled by its parent, then turned, then moved. In the last case (1, 0) is
    // mirrored to (-1, 0) and the quarter turn takes it to (0, -1). Under a mirrored parent a
    // local turn of 30 runs the other way, and -30 is reported as 330.
    const Case cases[] = {
        {"plain", {1, 2, 0}, 0, {1, 1, 1}, {3, 4, 0}, 10, {4, 6, 0}, 10, {1, 1}},
        {"turned parent", {10, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, 0, {10, 1, 0}, 90, {1, 1}},
        {"depths add", {0, 0, 0.5f}, 0, {1, 1, 1}, {0, 0, 0.25f}, 0, {0, 0, 0.75f}, 0, {1, 1}},
        {"scaled parent", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, 0, {2, 3, 0}, 0, {2, 3}},
        {"mirrored parent reverses turns", {0, 0, 0}, 0, {-1, 1, 1}, {2, 0, 0}, 30, {-2, 0, 0}, 330, {-1, 1}},
        {"mirrored and turned", {0, 0, 0}, 90, {-1, 1, 1}, {1, 0, 0}, 0, {0, -1, 0}, 90, {-1, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto parent = SceneObject::Create("Parent");
        parent->SetLocalPosition(test.parentPosition);
        parent->SetLocalRotation(test.parentRotation);
        parent->SetLocalScale(test.parentScale);
        auto child = SceneObject::Create("Child", parent);
        child->SetLocalPosition(test.childPosition);
        child->SetLocalRotation(test.childRotation);
        ExpectNear(child->Position(), test.position);
        EXPECT_NEAR(child->Rotation(), test.rotation, 1e-4f);
        EXPECT_EQ(child->Scale(), test.scale);

        // Setting the world pose and moving to the top keep what the world sees.
        child->SetPosition(Vec3(5, -7, 2));
        // Under a turned or mirrored parent the local angle that gives 45 in the world is a
        // different one, so the setter has to work back through the parent.
        child->SetRotation(45);
        ExpectNear(child->Position(), Vec3(5, -7, 2));
        EXPECT_NEAR(child->Rotation(), 45, 1e-4f);
        child->SetParent(nullptr);
        ExpectNear(child->Position(), Vec3(5, -7, 2));
        EXPECT_NEAR(child->Rotation(), 45, 1e-4f);
        EXPECT_EQ(child->Scale(), test.scale);
        parent->Destroy();
        // Destroyed separately, as it no longer hangs under the parent.
        child->Destroy();
    }
}

TEST_F(SceneObjectTest, ChildrenFollowTheirParentAndMovesAreToldOnceUntilRead) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition(Vec2(1, 0));
    Ref<MoveWatcher> watcher = child->AddComponent<MoveWatcher>();
    // Reading the world pose arms the notice again: the next move is told, and further ones stay
    // silent until the pose has been read once more.
    EXPECT_EQ(child->Position2D(), Vec2(1, 0));
    parent->SetPosition(Vec2(5, 5));
    parent->SetLocalRotation(180);
    // The parent was moved and then turned with no reading in between, so the child was told once.
    EXPECT_EQ(watcher->moves, 1);
    // Half a turn takes the local (1, 0) to (-1, 0), and the parent stands at (5, 5). This reading
    // also arms the next notice.
    EXPECT_EQ(child->Position2D(), Vec2(4, 5)) << "exact at whole quarter turns";
    parent->SetPosition(Vec2(0, 0));
    EXPECT_EQ(watcher->moves, 2);
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->Position2D(), Vec2(1, 0)) << "without keeping the world pose the local one stays";
}

TEST_F(SceneObjectTest, FindFollowsPathsFromHereOrFromTheTop) {
    auto player = SceneObject::Create("Player");
    auto body = SceneObject::Create("Body", player);
    auto hand = SceneObject::Create("Hand", body);
    auto gate = SceneObject::Create("Gate", player);
    EXPECT_EQ(hand->Path(), "Player/Body/Hand");
    EXPECT_EQ(player->Find("Body/Hand"), hand);
    EXPECT_EQ(hand->Find("../../Gate"), gate);
    EXPECT_EQ(hand->Find("."), hand);
    EXPECT_EQ(hand->Find("/Player"), player);
    EXPECT_EQ(Scenes::Find("Player/Body/Hand"), hand);
    // A path that leads nowhere gives an absent reference and no error, and so does climbing past
    // the top on the next line.
    EXPECT_TRUE(player->Find("Body/Foot").IsAbsent());
    EXPECT_TRUE(player->Find("../..").IsAbsent());
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndRefuseCycles) {
    auto parent = SceneObject::Create("Parent");
    auto a = SceneObject::Create("A", parent);
    auto b = SceneObject::Create("B", parent);
    auto c = SceneObject::Create("C", parent);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->Child(0).Name(), "C");
    // Moving C to the front makes the order C, A, B.
    EXPECT_EQ(a->SiblingIndex(), 1);
    // An index past the end is held to the last place, which gives C, B, A.
    a->SetSiblingIndex(99);
    EXPECT_EQ(parent->Child(2).Name(), "A");
    EXPECT_THROW(parent->Child(3), OutOfRangeError);
    // B is a child of the parent, so this move would close a loop.
    EXPECT_THROW(parent->SetParent(b), InvalidOperationError);
    AddFile("templates/empty.json", R"({"components": {}})");
    SceneObject* shape = Content::Load<SceneObject>("templates/empty");
    // The refusal goes both ways: scene objects and templates may not become each other's parents.
    EXPECT_THROW(a->SetParent(shape), InvalidOperationError) << "a template takes no scene objects";
    EXPECT_THROW(shape->SetParent(a), InvalidOperationError);
    EXPECT_TRUE(b->IsChildOf(*parent));
    EXPECT_FALSE(parent->IsChildOf(*b));
}

TEST_F(SceneObjectTest, ObjectsThatLeaveTakeOnlyThemselvesFromTheirSiblings) {
    auto parent = SceneObject::Create("Parent");
    std::vector<Ref<SceneObject>> children;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        children.push_back(SceneObject::Create(name, parent));
    const auto names = [&] {
        std::string text;
        for (const Ref<SceneObject>& child : parent->Children())
            text += child->Name();
        return text;
    };
    // E, A and F leave out of order and in one frame, so each removal has to allow for the places
    // that the others have shifted.
    children[4]->Destroy();
    children[0]->Destroy();
    children[5]->Destroy();
    Step();
    EXPECT_EQ(names(), "BCD");
    // The test's own list keeps the first numbering, so 2 is still C although it now stands second
    // among its siblings.
    children[2]->SetParent({});
    EXPECT_EQ(names(), "BD");
    children[3]->SetParent({});
    children[1]->SetParent({});
    EXPECT_EQ(names(), "");
    const std::vector<Ref<SceneObject>> roots = Scenes::Roots();
    // Guards the subtraction below, which would wrap round on an unsigned size if there were fewer
    // than three roots.
    ASSERT_GE(roots.size(), 3u);
    // Objects moved to the top are added at the end in the order they were moved: C, D, B.
    EXPECT_EQ(roots[roots.size() - 3]->Name() + roots[roots.size() - 2]->Name() + roots.back()->Name(), "CDB");
}

TEST_F(SceneObjectTest, LookupsMatchBasesAndInterfacesOnSelfParentsAndChildren) {
    auto top = SceneObject::Create("Top");
    auto middle = SceneObject::Create("Middle", top);
    auto bottom = SceneObject::Create("Bottom", middle);
    top->AddComponent<Mouth>();
    bottom->AddComponent<LoudMouth>();
    // Makes the bottom object inactive too, through its parent, while its own switch stays on.
    middle->SetActive(false);

    EXPECT_EQ(bottom->GetComponent<Speaker>()->Say(), "mouth on Bottom") << "an interface, on an inactive object";
    EXPECT_EQ(bottom->GetComponentInParent<Mouth>()->Name(), "Bottom") << "self first";
    // The middle object holds no component of its own, so the search goes on upwards.
    EXPECT_EQ(middle->GetComponentInParent<Speaker>()->Say(), "mouth on Top");
    EXPECT_TRUE(top->GetComponentInChildren<LoudMouth>().IsAbsent()) << "inactive children are skipped";
    EXPECT_EQ(top->GetComponentInChildren<LoudMouth>(Inactive::Include)->Name(), "Bottom");
    EXPECT_EQ(top->GetComponentsInChildren<Mouth>(Inactive::Include).size(), 2u);
    EXPECT_EQ(top->GetComponentsInChildren<Mouth>().size(), 1u);
    // The object's own component and the one at the top; the search upwards does not skip inactive
    // objects.
    EXPECT_EQ(bottom->GetComponentsInParent<Speaker>().size(), 2u);
    EXPECT_TRUE(top->GetComponent<MoveWatcher>().IsAbsent());

    int visited = 0;
    // Visits the object's own components and leaves its children out.
    top->ForEachComponent<Speaker>([&](Speaker&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

TEST_F(SceneObjectTest, LookupsSeeTheComponentListAsItIsNow) {
    auto object = SceneObject::Create("Thing");
    object->AddComponent<MoveWatcher>();
    // Asked before there is a Mouth, so that a remembered miss would give a wrong answer after the
    // next add.
    EXPECT_TRUE(object->GetComponent<Speaker>().IsAbsent());
    const Ref<Mouth> first = object->AddComponent<Mouth>();
    EXPECT_EQ(object->GetComponent<Speaker>(), Ref<Speaker>(first)) << "a miss is forgotten once a component comes";

    // More kinds of lookup than are remembered at once, asked over and over, still find what is there.
    const Ref<LoudMouth> second = object->AddComponent<LoudMouth>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object->GetComponent<Mouth>(), first);
        EXPECT_EQ(object->GetComponent<LoudMouth>(), second);
        EXPECT_EQ(object->GetComponent<Speaker>(), Ref<Speaker>(first));
        EXPECT_TRUE(object->GetComponent<Kind<1>>().IsAbsent());
        EXPECT_TRUE(object->GetComponent<Kind<2>>().IsAbsent());
        EXPECT_TRUE(object->GetComponent<Kind<3>>().IsAbsent());
        EXPECT_TRUE(object->GetComponent<Kind<4>>().IsAbsent());
        EXPECT_EQ(object->GetComponents<Mouth>().size(), 2u);
    }

    // While a component is torn down its neighbours' hooks no longer find it, though it is still in the list.
    struct Asker : Component {
        // Points at a variable of the test, because the component is gone by the time the answer
        // is checked.
        Ref<Mouth>* found = nullptr;
        void OnDestroy() override { *found = GetComponent<Mouth>(); }
    };
    Ref<Mouth> found;
    const Ref<Asker> asker = object->AddComponent<Asker>();
    asker->found = &found;
    // Makes the first Mouth the latest answer, which the lookup during teardown must not simply
    // repeat.
    EXPECT_EQ(object->GetComponent<Mouth>(), first);
    // Destroyed ahead of the asking component, so that the first Mouth is already being torn down
    // when the question is asked.
    first->DestroyComponent();
    asker->DestroyComponent();
    Step();
    EXPECT_EQ(found, Ref<Mouth>(second));
    EXPECT_EQ(object->GetComponent<Mouth>(), Ref<Mouth>(second));
    EXPECT_EQ(object->GetComponents<Speaker>().size(), 1u);
}

TEST_F(SceneObjectTest, CopiesShareWhatLookupsLearnOfTheirTemplateOnlyWhileTheirListsAreAsCopied) {
    // What one copy learns serves the others; a list that lost a component since would be searched from too late a
    // place, and miss what it holds.
    AddFile("templates/talker.json", R"({"components": {"Mouth": {}, "LoudMouth": {}, "Quiet": {}}})");
    SceneObject* talker = Content::Load<SceneObject>("templates/talker");
    const Ref<SceneObject> first = Instantiate(talker);
    const Ref<SceneObject> second = Instantiate(talker);
    // Takes the places where the Mouth and the LoudMouth should stand and compares against the
    // components of that very copy, so an answer borrowed from another copy would fail. When both
    // places are 0 the Mouth is gone, and the LoudMouth, being a Mouth too, answers for both.
    const auto expectOwn = [](const Ref<SceneObject>& copy, std::size_t mouth, std::size_t loud) {
        const auto& components = copy->Components();
        EXPECT_EQ(copy->GetComponent<Mouth>(), Ref<Mouth>(dynamic_cast<Mouth*>(components[mouth].get())));
        EXPECT_EQ(copy->GetComponent<LoudMouth>(), Ref<LoudMouth>(dynamic_cast<LoudMouth*>(components[loud].get())));
        EXPECT_TRUE(copy->GetComponent<Quiet>());
        // Asked twice, so that both a fresh miss and a possibly remembered one are covered.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(copy->GetComponent<Kind<1>>().IsAbsent());
            EXPECT_TRUE(copy->GetComponent<Kind<2>>().IsAbsent());
            EXPECT_TRUE(copy->GetComponent<Kind<3>>().IsAbsent());
            EXPECT_TRUE(copy->GetComponent<Kind<4>>().IsAbsent());
            // All but Quiet can speak: 2 of 3 components in a whole copy, 1 of 2 after the loss.
            EXPECT_EQ(copy->GetComponents<Speaker>().size(), copy->Components().size() - 1);
        }
    };
    expectOwn(first, 0, 1);
    expectOwn(second, 0, 1);

    // A copy that lost its first component finds the rest where they now stand; the other copy is untouched.
    second->GetComponent<Mouth>()->DestroyComponent();
    Step();
    expectOwn(second, 0, 0);
    expectOwn(first, 0, 1);
    // Both copies have already answered that they lack this kind. The new component must correct
    // that for this copy and leave the other's answer alone.
    second->AddComponent<Kind<1>>();
    EXPECT_TRUE(second->GetComponent<Kind<1>>());
    EXPECT_TRUE(first->GetComponent<Kind<1>>().IsAbsent());

    // A template that changed after it was copied is copied afresh, and its earlier copies keep what they hold.
    talker->GetComponent<Mouth>()->DestroyComponent();
    Step();
    const Ref<SceneObject> third = Instantiate(talker);
    expectOwn(third, 0, 0);
    EXPECT_EQ(third->Components().size(), 2u);
    expectOwn(first, 0, 1);
}

TEST_F(SceneObjectTest, ActivityFollowsTheParents) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child", parent);
    parent->SetActive(false);
    // The object's own switch is untouched by the parent, so once it is moved out it is active
    // again without being switched on.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->IsActive());
    child->SetParent(nullptr);
    EXPECT_TRUE(child->IsActive());
}

TEST_F(SceneObjectTest, LayersComeFromTheProjectAndTagsAreText) {
    auto object = SceneObject::Create("Thing");
    EXPECT_EQ(object->GetLayer().Name(), "Default");
    object->SetLayer(Layer::Named("Player"));
    // The number comes from the test project's list of layers; a name missing from that list
    // throws.
    EXPECT_EQ(object->GetLayer().index, 2);
    EXPECT_TRUE(LayerMask::Of(object->GetLayer()).Contains(Layer::Named("Player")));
    EXPECT_THROW(Layer::Named("Nowhere"), MissingKeyError);
    object->SetTag("Enemy");
    EXPECT_EQ(object->Tag(), "Enemy");
}

TEST_F(SceneObjectTest, ARefIsAbsentAliveOrDestroyed) {
    Ref<SceneObject> never;
    auto object = SceneObject::Create("Thing");
    Ref<Mouth> mouth = object->AddComponent<Mouth>();
    Ref<Speaker> speaker = mouth;
    EXPECT_TRUE(never.IsAbsent());
    EXPECT_FALSE(never);
    EXPECT_THROW(never->Name(), MissingObjectError);
    EXPECT_TRUE(speaker);
    EXPECT_EQ(speaker.As<Mouth>(), mouth);
    EXPECT_TRUE(speaker.As<LoudMouth>().IsAbsent());
    // Speaker is the second base of Mouth, so the two pointers can hold different addresses for
    // one component. The hash has to go by identity, or equal references would land in different
    // buckets of a map.
    EXPECT_EQ(std::hash<Ref<Speaker>>()(speaker), std::hash<Ref<Mouth>>()(mouth));

    object->Destroy();
    EXPECT_TRUE(mouth) << "alive until the frame ends";
    Step();
    EXPECT_FALSE(mouth);
    EXPECT_FALSE(speaker);
    // Absent means never set. A reference to something destroyed is false as well, but it still
    // remembers what it pointed to.
    EXPECT_FALSE(mouth.IsAbsent());
    EXPECT_EQ(mouth.Get(), nullptr);
    // Use through a dead reference throws, just as it does through one that was never set.
    EXPECT_THROW(speaker->Say(), MissingObjectError);

    // A new object in the freed slot is another object.
    auto next = SceneObject::Create("Next");
    EXPECT_FALSE(object);
    EXPECT_NE(next.Identity(), object.Identity());
}

TEST_F(SceneObjectTest, ShortTypeNamesDropNamespacesEnclosingClassesAndArguments) {
    struct Inner {};
    EXPECT_EQ(ShortTypeName(typeid(SceneObject)), "SceneObject");
    EXPECT_EQ(ShortTypeName(typeid(Ref<SceneObject>)), "Ref");
    // Declared inside the test's body, so its full name carries the enclosing function, which has
    // to be dropped too.
    EXPECT_EQ(ShortTypeName(typeid(Inner)), "Inner");
    EXPECT_EQ(ShortTypeName(typeid(Mouth)), "Mouth");
    EXPECT_EQ(Make<LoudMouth>()->TypeName(), "LoudMouth");
}

} // namespace Velmora
