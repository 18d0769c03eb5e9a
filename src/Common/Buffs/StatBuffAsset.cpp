#include "Common/Buffs/StatBuffAsset.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void StatBuffAsset::Instance::Activate() {
    // The asset's own modifier is handed in, not a copy, so an edit to it shows at the stat's next refresh.
    std::shared_ptr<const StatModifier> applied(std::shared_ptr<void>(), &asset->modifier);
    if (!asset->effectivenessModifierStat.empty()) {
        const IStat& effectiveness = target->GetStat(asset->effectivenessModifierStat);
        applied = std::make_shared<const StatModifier>(
            asset->modifier.WithValue(effectiveness.ApplyAsModifiers(asset->modifier.value)));
    }
    target->AddModifier(asset->statId, this, std::move(applied));
}

void StatBuffAsset::Instance::Deactivate() {
    if (target)
        target->RemoveModifier(asset->statId, this);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::BuffAsset;
using Common::StatBuffAsset;

VELMORA_TYPE(StatBuffAsset, BuffAsset) {
    type.Field("statId", &StatBuffAsset::statId);
    type.Field("modifier", &StatBuffAsset::modifier);
    type.Field("effectivenessModifierStat", &StatBuffAsset::effectivenessModifierStat);
}
} // namespace Velmora
