/*
 * Keeps the scene's object tree and takes its components through their life: waking, enabling,
 * starting, the repeated hooks and destruction. Attach puts objects into the tree, and
 * RefreshActive works out which of them became active or inactive and runs the hooks that follow.
 * Behaviours that Join stand in one ordered list for each hook, which RunHook walks, and wait in a
 * start list until RunStarts reaches them. Doom only queues; DestroyDoomed runs the destroy hooks
 * and frees the memory last. Since hooks can change the tree and the lists, the walks rely on
 * snapshots, gaps and repeated rounds.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineScheduler.h"

namespace Velmora {

namespace {

// Hooks that destroy or start what they find could go on for ever; after this many rounds the rest waits a frame.
constexpr int MaxRounds = 100;

// Visits a parent before its children. The child count is read again at each step, so children
// added at the end during the walk are visited too.
template <class Visit>
void ForEachInTree(SceneObject& top, Visit visit) {
    visit(top);
    for (int i = 0; i < top.ChildCount(); ++i)
        ForEachInTree(top.Child(i), visit);
}

} // namespace

World::World() : routines_(std::make_unique<Detail::RoutineScheduler>()) {}

World::~World() {
    routines_->Clear();
    roots_.clear();
}

World& World::Current() {
    if (World* world = Find())
        return *world;
    throw InvalidOperationError("No engine is running");
}

World* World::Find() {
    return Engine::Exists() ? Engine::Current().world_.get() : nullptr;
}

SceneObject& World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, bool wake) {
    SceneObject& attached = *object;
    attached.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    // A child takes this from its parent, so whatever is attached below an object outside the
    // scene stays outside it and is not woken.
    const bool inScene = !parent || parent->inScene_;
    ForEachInTree(attached, [&](SceneObject& each) {
        each.inScene_ = inScene;
        each.isTemplate_ = false;
        // Cleared so that RefreshActive sees a change. It stops at an object whose state is
        // unchanged, so one still marked active would never have its components woken here.
        each.active_ = false;
    });
    attached.MarkMoved();
    if (parent)
        parent->NotifyChildrenChanged();
    if (wake && inScene)
        RefreshActive(attached);
    return attached;
}

void World::Wake(SceneObject& object) {
    RefreshActive(object);
}

void World::RefreshActive(SceneObject& top) {
    SceneObject* const tops[] = {&top};
    RefreshActive(tops);
}

// First settles the active state of every affected object, then runs hooks, so that a hook sees
// the tree in its new state. The components are held as Refs because an earlier hook may destroy a
// later one.
void World::RefreshActive(std::span<SceneObject* const> tops) {
    std::vector<Ref<Component>> woke, lost;
    const auto collect = [&](auto& self, SceneObject& object, bool above) -> void {
        const bool active = above && object.activeSelf_ && object.inScene_ && !object.dying_;
        // The activity below an object follows from its own, so an unchanged object ends the walk.
        if (active == object.active_)
            return;
        object.active_ = active;
        for (const auto& component : object.components_)
            (active ? woke : lost).emplace_back(component.get());
        for (const auto& child : object.children_)
            self(self, *child, active);
    };
    // A root has no parent to follow, so being in the scene counts as active above it.
    for (SceneObject* top : tops)
        collect(collect, *top, top->parent_ ? top->parent_->active_ : top->inScene_);
    for (const Ref<Component>& ref : lost)
        if (Component* component = ref.Get()) {
            component->RefreshEnabled();
            // Done after RefreshEnabled, so that routines started while the component is being
            // disabled are stopped as well.
            routines_->StopOwnedBy(component->Identity());
        }
    WakeAndEnable(woke);
}

// Runs in two passes, so each Awake that is due has run before any component here is enabled. The
// stable sort keeps tree order among components of equal execution order.
void World::WakeAndEnable(std::vector<Ref<Component>>& components) {
    std::stable_sort(components.begin(), components.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        // Tested again for each component, because an earlier Awake may have destroyed it or made
        // its object inactive. One passed over as inactive stays unwoken and gets its Awake when
        // the object next becomes active.
        if (!component || component->woken_ || component->dying_ || !component->object_->IsActive())
            continue;
        // Set before the call, so that a refresh from inside Awake cannot wake the component a
        // second time.
        component->woken_ = true;
        Guarded(component, [component] { component->Awake(); });
    }
    for (const Ref<Component>& ref : components)
        if (Component* component = ref.Get())
            component->RefreshEnabled();
}

void World::HookList::Add(MonoBehaviour& behaviour, std::uint64_t serial) {
    incoming.push_back({&behaviour, behaviour.ExecutionOrder(), serial});
}

bool World::HookList::Remove(const MonoBehaviour& behaviour) {
    for (Entry& entry : entries)
        if (entry.behaviour == &behaviour) {
            // Blanked, not erased, because RunHook may be walking these entries by index. Prepare
            // removes the gaps later.
            entry.behaviour = nullptr;
            return true;
        }
    return std::erase_if(incoming, [&](const Entry& entry) { return entry.behaviour == &behaviour; }) > 0;
}

// Moves entries about, so it belongs before a walk, not inside one. With (order 0, serial 1) and
// (5, 2) listed and (0, 3) incoming, the result is (0, 1), (0, 3), (5, 2): lower order first, then
// whoever joined earlier.
void World::HookList::Prepare() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.behaviour; });
    if (incoming.empty())
        return;
    const auto before = [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    };
    std::stable_sort(incoming.begin(), incoming.end(), before);
    scratch.clear();
    // The merge needs both ranges sorted. The entries already are, since they are filled only here
    // and removing gaps keeps their order.
    std::merge(entries.begin(), entries.end(), incoming.begin(), incoming.end(), std::back_inserter(scratch), before);
    entries.swap(scratch);
    incoming.clear();
}

void World::Join(MonoBehaviour& behaviour) {
    for (std::size_t hook = 0; hook < hooks_.size(); ++hook)
        if (!behaviour.lacks_[hook] && !behaviour.listed_[hook]) {
            hooks_[hook].Add(behaviour, ++serial_);
            behaviour.listed_[hook] = true;
        }
    // A behaviour that has not started is in the hook lists as well, but RunHook passes over it
    // until RunStarts has set started_.
    if (!behaviour.started_)
        starts_.Add(behaviour, ++serial_);
}

void World::Leave(MonoBehaviour& behaviour) {
    for (std::size_t hook = 0; hook < hooks_.size(); ++hook)
        if (behaviour.listed_[hook]) {
            hooks_[hook].Remove(behaviour);
            behaviour.listed_[hook] = false;
        }
    if (!behaviour.started_)
        starts_.Remove(behaviour);
}

template <class Call>
void World::RunHook(Hook hook, Call call) {
    const auto index = static_cast<std::size_t>(hook);
    HookList& list = hooks_[index];
    list.Prepare();
    // Arrivals wait in `incoming` and leavers leave a gap, so the walk can go by index.
    for (std::size_t i = 0, count = list.entries.size(); i < count; ++i) {
        MonoBehaviour* behaviour = list.entries[i].behaviour;
        if (!behaviour || !behaviour->started_)
            continue;
        Guarded(behaviour, [&] { call(*behaviour); });
        // The call can raise the lacks_ flag, after which the behaviour leaves this list. The
        // entry is compared again because the hook may have made the behaviour leave and rejoin;
        // listed_ then speaks for the new entry in `incoming` and must stay set.
        if (behaviour->lacks_[index] && list.entries[i].behaviour == behaviour) {
            list.entries[i].behaviour = nullptr;
            behaviour->listed_[index] = false;
        }
    }
}

// Goes in rounds, because a Start may bring in further behaviours, which wait in `incoming` until
// the next Prepare.
void World::RunStarts() {
    for (int round = 0; round < MaxRounds; ++round) {
        starts_.Prepare();
        if (starts_.entries.empty())
            break;
        for (std::size_t i = 0; i < starts_.entries.size(); ++i) {
            // Emptying the slot takes the behaviour off the list whether or not it starts. One
            // that is not running keeps started_ false, so a later Join lists it again.
            MonoBehaviour* behaviour = std::exchange(starts_.entries[i].behaviour, nullptr);
            if (!behaviour || behaviour->started_ || !behaviour->running_)
                continue;
            behaviour->started_ = true;
            Guarded(behaviour, [behaviour] { behaviour->Start(); });
        }
    }
    // Loads count as done only after the rounds above, when the new scene's Start hooks have had
    // their turn.
    for (const auto& load : starting_) {
        load->progress = 1;
        load->done = true;
    }
    starting_.clear();
}

void World::RunFixedUpdates() {
    RunHook(Hook::FixedUpdate, [](MonoBehaviour& behaviour) { behaviour.FixedUpdate(); });
}

void World::RunUpdates() {
    RunHook(Hook::Update, [](MonoBehaviour& behaviour) { behaviour.Update(); });
}

void World::RunLateUpdates() {
    RunHook(Hook::LateUpdate, [](MonoBehaviour& behaviour) { behaviour.LateUpdate(); });
}

void World::RunRoutines(Yield::Moment moment) {
    routines_->Step(moment);
}

void World::Doom(SceneObject& object) {
    // An object may be queued twice: DestroyBatch skips it once dying_ is set.
    doomedObjects_.emplace_back(&object);
}

void World::Doom(Component& component) {
    if (std::find(doomedComponents_.begin(), doomedComponents_.end(), &component) == doomedComponents_.end())
        doomedComponents_.emplace_back(&component);
}

void World::DestroyDoomed() {
    for (int round = 0; round < MaxRounds && (!doomedObjects_.empty() || !doomedComponents_.empty()); ++round) {
        // The queues are moved out first, so whatever the hooks doom meanwhile collects in fresh
        // ones for the next round. Anything left after the last round stays queued for the next
        // call.
        auto objects = std::move(doomedObjects_);
        auto components = std::move(doomedComponents_);
        doomedObjects_.clear();
        doomedComponents_.clear();
        DestroyBatch(objects, components);
    }
    // Only now, when every destroy hook of the frame has run, does the memory go.
    deadComponents_.clear();
    deadObjects_.clear();
}

// Works in phases over the whole batch: mark as dying, disable, mark as dead, call OnDestroy, and
// finally take out of the tree. Each phase ends for all objects before the next begins, so no hook
// meets a half-finished batch.
void World::DestroyBatch(std::vector<Ref<SceneObject>>& objects, std::vector<Ref<Component>>& components) {
    std::vector<SceneObject*> tops;
    for (const Ref<SceneObject>& ref : objects)
        if (SceneObject* object = ref.Get(); object && !object->dying_) {
            // If a child is queued before its parent, both land here and the child is dropped
            // below. If the parent comes first, the child is already dying and is not added.
            tops.push_back(object);
            ForEachInTree(*object, [](SceneObject& each) {
                each.dying_ = true;
                for (const auto& component : each.components_)
                    component->dying_ = true;
            });
        }
    // An object below another that goes is torn down with it.
    std::erase_if(tops, [](SceneObject* object) { return object->parent_ && object->parent_->dying_; });
    std::vector<Component*> lone;
    for (const Ref<Component>& ref : components)
        if (Component* component = ref.Get(); component && !component->dying_) {
            component->dying_ = true;
            lone.push_back(component);
        }

    // Disable hooks, while everything still tests as alive. Dying objects count as inactive.
    RefreshActive(tops);
    for (Component* component : lone) {
        component->RefreshEnabled();
        routines_->StopOwnedBy(component->Identity());
    }

    const auto markDead = [this](Component& component) {
        component.MarkDead();
        // Stops routines again, since disable hooks may have started some and RefreshActive does
        // not visit objects that were already inactive.
        routines_->StopOwnedBy(component.Identity());
    };
    for (SceneObject* top : tops)
        ForEachInTree(*top, [&](SceneObject& each) {
            each.MarkDead();
            for (const auto& component : each.components_)
                markDead(*component);
        });
    for (Component* component : lone)
        markDead(*component);

    const auto destroyHook = [](Component& component) {
        // A component that never had its Awake gets no OnDestroy either.
        if (component.woken_)
            Guarded(&component, [&component] { component.OnDestroy(); });
    };
    for (SceneObject* top : tops)
        ForEachInTree(*top, [&](SceneObject& each) {
            // Goes by index with the size read anew, so that a hook which adds a component to this
            // object does not invalidate the walk.
            for (std::size_t i = 0; i < each.components_.size(); ++i)
                destroyHook(*each.components_[i]);
        });
    for (Component* component : lone)
        destroyHook(*component);

    for (SceneObject* top : tops) {
        SceneObject* parent = top->parent_;
        // Ownership passes to deadObjects_, which keeps pointers to the object valid until
        // DestroyDoomed has finished its rounds.
        deadObjects_.push_back(top->Detach());
        if (parent && !parent->dying_)
            parent->NotifyChildrenChanged();
    }
    for (Component* component : lone) {
        auto& list = component->object_->components_;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == component; });
        deadComponents_.push_back(std::move(*found));
        list.erase(found);
        // SharedLookups compares version and length. Without the new version, removing one
        // component and adding another would restore the length, and stale places would still
        // match.
        ++component->object_->componentsVersion_;
    }
}

// Returns a snapshot, so that callers can run hooks that change the tree. Components on inactive
// objects are included if they have ever woken: NotifyFocus filters those out by running_, while
// Quit calls them too.
std::vector<Ref<MonoBehaviour>> World::WokenBehaviours() const {
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (const auto& root : roots_)
        ForEachInTree(*root, [&](SceneObject& each) {
            for (const auto& component : each.components_)
                if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get()); behaviour && behaviour->woken_)
                    behaviours.emplace_back(behaviour);
        });
    return behaviours;
}

void World::NotifyFocus(bool focused) {
    for (const Ref<MonoBehaviour>& ref : WokenBehaviours())
        if (MonoBehaviour* behaviour = ref.Get(); behaviour && behaviour->running_)
            Guarded(behaviour, [&] { behaviour->OnApplicationFocus(focused); });
}

void World::Quit() {
    for (const Ref<MonoBehaviour>& ref : WokenBehaviours())
        if (MonoBehaviour* behaviour = ref.Get())
            Guarded(behaviour, [behaviour] { behaviour->OnApplicationQuit(); });
    // An OnDestroy hook may create new roots, so this repeats until none are left or the rounds
    // run out. Kept roots go as well, since kept_ is not looked at here.
    for (int round = 0; round < MaxRounds && !roots_.empty(); ++round) {
        for (const auto& root : roots_) {
            // Set by hand, because Doom itself only queues the object.
            root->doomed_ = true;
            Doom(*root);
        }
        DestroyDoomed();
    }
    // Clears what the last hooks may have started, before any remaining roots are freed.
    routines_->Clear();
    roots_.clear();
}

} // namespace Velmora
