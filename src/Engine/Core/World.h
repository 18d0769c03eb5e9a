#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Scenes.h"

#include <span>

namespace Velmora {

namespace Detail {
class RoutineScheduler;
}

/// The running engine's scene: its top-level objects, the lists of frame hooks, deferred destruction and routines.
/// Engine code that builds or copies objects hands them over here; game code uses SceneObject and Scenes.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    /// Throws InvalidOperationError when no engine runs.
    static World& Current();
    /// Null when no engine runs, and while the engine that ran is ending.
    static World* Find();

    /// Puts a tree that was built or copied into the scene, as the last child of `parent` or at the top. With `wake`
    /// it is active at once under an active parent; else it waits for Wake, so that its fields can be read first.
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, bool wake = true);
    /// Wakes a tree that was attached without waking.
    void Wake(SceneObject& object);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

    /// Brings the activity of `top` and everything below it up to date, waking, enabling and disabling as needed.
    void RefreshActive(SceneObject& top);
    /// The same for several trees that become active together, such as the objects of a scene.
    void RefreshActive(std::span<SceneObject* const> tops);
    void Join(MonoBehaviour& behaviour);
    void Leave(MonoBehaviour& behaviour);

    /// Books a destruction for the frame's end.
    void Doom(SceneObject& object);
    void Doom(Component& component);
    /// Wakes the components that are not yet awake, all of them before enabling any.
    static void WakeAndEnable(std::vector<Ref<Component>>& components);

    // The frame, in the order that Engine::Tick calls it.
    void LoadRequestedScene();
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void RunRoutines(Yield::Moment moment);

    void NotifyFocus(bool focused);
    /// The end of the run: every woken behaviour hears OnApplicationQuit, then everything is destroyed.
    void Quit();

    Detail::RoutineScheduler& Routines() { return *routines_; }

    // Scene loading, for Scenes.
    struct Request {
        std::string name;
        /// A later request in the same frame replaces an earlier one; all of them report done together.
        std::vector<std::shared_ptr<SceneLoad>> loads;
    };
    std::optional<Request> requested;
    std::string currentName;
    Event<> unloaded;

private:
    friend class SceneObject;

    struct HookList {
        struct Entry {
            MonoBehaviour* behaviour;
            int order;
            std::uint64_t serial;
        };
        std::vector<Entry> entries;
        std::vector<Entry> incoming;
        std::vector<Entry> scratch;

        void Add(MonoBehaviour& behaviour, std::uint64_t serial);
        bool Remove(const MonoBehaviour& behaviour);
        /// Takes in the arrivals and closes the gaps; not while the list is walked.
        void Prepare();
    };
    enum class Hook { FixedUpdate, Update, LateUpdate };

    template <class Call>
    void RunHook(Hook hook, Call call);
    void LoadScene(const Request& request);
    void DestroyBatch(std::vector<Ref<SceneObject>>& objects, std::vector<Ref<Component>>& components);
    std::vector<Ref<MonoBehaviour>> WokenBehaviours() const;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::array<HookList, 3> hooks_;
    HookList starts_;
    std::uint64_t serial_ = 0;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::shared_ptr<SceneLoad>> starting_;
    std::unique_ptr<Detail::RoutineScheduler> routines_;
};

} // namespace Velmora
