#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"
#include "RilletTools/Common/Timer.h"

namespace Velmora {
class LineRenderer;
}

namespace Velmora::Game {

/// What the telegraph says of its throw: white can be countered, red cannot.
enum class ColorPreset { Red = 0, White = 1 };
VELMORA_ENUM(ColorPreset, Red, White);

/// The look and the aiming clock shared by the throw telegraphs: lines that grow from the enemy's hand while it
/// aims, in the colour of their preset, fading out at their far ends.
class ProjectileIndicatorBase : public MonoBehaviour {
public:
    Common::GenericDictionary<ColorPreset, Color> colorPresets;
    /// Line length over the aiming progress.
    AnimationCurve aimSmoothing = AnimationCurve::Linear(0, 0, 1, 1);
    /// The part of a line before its fade-out.
    float fadeExtra = 0.8f;
    /// Line alpha at its start, at `fadeExtra` and at its end.
    float alpha00 = 0.75f;
    float alpha01 = 0.5f;
    float alpha02 = 0;

    /// Seconds aimed over the seconds until the aim locks: 0 to 1 while aiming, above 1 after; 0 while the lock never
    /// comes, and already over for a lock at once.
    float Progress() const;
    /// Removes the telegraph.
    void Clear();
    /// The throw has come.
    void OnShot() { Clear(); }

protected:
    void StartAiming(float prepTime);
    /// Colours a line from the preset and gives it its width.
    void Dress(LineRenderer& line, ColorPreset preset, float lineWidth) const;
    /// Colours a line from the preset: its colour throughout, and its fade-out.
    void Recolour(LineRenderer& line, ColorPreset preset) const;
    float AimedLength() const { return aimSmoothing.Evaluate(Progress()); }

private:
    VELMORA_DESCRIBED;

    RilletTools::Timer timer_;
    float prepTime_ = 0;
};

} // namespace Velmora::Game
