#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "VelmoraGame/Credits/CreditsInfo.h"

#include <memory>

namespace Velmora {
class RectTransform;
class ScrollRect;
class Tween;
} // namespace Velmora

namespace Velmora::Game {

/// Spawns one element per credits entry, from its format's template, into a vertical layout, then scrolls the view
/// from `scrollStart` to `scrollEnd` at `scrollSpeed` layout units a second and raises ScrollCompleteEvent.
class CreditsRunner : public MonoBehaviour {
public:
    bool autoRun = false;
    Common::GenericDictionary<CreditsInfo::Entry::Format, SceneObject*> templates;
    CreditsInfo* info = nullptr;
    Ref<RectTransform> spawnParent;
    Ref<ScrollRect> scroll;
    float scrollStart = 0;
    float scrollEnd = 1;
    float scrollSpeed = 50;
    Event<> ScrollCompleteEvent;

    void Run();
    /// Seconds of the scroll, known once it has started.
    float ScrollDuration() const { return duration_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void Spawn(const CreditsInfo::Entry& entry);

    std::shared_ptr<Tween> tween;
    float duration_ = 0;
};

} // namespace Velmora::Game
