#pragma once

#include "Engine/Core/Component.h"

#include <optional>
#include <string>

namespace Velmora {
class LineRenderer;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

class PlayerCharacter;

/// Draws its line from itself to one of the scene player's body pivots, every frame.
class LineToPlayer : public MonoBehaviour {
public:
    std::string pivotId = "throw";

    const Ref<SceneObject>& Target() const { return target_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;

    Ref<PlayerCharacter> player_;
    Ref<SceneObject> target_;
    Ref<LineRenderer> lr_;
};

/// A sprite stretched from where the object was enabled to where it is now, as a streak behind a moving thing.
class SpriteLineTrail : public MonoBehaviour {
public:
    /// Moves smaller than this since the last frame leave the streak as it is.
    static constexpr float MoveTolerance = 0.1f;

    /// The object's own renderer when not given; it should be sliced or tiled so that its width can grow.
    Ref<SpriteRenderer> spriteOverride;
    float extraSize = 0;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec3 startingPos_{};
    std::optional<Vec3> lastPos_;
    Ref<SpriteRenderer> spriteRenderer_;
};

} // namespace Velmora::Game
