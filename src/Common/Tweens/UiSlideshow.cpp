/*
 * Runs a slideshow over an object's children as a coroutine. Start collects and hides the
 * children, and the routine then shows one at a time, swapping them while the overlay covers the
 * view. The children list filled at start is what the rest indexes into, so a slideshow begun by
 * hand has to wait until Start has run.
 */
#include "Common/Tweens/UiSlideshow.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void UiSlideshow::Start() {
    // The overlay starts clear; otherwise it would cover the first slide, which appears without a
    // fade.
    SetOverlayAlpha(0);
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        children.push_back(child);
        child->SetActive(false);
    }
    // Checked before the routine starts, as its first step shows child 0.
    if (children.empty())
        throw InvalidOperationError("A slideshow needs at least one child");
    if (beginSlideshowAtStart)
        BeginSlideshow();
}

void UiSlideshow::BeginSlideshow() {
    StartRoutine(SlideshowRoutine());
}

// Does not hide the child shown before; callers pair it with Hide. An index out of range throws
// from at(), a negative one too, since the cast makes it huge.
void UiSlideshow::Show(int index) {
    children.at(static_cast<std::size_t>(index))->SetActive(true);
}

void UiSlideshow::Hide(int index) {
    children.at(static_cast<std::size_t>(index))->SetActive(false);
}

void UiSlideshow::SetOverlayAlpha(float alpha) {
    if (!overlay)
        return;
    Color color = overlay->color;
    color.a = alpha;
    overlay->SetColor(color);
}

Routine UiSlideshow::SlideshowRoutine() {
    const int count = static_cast<int>(children.size());
    int index = 0;
    Show(index);
    // Without `loops` this ends on the last child: of three, 0 and 1 pass through the body and 2
    // is left showing. With the defaults each round takes 3 + 0.5 + 0.5 + 0.5 = 4.5 seconds.
    while (loops || index + 1 < count) {
        co_await Seconds(slideDuration);
        // The fade must finish before the swap, or the change would be seen. Without an overlay
        // the slides cut, with nothing shown for overlayDuration.
        if (overlay)
            co_await Tweens::Finished(Tweens::Fade(*overlay, 1, fadeTransitionTime));
        Hide(index);
        index = index + 1 == count && loops ? 0 : index + 1;
        co_await Seconds(overlayDuration);
        Show(index);
        if (overlay)
            co_await Tweens::Finished(Tweens::Fade(*overlay, 0, fadeTransitionTime));
    }
    // The last slide gets its full time too before the event is raised.
    co_await Seconds(slideDuration);
    finishedEvent.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::UiSlideshow;

VELMORA_TYPE(UiSlideshow, MonoBehaviour) {
    type.Field("children", &UiSlideshow::children);
    type.Field("beginSlideshowAtStart", &UiSlideshow::beginSlideshowAtStart);
    type.Field("overlay", &UiSlideshow::overlay);
    type.Field("slideDuration", &UiSlideshow::slideDuration);
    type.Field("fadeTransitionTime", &UiSlideshow::fadeTransitionTime);
    type.Field("overlayDuration", &UiSlideshow::overlayDuration);
    type.Field("loops", &UiSlideshow::loops);
    type.Field("finishedEvent", &UiSlideshow::finishedEvent);
    type.Method("BeginSlideshow", &UiSlideshow::BeginSlideshow);
    type.Method("Show", &UiSlideshow::Show);
    type.Method("Hide", &UiSlideshow::Hide);
}

} // namespace Velmora
