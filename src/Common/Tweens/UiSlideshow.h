#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace Velmora {
class UiImage;
}

namespace Velmora::Common {

/// Shows its child panels one after another, each for `slideDuration`, cross-fading through `overlay` between
/// them; without `loops` it stops on the last and raises `finishedEvent`.
class UiSlideshow : public MonoBehaviour {
public:
    /// Filled with the object's direct children at start, in order; at least one is needed.
    std::vector<Ref<SceneObject>> children;
    bool beginSlideshowAtStart = true;
    Ref<UiImage> overlay;
    float slideDuration = 3;
    float fadeTransitionTime = 0.5f;
    float overlayDuration = 0.5f;
    bool loops = true;
    Event<> finishedEvent;

    void BeginSlideshow();
    void Show(int index);
    void Hide(int index);
    Routine SlideshowRoutine();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void SetOverlayAlpha(float alpha);
};

} // namespace Velmora::Common
