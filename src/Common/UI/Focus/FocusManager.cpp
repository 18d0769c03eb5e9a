/*
 * Keeps a stack of focus targets whose last entry has the focus. Push and Pop record the
 * direction, change the stack and call RefreshTop; assigning `target_` there leads to
 * OnTargetChanged, which tells the old target, then the new one, and updates the flag.
 */
#include "Common/UI/Focus/FocusManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {

void FocusManager::OnAwake() {
    target_ = Basics::TrackedVariable<Ref<FocusTarget>>({}, {this, &FocusManager::OnTargetChanged});
}

void FocusManager::Push(Ref<FocusTarget> target) {
    currChangeContext_ = {.GoingUp = false};
    // Removing it first keeps each target in the stack once: pushing A onto A, B gives B, A.
    std::erase(targets_, target);
    targets_.push_back(target);
    RefreshTop();
}

void FocusManager::Pop(Ref<FocusTarget> target) {
    currChangeContext_ = {.GoingUp = true};
    std::erase(targets_, target);
    RefreshTop();
}

void FocusManager::RefreshTop() {
    // Targets that died without their disable hook reaching us (a session reset) leave the stack silently.
    std::erase_if(targets_, [](const Ref<FocusTarget>& target) { return !target; });
    target_ = targets_.empty() ? Ref<FocusTarget>() : targets_.back();
}

void FocusManager::OnTargetChanged(Ref<FocusTarget> previous, Ref<FocusTarget> current) {
    currChangeContext_.From = previous;
    currChangeContext_.To = current;
    // A copy, because a target that pushes or pops while being told would overwrite the member
    // before the second call.
    const FocusChangeContextImpl context = currChangeContext_;
    if (previous)
        previous->OnUnfocused(context);
    if (current)
        current->OnFocused(context);
    if (config && config->HasFocusTarget)
        config->HasFocusTarget->ForceValueTo(static_cast<bool>(current));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(FocusConfigs, Asset) {
    type.Field("HasFocusTarget", &FocusConfigs::HasFocusTarget);
}

VELMORA_TYPE(FocusManager, Basics::MonoSingletonBase) {}

} // namespace Velmora
