#pragma once

#include "Common/UI/Focus/FocusTarget.h"
#include "RilletTools/Interactables/MonoToggle.h"

namespace Velmora::Common {

/// Holds its toggles on exactly while the nearest focus target at or above it is focused.
class MonoToggleWithFocus : public MonoBehaviour {
public:
    std::vector<Ref<RilletTools::MonoToggle>> toggles;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void SetAll(bool on);

    Ref<FocusTarget> focusTarget_;
};

} // namespace Velmora::Common
