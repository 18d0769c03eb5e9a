#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Velmora {
class Text;
}

namespace Velmora::Common {

/// Shows the frame rate on the text label of its own object, counted over each half second of real time.
class FPSCounter : public MonoBehaviour {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{} FPS";

    Color color = Color::White();

    int CurrentFps() const { return currentFps_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;

    int fpsAccumulator_ = 0;
    float fpsNextPeriod_ = 0;
    int currentFps_ = 0;
    Ref<Text> text_;
};

} // namespace Velmora::Common
