#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

std::vector<std::string> PlayerDashEffectTagBuff::DashTags(const std::vector<std::string>& dashTags,
                                                           const Common::BuffHolder& buffs) {
    std::vector<std::string> tags = dashTags;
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
