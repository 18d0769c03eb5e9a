/*
 * Turns a list of credits entries into scene elements and scrolls them past. Run works in one
 * pass: Spawn builds the elements, their finished layout gives a height, the height gives a
 * duration, and a tween moves the scroll view for that long. Start calls Run only when autoRun is
 * set, and OnDestroy ends the tween.
 */
#include "VelmoraGame/Credits/CreditsRunner.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Velmora::Game {

void CreditsRunner::Start() {
    if (autoRun)
        Run();
}

void CreditsRunner::Run() {
    if (!info)
        throw MissingObjectError("CreditsRunner on {} has no credits", GetObject().LogName());
    for (const CreditsInfo::Entry& entry : info->GetEntries())
        Spawn(entry);
    // Without a parent the elements are still spawned, but nothing is measured or scrolled and
    // ScrollCompleteEvent is not raised.
    if (!spawnParent)
        return;
    // The rebuild must precede Size(), because the height has to include the elements just added.
    // A height of 3000 at the default speed of 50 gives 60 seconds.
    LayoutSystem::Current().Rebuild(*spawnParent);
    const float height = spawnParent->Size().y;
    duration_ = height / scrollSpeed;
    if (!scroll)
        return;
    // The tween gets a getter and an end value but no start, so the view must already stand at
    // scrollStart.
    scroll->SetVerticalNormalizedPosition(scrollStart);
    const Ref<ScrollRect> view = scroll;
    tween = Tweens::To<float>(
        *scroll, [view] { return view ? view->VerticalNormalizedPosition() : 0.0f; },
        [view](const float& y) {
            if (view)
                view->SetVerticalNormalizedPosition(y);
        },
        scrollEnd, duration_);
    tween->SetEase(Ease::Linear).OnComplete({this, [this] { ScrollCompleteEvent.Invoke(); }});
}

void CreditsRunner::Spawn(const CreditsInfo::Entry& entry) {
    SceneObject* original = entry.customTemplate;
    if (!original) {
        if (!templates.ContainsKey(entry.format))
            throw MissingKeyError("No credits template for the format {}", EnumName(entry.format));
        original = templates[entry.format];
    }
    const Ref<SceneObject> element = Instantiate(
        original, {.parent = spawnParent ? Ref<SceneObject>(&spawnParent->GetObject()) : Ref<SceneObject>()});
    if (!entry.text.empty())
        if (const Ref<Text> label = element->GetComponentInChildren<Text>())
            label->SetText(entry.text);
    if (entry.sprite)
        if (const Ref<UiImage> image = element->GetComponentInChildren<UiImage>()) {
            // SetNativeSize sets the size from the sprite, so scaling comes after it: 200 by 100
            // at a scale of 0.5 becomes 100 by 50.
            image->SetSprite(entry.sprite);
            image->SetNativeSize();
            if (const Ref<RectTransform> rect = image->GetObject().GetComponent<RectTransform>())
                rect->SetSizeDelta(rect->sizeDelta * entry.spriteScale);
        }
}

void CreditsRunner::OnDestroy() {
    // The completion callback uses this object, so the tween must not outlive it. It is null when
    // no scroll was started.
    if (tween)
        tween->Kill();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CreditsRunner;

VELMORA_TYPE(CreditsRunner, MonoBehaviour) {
    type.Field("autoRun", &CreditsRunner::autoRun);
    type.Field("templates", &CreditsRunner::templates);
    type.Field("info", &CreditsRunner::info);
    type.Field("spawnParent", &CreditsRunner::spawnParent);
    type.Field("scroll", &CreditsRunner::scroll);
    type.Field("scrollStart", &CreditsRunner::scrollStart);
    type.Field("scrollEnd", &CreditsRunner::scrollEnd);
    type.Field("scrollSpeed", &CreditsRunner::scrollSpeed);
    type.Field("ScrollCompleteEvent", &CreditsRunner::ScrollCompleteEvent);
    type.Method("Run", &CreditsRunner::Run);
}
} // namespace Velmora
