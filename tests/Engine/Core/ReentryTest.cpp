/*
 * Checks that hooks, routines and event listeners may change the very things that are calling
 * them. A table of disruptive actions is run from each hook in a table of hooks on a small tree,
 * and nothing may be left over afterwards. Further tests do the same to events, whose listeners
 * unsubscribe, destroy or throw in the middle of a call, and to a shared owner that drops its last
 * outside reference. Errors that the engine is meant to log are announced beforehand with
 * ExpectError.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"

namespace Velmora {

namespace {

enum class HookName {
    Awake,
    OnEnable,
    Start,
    FixedUpdate,
    Update,
    LateUpdate,
    OnDisable,
    OnDestroy,
    Routine,
    Focus,
    Quit
};
constexpr HookName AllHooks[] = {HookName::Awake,       HookName::OnEnable,  HookName::Start,
                                 HookName::FixedUpdate, HookName::Update,    HookName::LateUpdate,
                                 HookName::OnDisable,   HookName::OnDestroy, HookName::Routine};

/// The one on "First" does something rude from one of its hooks, once in each case.
class Meddler : public MonoBehaviour {
public:
    // Static, because the case has to be chosen before the components exist, and each Meddler in
    // the tree reads the same choice.
    static inline HookName when = HookName::Update;
    static inline std::function<void(Meddler&)> act;
    static inline int calls = 0;
    static inline bool done = false;
    Event<> poked;

    // Counts the call, then runs the action if this is the chosen hook on the object named
    // "First". The flag is set before the action because the action may call hooks at once and
    // come back here; set afterwards, it would let the action recurse.
    void Meddle(HookName hook) {
        ++calls;
        if (hook == when && act && !done && Name() == "First") {
            done = true;
            act(*this);
        }
    }

private:
    // Two waits, so that after an action in the first resumption there is still a second one
    // pending, which the engine must either run or drop.
    static Routine Twice(Meddler* self) {
        co_await NextFrame();
        self->Meddle(HookName::Routine);
        co_await NextFrame();
        self->Meddle(HookName::Routine);
    }
    void Awake() override {
        Meddle(HookName::Awake);
        // The action may have destroyed or deactivated this object a moment ago, so in those cases
        // the routine is started on an owner already on its way out.
        StartRoutine(Twice(this));
    }
    void OnEnable() override { Meddle(HookName::OnEnable); }
    void Start() override { Meddle(HookName::Start); }
    void FixedUpdate() override { Meddle(HookName::FixedUpdate); }
    void Update() override { Meddle(HookName::Update); }
    void LateUpdate() override { Meddle(HookName::LateUpdate); }
    void OnDisable() override { Meddle(HookName::OnDisable); }
    void OnDestroy() override { Meddle(HookName::OnDestroy); }
    void OnApplicationFocus(bool) override { Meddle(HookName::Focus); }
    void OnApplicationQuit() override { Meddle(HookName::Quit); }
};

} // namespace

using ReentryTest = GameTest;

TEST_F(ReentryTest, HooksAndRoutinesMayDestroySpawnAndRearrangeAnything) {
    struct Action {
        const char* name;
        std::function<void(Meddler&)> act;
    };
    // The actions touch the caller itself, its parent, its sibling and the list of roots. "First"
    // is child 0 of the parent, so Child(1) is "Second".
    const Action actions[] = {
        {"destroy itself", [](Meddler& self) { self.GetObject().Destroy(); }},
        {"destroy only the component", [](Meddler& self) { self.DestroyComponent(); }},
        {"destroy its parent", [](Meddler& self) { self.GetObject().Parent()->Destroy(); }},
        {"destroy a sibling", [](Meddler& self) { self.GetObject().Parent()->Child(1).Destroy(); }},
        {"spawn under itself",
         [](Meddler& self) { SceneObject::Create("Spawned", self.GetObject())->AddComponent<Meddler>(); }},
        {"spawn at the top", [](Meddler&) { SceneObject::Create("Spawned")->AddComponent<Meddler>(); }},
        {"deactivate itself", [](Meddler& self) { self.GetObject().SetActive(false); }},
        {"deactivate then reactivate its parent",
         [](Meddler& self) {
             self.GetObject().Parent()->SetActive(false);
             self.GetObject().Parent()->SetActive(true);
         }},
        {"disable then enable itself",
         [](Meddler& self) {
             self.SetEnabled(false);
             self.SetEnabled(true);
         }},
        {"move to the top", [](Meddler& self) { self.GetObject().SetParent(nullptr); }},
        {"add a component to itself", [](Meddler& self) { self.GetObject().AddComponent<Meddler>(); }},
        {"destroy everything",
         [](Meddler&) {
             for (const Ref<SceneObject>& root : Scenes::Roots())
                 root->Destroy();
         }},
    };
    // Moving an object out of a tree that is being torn down is refused.
    ExpectError("is being destroyed and cannot move");
    // Nine hooks by twelve actions make 108 cases, all in one engine, so damage left by one case
    // can also surface in a later one.
    for (const HookName hook : AllHooks)
        for (const Action& action : actions) {
            SCOPED_TRACE(fmt::format("{} in hook {}", action.name, static_cast<int>(hook)));
            Meddler::when = hook;
            Meddler::act = action.act;
            Meddler::done = false;
            auto parent = SceneObject::Create("Parent");
            // The tree is built inactive and switched on as a whole, so that the sibling is in
            // place before "First" is switched on and acts.
            parent->SetActive(false);
            parent->AddComponent<Meddler>();
            SceneObject::Create("First", parent)->AddComponent<Meddler>();
            SceneObject::Create("Second", parent)->AddComponent<Meddler>();
            parent->SetActive(true);
            // Enough frames for Start, the update hooks and both resumptions of the routine.
            Step(3);
            Engine::Current().SetFocus(false);
            Engine::Current().SetFocus(true);
            Step();
            if (hook == HookName::Quit)
                Restart();
            // What a destroy hook spawns goes in the second round.
            for (int round = 0; round < 2; ++round) {
                for (const Ref<SceneObject>& root : Scenes::Roots())
                    root->Destroy();
                Step();
            }
            for (const Ref<SceneObject>& root : Scenes::Roots())
                ADD_FAILURE() << root->Path() << " is left over";
            // Cleared so that no later hook call can act between the cases or after the last one.
            Meddler::act = nullptr;
        }
    // The count is never reset, and a zero would mean that the cases above ran no hooks and proved
    // nothing.
    EXPECT_GT(Meddler::calls, 0);
}

TEST_F(ReentryTest, EventsSurviveListenersThatChangeThemOrDestroyTheSender) {
    Ref<Meddler> sender = Make<Meddler>();
    Ref<Meddler> listener = Make<Meddler>();
    std::vector<std::string> heard;
    // Declared ahead of the listener that captures it, since that listener removes itself through
    // this handle in the middle of the call.
    Subscription first;
    first = sender->poked.Subscribe(owner, [&] {
        heard.push_back("first");
        sender->poked.Unsubscribe(first);
        sender->poked.Subscribe(owner, [&] { heard.push_back("added"); });
    });
    sender->poked.Subscribe(listener, [&] {
        heard.push_back("destroys");
        sender->GetObject().Destroy();
        listener->GetObject().Destroy();
    });
    sender->poked.Subscribe(owner, [&] { heard.push_back("last"); });
    sender->poked.Invoke();
    // A call goes through the listeners it began with: "added" has to wait for the next call, and
    // "last" is still heard although the sender has been destroyed in between, as destruction
    // waits for the end of the frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "destroys", "last"}));
    heard.clear();
    sender->poked.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"destroys", "last", "added"})) << "still alive this frame";
    heard.clear();
    // A copy of the event outlives the sender, which is gone after the step, so the listeners can
    // still be called through it.
    Event<> kept = sender->poked;
    Step();
    kept.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"last", "added"})) << "a gone owner's listener is skipped";
}

TEST_F(ReentryTest, AThrowingListenerStopsTheChainAndReachesTheCaller) {
    Event<int> event;
    std::vector<int> heard;
    event.Subscribe(owner, [&](int value) { heard.push_back(value); });
    event.Subscribe(owner, [](int) { throw InvalidOperationError("no"); });
    event.Subscribe(owner, [&](int value) { heard.push_back(-value); });
    EXPECT_THROW(event.Invoke(3), InvalidOperationError);
    // The listener after the throwing one is not reached, so -3 is missing.
    EXPECT_EQ(heard, std::vector<int>{3});
    ExpectError("no");
    heard.clear();
    // Here the error is logged in place of being passed on, and the third listener still adds -4.
    InvokeGuarded(event, 4);
    EXPECT_EQ(heard, (std::vector<int>{4, -4})) << "the guarded form goes on";
}

TEST_F(ReentryTest, ListenersAreRemovedByOwnerAndMethodOneCopyAtATime) {
    // Add counts 1 and Other counts 100, so the total shows which methods ran and how often.
    struct Counter : Object {
        int count = 0;
        void Add() { ++count; }
        void Other() { count += 100; }
    } counter;
    Event<> event;
    event.Subscribe(&counter, &Counter::Add);
    event.Subscribe(&counter, &Counter::Other);
    event.Subscribe(&counter, &Counter::Add);
    event.Unsubscribe(&counter, &Counter::Add);
    event.Invoke();
    // Add was subscribed twice and removed once: one Add and one Other make 101.
    EXPECT_EQ(counter.count, 101);
    event.Unsubscribe(&counter, &Counter::Add);
    // The second removal finds no copy left and must do nothing. The next call then runs Other
    // alone, for 201.
    event.Unsubscribe(&counter, &Counter::Add);
    event.Invoke();
    EXPECT_EQ(counter.count, 201);
    event.UnsubscribeAll(counter);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(ReentryTest, AHookThatThrowsIsLoggedAndTheRestGoOn) {
    class Thrower : public MonoBehaviour {
        void Awake() override { throw InvalidOperationError("woke badly"); }
        void Update() override { throw InvalidOperationError("updated badly"); }
    };
    ExpectError("Thrower:Thrower: woke badly");
    ExpectError("updated badly");
    Ref<Thrower> thrower = Make<Thrower>();
    EXPECT_TRUE(thrower) << "the add still returns the component";
    // Made after the throwing component, so that its own calls show the frame going on past the
    // error.
    Make<Meddler>();
    // Read after the creation, whose own hooks are already in the count.
    const int before = Meddler::calls;
    Step();
    EXPECT_GT(Meddler::calls, before);
}

} // namespace Velmora

namespace Velmora {

TEST_F(ReentryTest, ASharedOwnerThatLetsGoOfItselfLivesToTheEndOfItsCallAndRoutine) {
    // The holder points at the one shared pointer that the test keeps. What is said goes to a
    // string outside, since the State itself is gone by the time it is read.
    struct State : SharedObject {
        std::shared_ptr<State>* holder = nullptr;
        std::string trail;
        std::string* out = nullptr;

        void Leave() {
            // Drops the last outside reference while a method of the object is running. The next
            // lines still use its members, so the event or the routine must hold a reference of
            // its own until the call is over.
            holder->reset();
            trail += "left, ";
            *out = trail + "still here";
        }
        static Routine LeaveLater(State* self) {
            co_await NextFrame();
            self->Leave();
        }
    };
    std::string said;
    auto state = std::make_shared<State>();
    state->holder = &state;
    state->out = &said;
    Event<> event;
    event.Subscribe(state.get(), &State::Leave);
    event.Invoke();
    EXPECT_EQ(said, "left, still here");
    // The test's own pointer really was emptied, so the text above came from an object that
    // nothing here held any more.
    EXPECT_FALSE(state);

    said.clear();
    state = std::make_shared<State>();
    state->holder = &state;
    state->out = &said;
    // The same promise for a routine: its owner must live on until the resumed body has finished.
    StartRoutine(*state, State::LeaveLater(state.get()));
    Step();
    EXPECT_EQ(said, "left, still here");
}

} // namespace Velmora
