#pragma once

#include "Common/Interactables/ObjectCheck.h"

#include <vector>

namespace Velmora::Common {

class MovementArena;

/// A zone of a fight arena that seekers should keep out of, head for, or never leave.
class ArenaArea final : public MonoBehaviour {
public:
    enum class AreaType { AvoidArea = 0, DesiredArea = 1, RequiredArea = 2 };

    AreaType type = AreaType::AvoidArea;

    /// The collider on its own object.
    const Ref<Collider2D>& Collider() const { return collider_; }
    /// The arena among its parents; none when it has none.
    const Ref<MovementArena>& Arena() const { return arena_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;

    Ref<Collider2D> collider_;
    Ref<MovementArena> arena_;
};

VELMORA_ENUM(ArenaArea::AreaType, AvoidArea, DesiredArea, RequiredArea);

/// The arena zones below it, by type, in the order they woke.
class MovementArena final : public MonoBehaviour {
public:
    void Register(const Ref<ArenaArea>& area);
    const std::vector<Ref<ArenaArea>>& AreasOfType(ArenaArea::AreaType type) const;
    /// The first desired area, or none.
    Ref<ArenaArea> DesiredArea() const { return First(ArenaArea::AreaType::DesiredArea); }
    /// The first required area, or none.
    Ref<ArenaArea> RequiredArea() const { return First(ArenaArea::AreaType::RequiredArea); }

private:
    VELMORA_DESCRIBED;
    Ref<ArenaArea> First(ArenaArea::AreaType type) const;

    std::vector<Ref<ArenaArea>> areas_[3];
};

/// The arena zones a seeker touches; it keeps the arena of the first one it touched.
class ArenaAreaChecker final : public ObjectCheck<ArenaArea> {
public:
    const Ref<MovementArena>& Arena() const { return arena_; }

private:
    VELMORA_DESCRIBED;
    void OnAwake() override {}
    void OnTriggered(const Ref<ArenaArea>& area) override;

    Ref<MovementArena> arena_;
};

} // namespace Velmora::Common
