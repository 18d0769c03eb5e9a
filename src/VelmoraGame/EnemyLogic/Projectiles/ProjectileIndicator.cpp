/*
 * Draws one line for each direction of a spread and lengthens them as the aim progresses. Run
 * starts the clock, builds the pattern and creates the lines, and LateUpdate then moves their end
 * points each frame. The lines and the pattern share their indices, so both are rebuilt together.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/LineRenderer.h"

#include <utility>

namespace Velmora::Game {

namespace {
/// The origin, the end of the solid part and the end of the fade.
constexpr std::size_t LinePoints = 3;
} // namespace

void ProjectileIndicator::Run(Parameters parameters) {
    parameters_ = std::move(parameters);
    StartAiming(parameters_.prepTime);
    // Running again replaces the lines of the run before.
    for (const Ref<LineRenderer>& line : std::exchange(lrs_, {}))
        if (line)
            line->GetObject().Destroy();
    pattern_ = Common::MathExtensions::CreateSpreadPattern({1, 0}, parameters_.arc, parameters_.howMany);
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        const Ref<LineRenderer> line = Instantiate(lrTemplate, {.parent = GetObject()});
        line->useWorldSpace = false;
        line->positions.resize(LinePoints, Vec3());
        Dress(*line, parameters_.preset, parameters_.lineWidth);
        lrs_.push_back(line);
    }
    // Placed at once, so new lines do not keep the template's end points until the next
    // LateUpdate.
    PlaceLines();
}

void ProjectileIndicator::SetDirection(Vec2 direction) {
    GetObject().SetRotation(AngleOf(direction));
}

void ProjectileIndicator::LateUpdate() {
    // Only the colour is renewed: Dress would multiply the width again every frame.
    if (debugMode)
        for (const Ref<LineRenderer>& line : lrs_)
            if (line)
                Recolour(*line, parameters_.preset);
    PlaceLines();
}

void ProjectileIndicator::PlaceLines() {
    const float length = parameters_.range * AimedLength();
    for (std::size_t i = 0; i < lrs_.size(); ++i) {
        if (!lrs_[i])
            continue;
        const Vec2 solid = pattern_[i] * length;
        lrs_[i]->positions[1] = Vec3(solid, lrs_[i]->positions[1].z);
        // With range 8, fadeExtra 0.8 and full aim, the solid part ends at 8 and the line at 10,
        // so the gradient's key at 0.8 falls exactly where the solid part ends.
        lrs_[i]->positions[2] = Vec3(solid / fadeExtra, lrs_[i]->positions[2].z);
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ProjectileIndicator;
using Game::ProjectileIndicatorBase;
VELMORA_TYPE(ProjectileIndicator, ProjectileIndicatorBase) {
    type.Field("lrTemplate", &ProjectileIndicator::lrTemplate);
    type.Field("debugMode", &ProjectileIndicator::debugMode);
}
} // namespace Velmora
