#pragma once

#include "Common/UI/ActionMenus/ActionButtonNodes.h"
#include "Engine/Core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Velmora {
class SceneObject;
namespace Common {
class AchievementNode;
class FloatVariable;
class InventoryItemBase;
class QuestAsset;
class ShopCurrency;
} // namespace Common
} // namespace Velmora

// The developer menu's buttons. Each does one thing to the running game through the public operations of the part
// it touches; "the player" is the current scene's player character.

namespace Velmora::Game {

class PlayerOverridePreset;

class AddCurrencyNode : public Common::ActionButtonActionNodeBase {
public:
    const Common::ShopCurrency* currency = nullptr;
    int amount = 1;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Puts the preset on the player; with `toggle`, a second press takes it off again.
class ApplyPlayerOverridePresetActionNode : public Common::ActionButtonActionNodeBase {
public:
    bool toggle = true;
    const PlayerOverridePreset* preset = nullptr;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Quick changes to the player and to the enemies of the player's encounter; without an encounter the enemy actions
/// do nothing, and an action value out of range is ignored.
class BasicDebugActionsNode : public Common::ActionButtonActionNodeBase {
public:
    enum class ActionType {
        HealPlayer = 0,
        IncreaseMaxHealth = 1,
        StunEnemies = 2,
        DefeatEnemies = 3,
        DamagePlayer = 4
    };

    ActionType action = ActionType::HealPlayer;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

class BumpFloatVariableNode : public Common::ActionButtonActionNodeBase {
public:
    const Common::FloatVariable* variable = nullptr;
    float bump = 1;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Steps through the window resolutions, shared by every node of its kind for the whole run.
class ChangeResolutionNode : public Common::ActionButtonActionNodeBase {
public:
    static constexpr std::array<Vec2Int, 2> Resolutions = {Vec2Int(1280, 720), Vec2Int(1920, 1080)};
    static constexpr int LogDelayMilliseconds = 1000;

    /// 1 or -1.
    int delta = 1;

    void Fire() override;
    /// The entry shown last; 0 before the first change.
    static int CurrentResolutionIndex();

private:
    VELMORA_DESCRIBED;
};

/// Achievements are not kept by this game: the runner's clearing does nothing.
class ClearAchievementsActionNode : public Common::ActionButtonActionNodeBase {
public:
    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

class GiveItemNode : public Common::ActionButtonActionNodeBase {
public:
    const Common::InventoryItemBase* item = nullptr;
    int amount = 1;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Moves the player to another walkable level.
class PlayerChangeFloorNode : public Common::ActionButtonActionNodeBase {
public:
    int delta = 1;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Starts quests and forces their steps to finish until each stands at its entry's step (or is complete). A quest
/// already complete is left alone.
class QuestSkipNode : public Common::ActionButtonActionNodeBase {
public:
    struct Entry {
        const Common::QuestAsset* questAsset = nullptr;
        int step = 0;
    };

    std::vector<Entry> entries;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Closes the menu, fades out and goes straight to the scene.
class SkipToSceneActionNode : public Common::ActionButtonActionNodeBase {
public:
    std::string scene;
    /// Kept for authoring checks only.
    int sceneIndex = 0;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Drops a copy of `toSpawn` at `radius` from the player's debug pivot, in a random whole-degree direction.
class SpawnItemActionNode : public Common::ActionButtonActionNodeBase {
public:
    static constexpr const char* PivotId = "_debugSpawn";

    const SceneObject* toSpawn = nullptr;
    float radius = 1;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

/// Achievements are not kept by this game: each node goes to the runner's unlock, which does nothing.
class UnlockAchievementActionNode : public Common::ActionButtonActionNodeBase {
public:
    std::vector<const Common::AchievementNode*> nodes;

    void Fire() override;

private:
    VELMORA_DESCRIBED;
};

VELMORA_ENUM(BasicDebugActionsNode::ActionType, HealPlayer, IncreaseMaxHealth, StunEnemies, DefeatEnemies,
             DamagePlayer);

} // namespace Velmora::Game
