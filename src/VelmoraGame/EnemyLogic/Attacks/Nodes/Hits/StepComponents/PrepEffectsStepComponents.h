#pragma once

#include "Engine/Content/Described.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include <string>

namespace Velmora::Game {

/// Shows the enemy's tell at a moment of the step: white, or red when heavy, for a share of the step's duration
/// plus fixed seconds, with a critical window when asked. Without overflow the tell and window end with the step; a
/// counter drops both.
class FirePrepEffectsStepComponent : public TimedStepComponent {
public:
    struct Parameters {
        /// Fire moment, as a fraction of the step's duration.
        float start = 0;
        /// Tell length, as a fraction of the step's duration.
        float normalizedDuration = 1;
        /// Seconds added to the tell length.
        float extraFixedDuration = 0;
        /// Seconds added to the fire moment.
        float startFixedOffset = 0;
        /// The tell may last beyond the end of the step.
        bool allowOverflow = false;
        /// No tell once the attack has hit.
        bool cancelIfHit = false;
        bool isHeavy = false;
        bool criticalEnabled = true;
        bool customCriticalStart = false;
        /// Critical window fraction when custom.
        float criticalStart = 0.8f;
    };

    /// The global value that a default tell takes as its critical start. It matters only to a tell that asks for a
    /// custom start, which the default one does not, so a game without the value keeps the record's own.
    static constexpr const char* DefaultStartId = "default-critical-start";

    explicit FirePrepEffectsStepComponent(Parameters parameters) : parameters_(parameters) {}
    /// The tell of a prep step: the whole step from its start, critical when heavy unless told otherwise.
    static std::shared_ptr<FirePrepEffectsStepComponent> Default(bool isHeavy,
                                                                 std::optional<bool> criticalEnabledOverride = {});

    float NormalizedFireTimeBase() const override { return parameters_.start; }
    float FireTimeOffset() const override { return parameters_.startFixedOffset; }
    bool ForceFire() const override { return false; }
    float DurationMultiplier() const { return parameters_.normalizedDuration; }
    std::optional<float> CriticalTimeOverride() const;

    void Cancel() override;
    void Freeze() override { Cancel(); }
    void Finish() override;

    const Parameters& GetParameters() const { return parameters_; }
    float TotalDuration() const { return totalDuration_; }

protected:
    void OnFired() override;

private:
    Parameters parameters_;
    float totalDuration_ = 0;
};

/// A tell started by a named id trigger, for example from an animation event, as often as it fires during the step.
class OnDemandPrepStepComponent : public HitActionStepComponentBase {
public:
    enum class DurationMode { Absolute, FromStep, ByReferenceAnimation };

    struct Parameters {
        std::string trigger;
        std::string cancelTrigger;
        /// When set, `trigger` is ignored until this one has fired.
        std::string enableRequirementTrigger;
        bool isHeavy = false;
        bool cancelEffectsOnFinish = false;
        DurationMode durationMode = DurationMode::Absolute;
        float prepDuration = 0;
        std::string refAnimationId;
        bool criticalEnabled = false;
        bool customCriticalTiming = false;
        float criticalTiming = 0;
    };

    explicit OnDemandPrepStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    void Begin() override;
    void Cancel() override;
    void Finish() override;

    bool Enabled() const { return enabled_; }

private:
    void Enable() { enabled_ = true; }
    /// Throws NotImplementedError for an unknown duration mode.
    void Fire();
    void CancelEffects();
    void RemoveRegistrations();
    float PrepTime() const;

    const Parameters& parameters_;
    bool enabled_ = false;
};
VELMORA_ENUM(OnDemandPrepStepComponent::DurationMode, Absolute, FromStep, ByReferenceAnimation);

} // namespace Velmora::Game
