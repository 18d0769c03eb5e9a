#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/AttackProperties/AttackPropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/StepComponents.h"

#include <vector>

namespace Velmora::Game {

/// Attaches more step components to the step at `stepIndex` of the attack or preset it hangs on.
class ExtraStepBehavioursPropertyNodeBase : public AttackPropertyNodeBase {
public:
    int stepIndex = 0;
    OutputPort stepComponents{AttackNodeConnections::StepComponentConnection};

    /// Fresh components of every component node on "stepComponents", in link order.
    StepComponentList BuildComponents() const;
};

/// Extra components for the step task at `index` among an attack's step tasks; the components are built when that
/// step consumes the pair.
struct ExtraStepBehaviour {
    int index = 0;
    const ExtraStepBehavioursPropertyNodeBase* node = nullptr;

    bool operator==(const ExtraStepBehaviour&) const = default;
};
using ExtraStepBehaviours = std::vector<ExtraStepBehaviour>;

} // namespace Velmora::Game
