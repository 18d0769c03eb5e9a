/*
 * Implements debug menu buttons that act on the running game. Pressing a button runs its node's
 * Fire, which reads the node's described fields and calls into the player, the encounter, the
 * quest runner or another game system. The helpers at the top find those systems afresh on each
 * press, so the nodes keep no references to scene objects. The one state kept between presses here
 * is the resolution index, which all ChangeResolutionNode instances share.
 */
#include "VelmoraGame/Debug/DebugActionNodes.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/Quests/Achievements.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/Selectable.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Debug/DebugMenu.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <numbers>

namespace Velmora::Game {

namespace {

// Throws instead of returning null, so the Fire methods can chain calls on the result.
// EncounterEnemies looks the player up itself because there a missing player just means an empty
// list.
PlayerCharacter& ScenePlayer() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player)
        throw MissingObjectError("The scene has no player character");
    return *player;
}

/// The current enemies of the player's encounter, as they stand now; none outside an encounter.
std::vector<Ref<Enemy>> EncounterEnemies() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<Encounter> encounter = player ? player->ActiveEncounter() : Ref<Encounter>();
    return encounter ? encounter->CurrentEnemies() : std::vector<Ref<Enemy>>();
}

Common::QuestRunner& Quests() {
    return VelmoraGameStateManager::Instance()->Quests();
}

struct ResolutionIndex {
    int value = 0;
};
EngineLocal<ResolutionIndex> resolutionIndex;

// Stepping past either end lands on the opposite end. With two resolutions, 0 - 1 = -1 becomes 1,
// and 1 + 1 = 2 becomes 0. This is not a modulo: any overshoot goes to the first or last entry,
// which suits steps of one.
constexpr int WrapResolutionIndex(int index) {
    const int count = static_cast<int>(ChangeResolutionNode::Resolutions.size());
    if (index < 0)
        return count - 1;
    return index >= count ? 0 : index;
}

} // namespace

void AddCurrencyNode::Fire() {
    VelmoraGameStateManager::Instance()->Economy().walletTable()[*currency].Gain(amount);
}

void ApplyPlayerOverridePresetActionNode::Fire() {
    PlayerController& controller = ScenePlayer().Impl();
    // With toggle set, pressing again while this same preset is on passes null. If a different
    // preset is on, or toggle is off, this one is applied.
    const bool takeOff = toggle && controller.OverridePreset() == preset;
    controller.ApplyOverridePreset(takeOff ? nullptr : preset);
}

void BasicDebugActionsNode::Fire() {
    switch (action) {
    case ActionType::HealPlayer: {
        PlayerBody& body = *ScenePlayer().Body();
        // Healing fills both health and energy.
        body.health->SetToMax();
        body.energy->RecoverToMax();
        break;
    }
    case ActionType::IncreaseMaxHealth:
        VelmoraGameStateManager::Instance()->Upgrades().CollectHealthUp();
        break;
    case ActionType::StunEnemies:
        // The helper returns its own vector, so the loop is unaffected if the encounter's list
        // changes as enemies react. A handle in it can still be empty, hence the test for each
        // enemy.
        for (const Ref<Enemy>& enemy : EncounterEnemies())
            if (enemy)
                enemy->Impl().Stun();
        break;
    case ActionType::DefeatEnemies:
        // Enemies already defeated are skipped so that Defeat does not run on them a second time.
        for (const Ref<Enemy>& enemy : EncounterEnemies())
            if (enemy && !enemy->WasDefeated())
                enemy->Defeat();
        break;
    case ActionType::DamagePlayer:
        ScenePlayer().Body()->health->TakeDamage(1);
        break;
    }
}

void BumpFloatVariableNode::Fire() {
    variable->SetValue(variable->Value() + bump);
}

void ChangeResolutionNode::Fire() {
    // A reference to the shared index, so the assignment below is what the next press and
    // CurrentResolutionIndex see. From the initial 0, a delta of 1 selects entry 1, 1920 by 1080.
    int& index = resolutionIndex->value;
    index = WrapResolutionIndex(index + delta);
    Display::SetResolution(Resolutions[static_cast<std::size_t>(index)], true);
    // The text is read inside the callback, one second later (1000 / 1000), so the log reports
    // what the display says by then and not merely what was requested.
    RilletTools::Wait::ForSecondsThenDo(static_cast<float>(LogDelayMilliseconds) / 1000.0f,
                                        {this, [] { Log::Info("Resolution set to {}.", Display::ResolutionText()); }},
                                        {}, true);
}

int ChangeResolutionNode::CurrentResolutionIndex() {
    return resolutionIndex->value;
}

void ClearAchievementsActionNode::Fire() {
    Quests()._DebugClearAchievements();
}

void GiveItemNode::Fire() {
    // The item itself decides which inventory receives it, so item must be set.
    VelmoraUtils::GetInventory(*item).Add(*item, amount);
}

void PlayerChangeFloorNode::Fire() {
    PlayerCharacter& player = ScenePlayer();
    // The change is relative: a player on floor 1 with a delta of -1 is sent to floor 0.
    player.SetFloor(player.Floor() + delta);
}

