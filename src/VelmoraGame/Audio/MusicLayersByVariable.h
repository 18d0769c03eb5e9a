#pragma once

#include "Engine/Core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Common {
class BlackboardManager;
class BlackboardValue;
class IntegerVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Drives a global parameter, such as the music's layer intensity, from an integer on the blackboard: the last
/// entry whose threshold the value reaches gives the parameter's value.
class MusicLayersByVariable : public MonoBehaviour {
public:
    struct Entry {
        std::int32_t threshold = 0;
        float value = 0;
    };

    std::string parameterId;
    float defaultValue = 0;
    const Common::IntegerVariable* targetVariable = nullptr;
    /// In ascending threshold order.
    std::vector<Entry> entries;

    void Refresh(const Common::BlackboardValue& value);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    Ref<Common::BlackboardManager> blackboardManager_;
};

} // namespace Velmora::Game
