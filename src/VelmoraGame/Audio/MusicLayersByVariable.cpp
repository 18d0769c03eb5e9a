/*
 * Maps an integer blackboard variable onto one global audio parameter. Start subscribes Refresh
 * and runs it once for the current value; after that the listener drives it, until OnDestroy
 * unsubscribes.
 */
#include "VelmoraGame/Audio/MusicLayersByVariable.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Game {

void MusicLayersByVariable::Start() {
    blackboardManager_ = Common::BlackboardManager::Instance();
    blackboardManager_->AddListener(*targetVariable, {this, &MusicLayersByVariable::Refresh});
    // Sets the parameter from the value the variable already has, without waiting for a change.
    Refresh(Common::BlackboardValue(targetVariable->Value()));
}

void MusicLayersByVariable::Refresh(const Common::BlackboardValue& value) {
    const std::int32_t level = value.As<std::int32_t>();
    const Entry* chosen = nullptr;
    // No early exit: the last match wins, which is the highest threshold reached only while
    // entries ascend. With thresholds 0, 3 and 6, level 4 matches 0 and then 3, so the entry of 3
    // is chosen; level -1 matches none and gets defaultValue.
    for (const Entry& entry : entries)
        if (entry.threshold <= level)
            chosen = &entry;
    Log::Info("Refreshing Music Layer, variable value is {}", level);
    if (chosen) {
        Audio::SetGlobalParameter(parameterId, chosen->value);
        Log::Info("Music Layer Changed to {} (threshold {})", chosen->value, chosen->threshold);
    } else {
        Audio::SetGlobalParameter(parameterId, defaultValue);
        Log::Info("Music Layer Changed to default value: {}", defaultValue);
    }
}

void MusicLayersByVariable::OnDestroy() {
    // The manager is still empty if the object goes before Start ran. Object and method must be
    // the same pair that Start registered.
    if (blackboardManager_ && targetVariable)
        blackboardManager_->RemoveListener(*targetVariable, {this, &MusicLayersByVariable::Refresh});
}

} // namespace Velmora::Game

namespace Velmora {
using Game::MusicLayersByVariable;

VELMORA_TYPE(MusicLayersByVariable::Entry) {
    type.Field("threshold", &MusicLayersByVariable::Entry::threshold);
    type.Field("value", &MusicLayersByVariable::Entry::value);
}

VELMORA_TYPE(MusicLayersByVariable, MonoBehaviour) {
    type.Field("parameterId", &MusicLayersByVariable::parameterId);
    type.Field("defaultValue", &MusicLayersByVariable::defaultValue);
    type.Field("targetVariable", &MusicLayersByVariable::targetVariable);
    type.Field("entries", &MusicLayersByVariable::entries);
}
} // namespace Velmora
