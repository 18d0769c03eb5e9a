/*
 * Each component fetches the part it drives from its own object at startup and skips its work if
 * that part is missing. The text resizer reacts to blackboard changes between `Start` and
 * `OnDestroy`, the scroll view to being disabled, the layout trigger to being fired. They share no
 * state, and the descriptions at the end register their public fields by name.
 */
#include "Common/UI/Widgets/UiHelpers.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

void TextSizeByVariableBump::Start() {
    text_ = GetComponent<Text>();
    blackboardManager_ = BlackboardManager::Instance();
    if (bumpVariable && blackboardManager_)
        listener_ = blackboardManager_->AddListener(*bumpVariable, {this, &TextSizeByVariableBump::OnBump});
}

void TextSizeByVariableBump::OnBump(const BlackboardValue& value) {
    // With a `baseSize` of 20 and a `bumpMultiplier` of 4, a value of 1.5 gives size 26.
    if (text_)
        text_->SetFontSize(baseSize + bumpMultiplier * value.As<float>());
}

// The listener is bound to this object, so it must not outlive it. It is looked up by the
// variable's id, so `bumpVariable` must still be the one `Start` subscribed to.
void TextSizeByVariableBump::OnDestroy() {
    if (blackboardManager_ && bumpVariable && listener_)
        blackboardManager_->RemoveListenerById(bumpVariable->Id(), listener_);
}

void ScrollRectResetOnDisable::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    if (resetOnAwake)
        Reset();
}

void ScrollRectResetOnDisable::OnDisable() {
    Reset();
}

void ScrollRectResetOnDisable::Reset() {
    if (scroll_)
        scroll_->SetNormalizedPosition(resetValue);
}

void LayoutRetrigger::OnAwake() {
    rectTransf_ = GetComponent<RectTransform>();
}

void LayoutRetrigger::OnTriggered() {
    // `Chain(n)` rebuilds n + 1 times, so 1 is mapped to 0 to mean a single rebuild. With 3 it
    // rebuilds now and on the next three frames, four times in all.
    Chain(repeats == 1 ? 0 : repeats);
}

void LayoutRetrigger::Chain(int remaining) {
    if (rectTransf_)
        RectTransform::RebuildNow(*rectTransf_);
    if (remaining > 0)
        RilletTools::Wait::OneFrameThenDo({this, [this, remaining] { Chain(remaining - 1); }});
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(TextSizeByVariableBump, MonoBehaviour) {
    type.Field("baseSize", &TextSizeByVariableBump::baseSize);
    type.Field("bumpMultiplier", &TextSizeByVariableBump::bumpMultiplier);
    type.Field("bumpVariable", &TextSizeByVariableBump::bumpVariable).Required();
}

VELMORA_TYPE(ScrollRectResetOnDisable, MonoBehaviour) {
    type.Field("resetValue", &ScrollRectResetOnDisable::resetValue);
    type.Field("resetOnAwake", &ScrollRectResetOnDisable::resetOnAwake);
    type.Method("Reset", &ScrollRectResetOnDisable::Reset);
}

VELMORA_TYPE(LayoutRetrigger, RilletTools::MonoTrigger) {
    type.Field("repeats", &LayoutRetrigger::repeats);
}

} // namespace Velmora
