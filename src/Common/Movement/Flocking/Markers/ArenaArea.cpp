/*
 * Groups arena zones by type under the arena among their parents. Zones register themselves as
 * they wake, so a lookup sees only those already awake. Registering and lookup share Index, which
 * turns a type into a slot.
 */
#include "Common/Movement/Flocking/Markers/ArenaArea.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

namespace {
std::size_t Index(ArenaArea::AreaType type) {
    const auto index = static_cast<std::size_t>(type);
    // RequiredArea is the highest slot, 2; a negative type becomes a huge unsigned number and is
    // refused too.
    if (index > static_cast<std::size_t>(ArenaArea::AreaType::RequiredArea))
        throw ArgumentError("No arena area type {}", index);
    return index;
}
} // namespace

void ArenaArea::Awake() {
    collider_ = GetComponent<Collider2D>();
    arena_ = GetComponentInParent<MovementArena>();
    if (arena_)
        arena_->Register(Ref<ArenaArea>(this));
}

void MovementArena::Register(const Ref<ArenaArea>& area) {
    // The type is read once, here; changing it later leaves the zone in its old list.
    areas_[Index(area->type)].push_back(area);
}

const std::vector<Ref<ArenaArea>>& MovementArena::AreasOfType(ArenaArea::AreaType type) const {
    return areas_[Index(type)];
}

Ref<ArenaArea> MovementArena::First(ArenaArea::AreaType type) const {
    const std::vector<Ref<ArenaArea>>& areas = AreasOfType(type);
    return areas.empty() ? Ref<ArenaArea>() : areas.front();
}

void ArenaAreaChecker::OnTriggered(const Ref<ArenaArea>& area) {
    // A zone without an arena leaves this empty, so the next zone touched can still supply one.
    if (!arena_)
        arena_ = area->Arena();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ArenaArea;
using Common::ArenaAreaChecker;
using Common::MovementArena;

VELMORA_TYPE(ArenaArea, MonoBehaviour) {
    type.Field("type", &ArenaArea::type);
}
VELMORA_TYPE(MovementArena, MonoBehaviour) {}
VELMORA_TYPE(ArenaAreaChecker, MonoBehaviour) {}
} // namespace Velmora
