#pragma once

#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicatorBase.h"

#include <string>
#include <vector>

namespace Velmora::Game {

/// A fan of lines along the coming straight throws, in the indicator's own frame around its right axis.
class ProjectileIndicator final : public ProjectileIndicatorBase {
public:
    struct Parameters {
        float arc = 90;
        int howMany = 3;
        float range = 0;
        /// Seconds until the aim locks, when the lines reach their full length.
        float prepTime = 0;
        float lineWidth = 0;
        ColorPreset preset = ColorPreset::Red;
        std::string pivotOverride;
    };

    /// One line per direction; its first point stays at the template's origin.
    const LineRenderer* lrTemplate = nullptr;
    /// Recolour the lines every frame.
    bool debugMode = false;

    void Run(Parameters parameters);
    /// Turns the indicator so that its right axis points along `direction`.
    void SetDirection(Vec2 direction);
    const Parameters& RunParameters() const { return parameters_; }
    const std::vector<Vec2>& Pattern() const { return pattern_; }
    const std::vector<Ref<LineRenderer>>& Lines() const { return lrs_; }

private:
    VELMORA_DESCRIBED;
    void LateUpdate() override;
    void PlaceLines();

    Parameters parameters_;
    std::vector<Vec2> pattern_;
    std::vector<Ref<LineRenderer>> lrs_;
};

} // namespace Velmora::Game
