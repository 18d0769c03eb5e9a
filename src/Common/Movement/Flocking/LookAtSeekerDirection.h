#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {

class FlockingSeeker2D;

/// Turns a character's art to the side its seeker looks at. The art faces left, so looking right flips it; looking
/// straight up or down keeps the side it had.
class LookAtSeekerDirection final : public MonoBehaviour {
public:
    enum class FlipMode { ScaleRoot = 0, SpriteList = 1, ScaleList = 2 };

    bool locked = false;
    FlipMode flipMode = FlipMode::ScaleRoot;
    std::vector<Ref<SpriteRenderer>> spritesToFlip;
    std::vector<Ref<SceneObject>> transformsToFlip;
    /// Per listed sprite or transform: it faces the other way.
    bool useFlipInvertTable = false;
    std::vector<bool> flipInvert;

    bool IsFlipped() const { return isFlipped_.Value(); }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Update() override;

    bool CheckFlipped() const;
    void OnFlip(bool previous, bool flip);
    bool Inverted(std::size_t index) const;

    Ref<FlockingSeeker2D> seeker_;
    Basics::TrackedVariable<bool> isFlipped_;
};

VELMORA_ENUM(LookAtSeekerDirection::FlipMode, ScaleRoot, SpriteList, ScaleList);

} // namespace Velmora::Common
