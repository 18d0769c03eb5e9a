/*
 * Creates stats by id and passes modifier edits on to them; a timed modifier is added at once and
 * taken off later by a routine that looks the stat up again.
 */
#include "Common/StatVariables/StatsHolder.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

IStat& StatsHolder::CreateStat(const std::string& id, float baseValue) {
    // Without this check the assignment below would destroy the existing stat and leave references
    // to it dangling.
    if (vars_.Contains(id))
        throw ArgumentError("{}: a stat with the id \"{}\" has already been added", Name(), id);
    return *(vars_[id] = std::make_unique<StatVariable>(baseValue));
}

void StatsHolder::AddModifier(const std::string& id, const ModifierKey& key,
                              std::shared_ptr<const StatModifier> modifier) {
    Variable(id).AddModifier(key, std::move(modifier));
}

void StatsHolder::AddModifier(const std::string& id, const ModifierKey& key, const StatModifier& modifier,
                              float duration) {
    // An unknown id throws here, before any routine is started.
    AddModifier(id, key, modifier);
    StartRoutine(RilletTools::Wait::Routine(duration, {this, [this, id, key] { RemoveModifier(id, key); }}));
}

void StatsHolder::RemoveModifier(const std::string& id, const ModifierKey& key) {
    Variable(id).RemoveModifier(key);
}

void StatsHolder::ResetAll() {
    for (auto& [id, stat] : vars_)
        stat->Reset();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::StatsHolder;
VELMORA_TYPE(StatsHolder, MonoBehaviour) {}
} // namespace Velmora
