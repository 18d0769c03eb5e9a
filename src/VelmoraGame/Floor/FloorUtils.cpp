/*
 * Answers floor and water questions by asking physics for the colliders at a point or in a box and
 * looking for a FloorArea on each one's object. Both water queries leave the judgement to
 * HasWater.
 */
#include "VelmoraGame/Floor/FloorUtils.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "VelmoraGame/Floor/FloorArea.h"

namespace Velmora::Game::FloorUtils {

// Where areas overlap, the first one in the order physics returns wins.
Ref<FloorArea> FindFloor(Vec3 position) {
    for (const Ref<Collider2D>& collider : Physics::OverlapPoint(Vec2(position)))
        if (const Ref<FloorArea> area = collider->GetObject().GetComponent<FloorArea>())
            return area;
    return {};
}

std::pair<bool, bool> TryFindWater(Vec3 position) {
    const std::vector<Ref<Collider2D>> colliders = Physics::OverlapPoint(Vec2(position));
    return colliders.empty() ? std::pair{false, false} : HasWater(colliders);
}

std::pair<bool, bool> TryFindWater(Rect rect, bool flip) {
    // The rectangle's position is its corner, and the box is centred there.
    Vec2 position = rect.min;
    // With min.y 10 and height 4, the box is centred at y 6.
    if (flip)
        position.y -= rect.Height();
    const std::vector<Ref<Collider2D>> colliders = Physics::OverlapBox(position, rect.Size(), 0);
    return colliders.empty() ? std::pair{false, false} : HasWater(colliders);
}

// A puddle alone gives {true, false}, and any deep area gives {true, true}. Empty references and
// colliders without an area are skipped.
std::pair<bool, bool> HasWater(const std::vector<Ref<Collider2D>>& colliders) {
    bool hasWater = false;
    bool isDeep = false;
    for (const Ref<Collider2D>& collider : colliders) {
        const Ref<FloorArea> area = collider ? collider->GetObject().GetComponent<FloorArea>() : Ref<FloorArea>();
        if (!area)
            continue;
        hasWater = hasWater || IsWater(area->Type());
        isDeep = isDeep || area->Type() == FloorType::WaterDeep;
    }
    return {hasWater, isDeep};
}

} // namespace Velmora::Game::FloorUtils
