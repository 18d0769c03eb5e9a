/*
 * Drives the sprite numbers and outlines of sprite shape points. The animator turns elapsed time
 * into a frame number, and a tracked variable hands changes to a handler that rewrites the points.
 * The copier builds a new point list from its origin when it wakes, then gives an animator a mask
 * of points to hold on the disabled sprite. The mask is matched to points by position in the list,
 * and a mask already present when the animator starts is kept.
 */
#include "Common/Utils/SpriteShapeHelpers.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/SpriteShapeRenderer.h"

#include <cmath>

namespace Velmora::Common {

void SpriteShapeAnimate::Awake() {
    shapeRenderer = GetComponent<SpriteShapeRenderer>();
    timer = RilletTools::Timer::CreateAndStart();
}

void SpriteShapeAnimate::Start() {
    // A snapshot taken at start; IndexChanged goes by the current size of the point list instead.
    pointCount = shapeRenderer ? static_cast<int>(shapeRenderer->points.size()) : 0;
    // With a positive spriteCount Update yields 0 or more, so the first frame differs from -1 and
    // counts as a change.
    spriteIndexVar = Basics::TrackedVariable<int>(-1, {this, &SpriteShapeAnimate::IndexChanged});
    // Reads the marks before cycling overwrites sprite numbers: with spriteCount 6, points
    // numbered 6 are masked and the rest cycle through 0 to 5.
    if (autoSetDisable && !pointsToDisable && shapeRenderer) {
        pointsToDisable.emplace();
        for (const ShapePoint& point : shapeRenderer->points)
            pointsToDisable->push_back(point.spriteIndex == spriteCount);
    }
}

void SpriteShapeAnimate::Update() {
    // With the defaults each sprite lasts 1.5 / 6 = 0.25 seconds; at 1.6 seconds the frame is
    // floor(6.4) = 6, which wraps to sprite 0.
    const int frame = static_cast<int>(std::floor(timer.ElapsedSeconds() / timeInSprite()));
    spriteIndexVar.SetValue(frame % spriteCount);
}

void SpriteShapeAnimate::IndexChanged(int, int index) {
    if (!shapeRenderer)
        return;
    std::vector<ShapePoint>& points = shapeRenderer->points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points past the end of the mask, or all points when there is no mask, take part in the
        // cycle.
        const bool disabled = pointsToDisable && i < pointsToDisable->size() && (*pointsToDisable)[i];
        points[i].spriteIndex = disabled ? disabledIndex() : index;
    }
}

void SpriteShapeCopySpline::Awake() {
    if (!IsEnabled())
        return;
    // Must come first: it sets `controller` and replaces the points whose sprite numbers
    // TryDisablePoints then changes.
    CopySpline();
    if (origin && controller)
        TryDisablePoints(*origin, *controller);
}

float SpriteShapeCopySpline::GetHeight(float originHeight, int spriteIndex) const {
    switch (heightMode) {
    case HeightMode::Override:
        return height;
    case HeightMode::Copy:
        return originHeight;
    case HeightMode::BySprite:
        // Three heights accept sprites 0 to 2; a negative number is refused before the cast to an
        // unsigned index.
        if (spriteIndex < 0 || spriteIndex >= static_cast<int>(heightsBySprite.size()))
            throw OutOfRangeError("{}: no height for sprite {}", GetObject().Path(), spriteIndex);
        return heightsBySprite[static_cast<std::size_t>(spriteIndex)];
    }
    // Reached only when `heightMode` holds a number outside the enum.
    return height;
}

void SpriteShapeCopySpline::CopySpline() {
    controller = GetComponent<SpriteShapeRenderer>();
    if (!controller || !origin)
        return;
    // Filled apart from the shape, so if GetHeight throws, the shape keeps its old points.
    std::vector<ShapePoint> copied;
    for (const ShapePoint& from : origin->points) {
        ShapePoint point = from;
        if (!copySpriteIndices)
            point.spriteIndex = 0;
        // Uses the origin's sprite number, because the copy's may just have been set to 0.
        point.height = GetHeight(from.height, from.spriteIndex);
        copied.push_back(point);
    }
    controller->points = std::move(copied);
}

void SpriteShapeCopySpline::TryDisablePoints(const SpriteShapeRenderer& originSpline, SpriteShapeRenderer& spline) {
    const Ref<SpriteShapeAnimate> cycle = animator ? animator : GetComponent<SpriteShapeAnimate>();
    if (!cycle || disablingSprites.empty())
        return;
    // Every origin sprite needs an entry; with fewer, neither the points nor the animator's mask
    // change.
    if (static_cast<int>(disablingSprites.size()) < originSpline.SpriteCount()) {
        HvxDebugging::LogWarning("Incorrect Setup for Water Sprite Shape. Some functionality may not work correctly",
                                 this);
        return;
    }
    std::vector<bool> disabled;
    for (std::size_t i = 0; i < spline.points.size() && i < originSpline.points.size(); ++i) {
        const int originSprite = originSpline.points[i].spriteIndex;
        const bool off = originSprite >= 0 && originSprite < static_cast<int>(disablingSprites.size()) &&
                         disablingSprites[static_cast<std::size_t>(originSprite)];
        // Points left on get 0 even if CopySpline copied their numbers. With marks {false, true},
        // origin sprites 0, 1, 0 and spriteCount 6, the points become 0, 6, 0.
        spline.points[i].spriteIndex = off ? cycle->disabledIndex() : 0;
        disabled.push_back(off);
    }
    cycle->pointsToDisable = std::move(disabled);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SpriteShapeAnimate, MonoBehaviour) {
    type.Field("spriteCount", &SpriteShapeAnimate::spriteCount);
    type.Field("loopTime", &SpriteShapeAnimate::loopTime);
    type.Field("pointsToDisable", &SpriteShapeAnimate::pointsToDisable);
    type.Field("autoSetDisable", &SpriteShapeAnimate::autoSetDisable);
    type.Field("shapeRenderer", &SpriteShapeAnimate::shapeRenderer);
    type.Field("pointCount", &SpriteShapeAnimate::pointCount);
}

VELMORA_TYPE(SpriteShapeCopySpline, Component) {
    type.Field("heightMode", &SpriteShapeCopySpline::heightMode);
    type.Field("height", &SpriteShapeCopySpline::height);
    type.Field("heightsBySprite", &SpriteShapeCopySpline::heightsBySprite);
    type.Field("copySpriteIndices", &SpriteShapeCopySpline::copySpriteIndices);
    type.Field("origin", &SpriteShapeCopySpline::origin);
    type.Field("animator", &SpriteShapeCopySpline::animator);
    type.Field("disablingSprites", &SpriteShapeCopySpline::disablingSprites);
    type.Field("controller", &SpriteShapeCopySpline::controller);
    type.Method("CopySpline", &SpriteShapeCopySpline::CopySpline);
}

VELMORA_TYPE(SpriteShapePropagate, Component) {
    type.Field("targets", &SpriteShapePropagate::targets);
    type.Field("controllerTargets", &SpriteShapePropagate::controllerTargets);
}

} // namespace Velmora
