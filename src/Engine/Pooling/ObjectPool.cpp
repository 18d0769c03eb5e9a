/*
 * Hands out copies of templates and takes them back for reuse. Spawn prefers a waiting copy and
 * instantiates only when there is none, noting which template the new copy came from; Release
 * looks that note up to find the list where the copy should wait. Both drop references to
 * destroyed objects before they rely on a list.
 */
#include "Engine/Pooling/ObjectPool.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Velmora::ObjectPool {

namespace {
// The entry stays while its copy lives, waiting or in use, so each later release finds the
// template again.
struct Spawned {
    Ref<SceneObject> object;
    const SceneObject* original = nullptr;
};

struct Pools {
    std::unordered_map<const SceneObject*, std::vector<Ref<SceneObject>>> waiting;
    std::vector<Spawned> spawned;

    const SceneObject* OriginalOf(const SceneObject& object) {
        std::erase_if(spawned, [](const Spawned& entry) { return !entry.object; });
        const auto found = std::find_if(spawned.begin(), spawned.end(),
                                        [&](const Spawned& entry) { return entry.object.Get() == &object; });
        return found == spawned.end() ? nullptr : found->original;
    }
};

EngineLocal<Pools> pools;

// A reused copy keeps its old parent or position where the placement leaves them unset.
void Place(SceneObject& object, const Placement& placement) {
    if (placement.parent)
        object.SetParent(placement.parent, false);
    if (placement.position)
        object.SetPosition(*placement.position);
}
} // namespace

Ref<SceneObject> Spawn(const SceneObject* original, const Placement& placement) {
    std::vector<Ref<SceneObject>>& waiting = pools->waiting[original];
    std::erase_if(waiting, [](const Ref<SceneObject>& object) { return !object; });
    if (waiting.empty()) {
        Ref<SceneObject> copy = Instantiate(original, placement);
        pools->spawned.push_back({copy, original});
        return copy;
    }
    Ref<SceneObject> reused = waiting.back();
    // Leaves the list before it is switched on, so a spawn made during activation cannot receive
    // the same copy.
    waiting.pop_back();
    Place(*reused, placement);
    reused->SetActive(true);
    return reused;
}

void Release(SceneObject& object) {
    const SceneObject* original = pools->OriginalOf(object);
    if (!original) {
        object.Destroy();
        return;
    }
    std::vector<Ref<SceneObject>>& waiting = pools->waiting[original];
    // A second release changes nothing; listed twice, one copy would go to two callers.
    if (std::find(waiting.begin(), waiting.end(), Ref<SceneObject>(object)) != waiting.end())
        return;
    object.SetActive(false);
    waiting.emplace_back(object);
}

int WaitingCount(const SceneObject* original) {
    // Looking up an unknown template adds an empty list for it, which counts as 0.
    std::vector<Ref<SceneObject>>& waiting = pools->waiting[original];
    std::erase_if(waiting, [](const Ref<SceneObject>& object) { return !object; });
    return static_cast<int>(waiting.size());
}

} // namespace Velmora::ObjectPool
