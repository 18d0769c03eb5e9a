/*
 * Gives two buffs their effect on the player: one extends a dash's tags when they are asked for,
 * the other switches infinite stamina on and off.
 */
#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

std::vector<std::string> PlayerDashEffectTagBuff::DashTags(const std::vector<std::string>& dashTags,
                                                           const Common::BuffHolder& buffs) {
    std::vector<std::string> tags = dashTags;
    // One pass in holder order: from tag "a", buffs a→b then b→c give a, b, c, but in reverse
    // order only a, b. Repeated tags are kept.
    for (const auto& buff : buffs.AllBuffs()) {
        const auto* instance = dynamic_cast<const Instance*>(buff.get());
        if (!instance)
            continue;
        const PlayerDashEffectTagBuff& asset = instance->TagAsset();
        if (asset.requirement.empty() || std::ranges::find(tags, asset.requirement) != tags.end())
            tags.push_back(asset.tag);
    }
    return tags;
}

void PlayerStaminaBuffAsset::Instance::Activate() {
    if (target && target->Body() && target->Body()->stamina)
        target->Body()->stamina->InfinityConditionUp();
}

// Undoes one InfinityConditionUp, so each Activate needs its matching Deactivate; both do nothing
// without a target, body or stamina.
void PlayerStaminaBuffAsset::Instance::Deactivate() {
    if (target && target->Body() && target->Body()->stamina)
        target->Body()->stamina->InfinityConditionDown();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::BuffAsset;
using Game::PlayerDashEffectTagBuff;
using Game::PlayerStaminaBuffAsset;

VELMORA_TYPE(PlayerDashEffectTagBuff, BuffAsset) {
    type.Field("requirement", &PlayerDashEffectTagBuff::requirement);
    type.Field("tag", &PlayerDashEffectTagBuff::tag);
}

VELMORA_TYPE(PlayerStaminaBuffAsset, BuffAsset) {}
} // namespace Velmora
