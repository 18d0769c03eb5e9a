#pragma once

#include "Common/Utils/ScriptFor.h"
#include "VelmoraGame/Combat/Health.h"

namespace Velmora::Game {

/// Forwards the wired events of one Health to listeners elsewhere in the scene while it is enabled.
class HealthTriggers : public Common::ScriptFor<Health> {
public:
    Event<> OnDead, OnHealed, OnTookDamage, OnTookDamageNonlethal;

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartForwarding();
    void StopForwarding();

    bool initialized_ = false;
};

} // namespace Velmora::Game