void QuestSkipNode::Fire() {
    Common::QuestRunner& runner = Quests();
    for (const Entry& entry : entries) {
        // Completion is tested first, so a finished quest is not triggered again even if it no
        // longer counts as active.
        if (runner.IsQuestComplete(*entry.questAsset))
            continue;
        // The quest has to be started before its steps can be skipped. One already under way is
        // not restarted and moves on from where it stands.
        if (!runner.IsQuestActive(*entry.questAsset))
            runner.OnQuestTriggered(*entry.questAsset);
        runner.SkipQuestToStepIndex(*entry.questAsset, entry.step);
    }
}

void SkipToSceneActionNode::Fire() {
    // The menus are closed before the fade begins, and every popup found is closed, not just the
    // one holding this button.
    for (const Ref<DebugMenuPopup>& popup : Scenes::FindAll<DebugMenuPopup>())
        popup->Close();
    // The callback carries its own copy of the scene name, so the destination is fixed at the
    // press and does not depend on the field when the fade ends.
    VelmoraUtils::DoDefaultFadeoutTransition(
        {this, [target = scene] { Common::MonoSceneManager::Instance()->SkipToScene(target); }});
}

void SpawnItemActionNode::Fire() {
    constexpr int Degrees = 360;
    const Ref<SceneObject> pivot = ScenePlayer().Body()->GetPivot(PivotId);
    // Degrees become radians for cos and sin. At 90 degrees with a radius of 2, the offset is
    // about (0, 2), so the copy appears 2 units from the pivot along y. The depth and rotation are
    // the pivot's own.
    const float angle = static_cast<float>(Random::Range(0, Degrees)) * std::numbers::pi_v<float> / 180.0f;
    const Vec3 origin = pivot->Position();
    const Vec3 position(origin.x + radius * std::cos(angle), origin.y + radius * std::sin(angle), origin.z);
    Instantiate(toSpawn, {.position = position, .rotation = pivot->Rotation()});
}

void UnlockAchievementActionNode::Fire() {
    for (const Common::AchievementNode* node : nodes)
        Quests().UnlockAchievement(*node);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;
using Common::ActionButtonActionNodeBase;

VELMORA_TYPE(AddCurrencyNode, ActionButtonActionNodeBase) {
    type.Field("currency", &AddCurrencyNode::currency);
    type.Field("amount", &AddCurrencyNode::amount);
}

VELMORA_TYPE(ApplyPlayerOverridePresetActionNode, ActionButtonActionNodeBase) {
    type.Field("toggle", &ApplyPlayerOverridePresetActionNode::toggle);
    type.Field("preset", &ApplyPlayerOverridePresetActionNode::preset);
}

VELMORA_TYPE(BasicDebugActionsNode, ActionButtonActionNodeBase) {
    type.Field("action", &BasicDebugActionsNode::action);
}

VELMORA_TYPE(BumpFloatVariableNode, ActionButtonActionNodeBase) {
    type.Field("variable", &BumpFloatVariableNode::variable);
    type.Field("bump", &BumpFloatVariableNode::bump);
}

VELMORA_TYPE(ChangeResolutionNode, ActionButtonActionNodeBase) {
    type.Field("delta", &ChangeResolutionNode::delta);
}

VELMORA_TYPE(ClearAchievementsActionNode, ActionButtonActionNodeBase) {}

VELMORA_TYPE(GiveItemNode, ActionButtonActionNodeBase) {
    type.Field("item", &GiveItemNode::item);
    type.Field("amount", &GiveItemNode::amount);
}

VELMORA_TYPE(PlayerChangeFloorNode, ActionButtonActionNodeBase) {
    type.Field("delta", &PlayerChangeFloorNode::delta);
}

// Entry is a plain struct held by value in the entries list, so it is described without a base
// type and ahead of the node that uses it.
VELMORA_TYPE(QuestSkipNode::Entry) {
    type.Field("questAsset", &QuestSkipNode::Entry::questAsset);
    type.Field("step", &QuestSkipNode::Entry::step);
}

VELMORA_TYPE(QuestSkipNode, ActionButtonActionNodeBase) {
    type.Field("entries", &QuestSkipNode::entries);
}

VELMORA_TYPE(SkipToSceneActionNode, ActionButtonActionNodeBase) {
    type.Field("scene", &SkipToSceneActionNode::scene);
    // Fire goes by the scene name alone; changing this index does not change the destination.
    type.Field("sceneIndex", &SkipToSceneActionNode::sceneIndex);
}

VELMORA_TYPE(SpawnItemActionNode, ActionButtonActionNodeBase) {
    type.Field("toSpawn", &SpawnItemActionNode::toSpawn);
    type.Field("radius", &SpawnItemActionNode::radius);
}

VELMORA_TYPE(UnlockAchievementActionNode, ActionButtonActionNodeBase) {
    type.Field("nodes", &UnlockAchievementActionNode::nodes);
}

} // namespace Velmora
