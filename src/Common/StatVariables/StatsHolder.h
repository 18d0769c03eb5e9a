#pragma once

#include "Common/StatVariables/StatVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora::Common {

/// The stats of one object by id. It owns them; callers keep `IStat&` for as long as the holder lives. Stats are
/// never removed one by one and are not saved.
class StatsHolder : public MonoBehaviour {
public:
    /// Throws ArgumentError when the id is taken; the existing stat stays.
    IStat& CreateStat(const std::string& id, float baseValue);
    /// Throws MissingKeyError.
    IStat& GetStat(const std::string& id) { return Variable(id); }
    IStat& operator[](const std::string& id) { return Variable(id); }
    bool HasStat(const std::string& id) const { return vars_.Contains(id); }

    void AddModifier(const std::string& id, const ModifierKey& key, std::shared_ptr<const StatModifier> modifier);
    void AddModifier(const std::string& id, const ModifierKey& key, const StatModifier& modifier) {
        AddModifier(id, key, std::make_shared<const StatModifier>(modifier));
    }
    /// After `duration` seconds of game time, removes whatever the key then holds on the stat; a routine of this
    /// holder, so it ends with nothing removed when the object is deactivated or destroyed first.
    void AddModifier(const std::string& id, const ModifierKey& key, const StatModifier& modifier, float duration);
    void RemoveModifier(const std::string& id, const ModifierKey& key);
    /// Every stat back to its base value, in the order they were created.
    void ResetAll();

private:
    StatVariable& Variable(const std::string& id) { return *vars_.At(id); }

    OrderedMap<std::string, std::unique_ptr<StatVariable>> vars_;
};

} // namespace Velmora::Common
