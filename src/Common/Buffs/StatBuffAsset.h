#pragma once

#include "Common/Buffs/BuffAsset.h"

namespace Velmora::Common {

/// Adds a modifier to one stat while it runs. The running instance is the modifier's key, so two stat buffs never
/// collide. The effectiveness stat scales the modifier's value once, when the buff starts.
class StatBuffAsset : public TypedBuffAsset<StatBuffAsset, StatsHolder> {
public:
    class Instance : public TypedBuffInstance<StatBuffAsset, StatsHolder> {
    public:
        void Activate() override;
        void Deactivate() override;
    };

    std::string statId;
    StatModifier modifier;
    std::string effectivenessModifierStat;

protected:
    std::shared_ptr<TypedBuffInstance<StatBuffAsset, StatsHolder>> BuildInstance() override {
        return std::make_shared<Instance>();
    }
};

} // namespace Velmora::Common
