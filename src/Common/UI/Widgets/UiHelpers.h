#pragma once

#include "Common/Blackboards/BlackboardManager.h"
#include "RilletTools/Interactables/MonoTrigger.h"

// Small helpers of the UI kit: a text whose size follows a variable, a scroll view that goes back to its start when
// hidden, and a trigger that rebuilds a layout over several frames.

namespace Velmora {
class RectTransform;
class ScrollRect;
class Text;
} // namespace Velmora

namespace Velmora::Common {

class FloatVariable;

/// Font size = `baseSize` + `bumpMultiplier` x the variable, from its first change on.
class TextSizeByVariableBump : public MonoBehaviour {
public:
    float baseSize = 0;
    float bumpMultiplier = 1;
    const FloatVariable* bumpVariable = nullptr;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnBump(const BlackboardValue& value);

    Ref<Text> text_;
    Ref<BlackboardManager> blackboardManager_;
    Subscription listener_;
};

/// Puts its scroll view back to `resetValue` whenever it is disabled.
class ScrollRectResetOnDisable : public MonoBehaviour {
public:
    /// Left and top.
    Vec2 resetValue{0, 1};
    bool resetOnAwake = false;

    void Reset();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDisable() override;

    Ref<ScrollRect> scroll_;
};

/// Rebuilds its rectangle's layout now and, for `repeats` above 1, again on each of the next `repeats` frames:
/// for layouts whose sizes settle only after their texts and children have.
class LayoutRetrigger : public RilletTools::MonoTrigger {
public:
    int repeats = 1;

protected:
    void OnAwake() override;
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void Chain(int remaining);

    Ref<RectTransform> rectTransf_;
};

} // namespace Velmora::Common
