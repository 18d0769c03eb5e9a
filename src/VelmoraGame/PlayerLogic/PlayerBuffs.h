#pragma once

#include "Common/Buffs/BuffAsset.h"

#include <string>
#include <vector>

namespace Velmora::Game {

class PlayerCharacter;

/// Adds a counter tag to the player's dashes while it runs, when the dash already has its requirement (or always,
/// without one).
class PlayerDashEffectTagBuff final : public Common::TypedBuffAsset<PlayerDashEffectTagBuff, PlayerCharacter> {
public:
    class Instance final : public Common::TypedBuffInstance<PlayerDashEffectTagBuff, PlayerCharacter> {
    public:
        const PlayerDashEffectTagBuff& TagAsset() const { return *asset; }
        void Activate() override {}
        void Deactivate() override {}
    };

    std::string requirement;
    std::string tag;

    /// A dash's tag set: its own tags, then those of the holder's running tag buffs in the holder's order, so that a
    /// buff may depend on a tag an earlier one added.
    static std::vector<std::string> DashTags(const std::vector<std::string>& dashTags, const Common::BuffHolder& buffs);

protected:
    std::shared_ptr<Common::TypedBuffInstance<PlayerDashEffectTagBuff, PlayerCharacter>> BuildInstance() override {
        return std::make_shared<Instance>();
    }

private:
    VELMORA_DESCRIBED;
};

/// Keeps the player's stamina full while it runs.
class PlayerStaminaBuffAsset final : public Common::TypedBuffAsset<PlayerStaminaBuffAsset, PlayerCharacter> {
public:
    class Instance final : public Common::TypedBuffInstance<PlayerStaminaBuffAsset, PlayerCharacter> {
    public:
        void Activate() override;
        void Deactivate() override;
    };

protected:
    std::shared_ptr<Common::TypedBuffInstance<PlayerStaminaBuffAsset, PlayerCharacter>> BuildInstance() override {
        return std::make_shared<Instance>();
    }
};

} // namespace Velmora::Game
