#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

#include <cstdint>
#include <string>
#include <vector>

// Props that answer attacks: the player's attack volumes (KiHittable), or enemy attacks that carry a CustomHitter
// with tags (a ground slam, a boulder that breaks rocks or is thrown back).

namespace Velmora::Game {

class KiAttackHitbox;
class ProjectileBase;

/// Marks an attacking object with what it can do to props.
class CustomHitter final : public MonoBehaviour {
public:
    enum class Tags : std::int32_t { None = 0, GroundHit = 1, BoulderBreaker = 2, BoulderThrower = 4 };

    Tags tags = Tags::None;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(CustomHitter::Tags, None, GroundHit, BoulderBreaker, BoulderThrower);

/// Whether two tag sets share a flag.
constexpr bool SharesTag(CustomHitter::Tags a, CustomHitter::Tags b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

/// What a custom hittable does besides raising its event, in component order.
class CustomHitterEffect : public MonoBehaviour {
public:
    virtual void OnTriggered(CustomHitter& hitter) = 0;
};

/// Throws a boulder away from the torso of the enemy whose hitter struck it.
class ThrowBoulderHitterEffect final : public CustomHitterEffect {
public:
    const ProjectileBase* projectile = nullptr;

    void OnTriggered(CustomHitter& hitter) override;

private:
    VELMORA_DESCRIBED;
};

/// Reacts to hitters whose tags share a flag with its own (tags are numbers: 3 is GroundHit and BoulderBreaker).
class CustomHittable final : public Common::ObjectCheck<CustomHitter> {
public:
    CustomHitter::Tags tags = CustomHitter::Tags::None;
    Event<> OnHitEvent;

protected:
    void OnAwake() override;
    void OnTriggered(const Ref<CustomHitter>& hitter) override;

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<CustomHitterEffect>> effects_;
};

/// Reacts to the player's attack volumes, except those that hit enemies only or whose hitting is off; with a
/// `tagRequirement`, only volumes carrying that effect tag count, and the others raise OnRequirementFailed.
class KiHittable final : public Common::ObjectCheck<KiAttackHitbox>, public RilletTools::ITriggerProvider {
public:
    std::string tagRequirement;
    Event<> OnHitEvent;
    Event<> OnRequirementFailed;

    Event<>& Trigger() override { return OnHitEvent; }

protected:
    void OnAwake() override {}
    void OnPingFrom(const Ref<KiAttackHitbox>& hitbox) override { OnTriggered(hitbox); }
    void OnTriggered(const Ref<KiAttackHitbox>& hitbox) override;

private:
    VELMORA_DESCRIBED;
};

/// Turns hits on the rocks below it into one event: once, or at every hit with `allowRepeat`.
class RocksBreakListener final : public MonoBehaviour, public RilletTools::ITriggerProvider {
public:
    Event<> breakEvent;
    bool allowRepeat = false;

    bool HasTriggered() const { return triggered_; }
    Event<>& Trigger() override { return breakEvent; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnRockHit();

    std::vector<Ref<KiHittable>> rocks_;
    bool triggered_ = false;
};

} // namespace Velmora::Game
