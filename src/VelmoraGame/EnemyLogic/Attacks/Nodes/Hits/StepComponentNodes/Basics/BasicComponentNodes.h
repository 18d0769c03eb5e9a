#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/BodyStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/PrepEffectsStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TriggerStepComponents.h"

namespace Velmora::Game {

class AttackAimStepComponentNode : public SingleStepComponentNode {
public:
    float aimTimeNormalized = 0;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
};

/// A tell at a moment of its step. Linked to a prep step (or a preset that starts with one) on
/// "dynamicDurationRef", it lasts that prep step's minimum duration longer, so that it runs on into it.
class PrepEffectsStepComponentNode : public SingleStepComponentNode {
public:
    float start = 1;
    float startFixedOffset = 0;
    float normalizedDuration = 1;
    float extraFixedDuration = 0;
    OutputPort dynamicDurationRef;
    bool allowOverflow = true;
    bool isHeavy = false;
    bool cancelIfHitPlayer = false;
    bool customCriticalStart = false;
    float criticalStart = 0.8f;

    bool CriticalEnabled() const { return isHeavy; }
    /// `extraFixedDuration` plus the referenced prep step's minimum duration.
    float ExtraFixedDuration() const;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
};

class OnDemandPrepComponentNode : public SingleStepComponentNode {
public:
    OnDemandPrepStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<OnDemandPrepStepComponent>(parameters);
    }
};

class FireIdTriggerStepComponentNode : public SingleStepComponentNode {
public:
    FireIdTriggerStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<FireIdTriggerStepComponent>(parameters);
    }
};

/// Raises the enemy's stagger armour for the length of its step: by 1, or by `buffOverride`.
class StaggerArmorBuffStepComponentNode : public SingleStepComponentNode {
public:
    static constexpr int DefaultValue = 1;

    bool overrideDefault = false;
    int buffOverride = 2;

    int Value() const { return overrideDefault ? buffOverride : DefaultValue; }
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
};

/// Changes what one of the enemy's attack volumes does, at a moment of the step.
class UpdateHitbox : public SingleStepComponentNode {
public:
    UpdateHitboxStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<UpdateHitboxStepComponent>(parameters);
    }
};

} // namespace Velmora::Game
