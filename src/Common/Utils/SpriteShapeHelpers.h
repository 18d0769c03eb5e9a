#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"

#include <optional>
#include <vector>

// Animated edges of sprite shapes, such as the lapping edge of water: one shape cycles its points' sprite numbers,
// and others copy its outline.
namespace Velmora {
class SpriteShapeRenderer;
}

namespace Velmora::Common {

/// Cycles the sprite number of every point of its shape through 0 .. spriteCount - 1, `loopTime` seconds a cycle.
/// Points marked in `pointsToDisable` show sprite `spriteCount`, which draws no edge there.
class SpriteShapeAnimate : public MonoBehaviour {
public:
    int spriteCount = 6;
    float loopTime = 1.5f;
    /// Given by a copier, or taken at start when `autoSetDisable`: the points that show the disabled sprite.
    std::optional<std::vector<bool>> pointsToDisable;
    bool autoSetDisable = false;
    Ref<SpriteShapeRenderer> shapeRenderer;
    int pointCount = 0;

    float timeInSprite() const { return loopTime / static_cast<float>(spriteCount); }
    int disabledIndex() const { return spriteCount; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Start() override;
    void Update() override;
    void IndexChanged(int previous, int index);

    RilletTools::Timer timer = RilletTools::Timer::CreateStopped();
    Basics::TrackedVariable<int> spriteIndexVar{-1};
};

/// Copies the outline of another sprite shape into its own when it wakes: positions, tangents, heights chosen by
/// `heightMode` and, optionally, sprite numbers. With an animator and `disablingSprites`, the points whose origin
/// sprite is marked get the animator's disabled sprite, and the animator learns which they are.
class SpriteShapeCopySpline : public Component {
public:
    enum class HeightMode { Override = 0, Copy = 1, BySprite = 2 };

    HeightMode heightMode = HeightMode::Override;
    float height = 1;
    std::vector<float> heightsBySprite;
    bool copySpriteIndices = false;
    Ref<SpriteShapeRenderer> origin;
    Ref<SpriteShapeAnimate> animator;
    std::vector<bool> disablingSprites;
    Ref<SpriteShapeRenderer> controller;

    void CopySpline();
    void TryDisablePoints(const SpriteShapeRenderer& originSpline, SpriteShapeRenderer& spline);
    /// Throws OutOfRangeError in BySprite mode for a sprite number without a height.
    float GetHeight(float originHeight, int spriteIndex) const;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
};

VELMORA_ENUM(SpriteShapeCopySpline::HeightMode, Override, Copy, BySprite);

/// The copiers and shapes that follow one shape; kept for the authoring tools, it does nothing while the game runs.
class SpriteShapePropagate : public Component {
public:
    std::vector<Ref<SpriteShapeCopySpline>> targets;
    std::vector<Ref<SpriteShapeRenderer>> controllerTargets;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
