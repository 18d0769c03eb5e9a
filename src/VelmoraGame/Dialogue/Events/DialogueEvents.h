#pragma once

#include "Common/Dialogue/DialogueObject.h"
#include "Engine/Core/Curve.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"

#include <vector>

namespace Velmora {
class Sprite;
class SpriteRenderer;
class TimelinePlayer;
} // namespace Velmora

namespace Velmora::Common {
class DialogueCharacter;
class InventoryItemBase;
} // namespace Velmora::Common

namespace Velmora::Game {

class KeyItem;
class ProjectileBase;
class SpecialAttackItem;
class TeaItem;

// Cutscene steps that a script runs by id with `event_wait`: each calls back when its step is over.

/// Presents an item with the receive presentation, then gives it, then lets the script go on.
class GiveInDialogueTriggerBase : public Common::DialogueObject {
public:
    /// Shown in place of the item's own sprite.
    Sprite* spriteOverride = nullptr;

    void RunWithCallback(Callback<> callback) override;

protected:
    /// The item shown; none is a content mistake.
    virtual const Common::InventoryItemBase* PresentedItem() const = 0;
    virtual void Give() = 0;
    /// Right after the presentation starts.
    virtual void OnPresentationStarted() {}

private:
    VELMORA_DESCRIBED;
};

/// Gives `amount` of an item.
class GiveItemInDialogueTrigger : public GiveInDialogueTriggerBase {
public:
    const Common::InventoryItemBase* item = nullptr;
    int amount = 1;
    /// The object goes away as the presentation starts; the item is still given when it ends.
    bool deactivateOnTrigger = false;

private:
    VELMORA_DESCRIBED;
    const Common::InventoryItemBase* PresentedItem() const override { return item; }
    void Give() override;
    void OnPresentationStarted() override;
};

/// Gives a key, unless the player holds it already.
class GiveKeyInDialogueTrigger : public GiveInDialogueTriggerBase {
public:
    const KeyItem* key = nullptr;

private:
    VELMORA_DESCRIBED;
    const Common::InventoryItemBase* PresentedItem() const override;
    void Give() override;
};

/// Gives a special attack, unless the player holds it already.
class GiveSpecialInDialogueTrigger : public GiveInDialogueTriggerBase {
public:
    const SpecialAttackItem* item = nullptr;

private:
    VELMORA_DESCRIBED;
    const Common::InventoryItemBase* PresentedItem() const override;
    void Give() override;
};

/// Gives herbs of a tea.
class GiveTeaHerbsInDialogueTrigger : public GiveInDialogueTriggerBase {
public:
    const TeaItem* teaType = nullptr;
    int amount = 0;

private:
    VELMORA_DESCRIBED;
    const Common::InventoryItemBase* PresentedItem() const override;
    void Give() override;
};

/// Gives a new gourd slot and may fill the first slot with a tea.
class GiveTeaSlotInDialogueTrigger : public Common::DialogueObject {
public:
    bool giveSlot = true;
    bool fillSlot = false;
    int slotCapacity = 3;
    Sprite* gourdSprite = nullptr;
    /// The key of the shown name in "ItemInfo".
    std::string itemNameLocalizationId = "tea_empty_displayName";
    std::string itemName;
    const TeaItem* teaType = nullptr;
    int amount = 1;

    void RunWithCallback(Callback<> callback) override;

private:
    VELMORA_DESCRIBED;
};

/// Throws projectiles that are only for show, from a spawn point at a target and at extra targets.
class FakeProjectileThrowDialogueEvent : public Common::DialogueObject {
public:
    const ProjectileBase* projectileTemplate = nullptr;
    Ref<SceneObject> spawnPositionRef;
    Ref<SceneObject> targetPositionRef;
    std::vector<Ref<SceneObject>> extraTargets;
    float throwDelay = 0.25f;
    /// Waits until every projectile reached its range, or is gone.
    bool waitForProjectileTravelTime = true;
    float extraWaitTime = 0.5f;

    void RunWithCallback(Callback<> callback) override;
    /// Counters every projectile it threw that is still flying.
    void Disarm();
    const std::vector<Ref<ProjectileBase>>& Instances() const { return instances_; }

private:
    VELMORA_DESCRIBED;

    struct Throw {
        Ref<ProjectileBase> projectile;
        bool reachedRange = false;
    };

    Routine ThrowRoutine(Callback<> callback);
    void ThrowAt(Vec3 start, Vec3 target, std::vector<std::shared_ptr<Throw>>& throws);

    std::vector<Ref<ProjectileBase>> instances_;
};

/// A character dashes through to a spot at once, after an optional telegraph, with a strike animation.
class InstantDashAttackDialogueEvent : public Common::DialogueObject {
public:
    Ref<SceneObject> endPositionRef;
    bool waitForAnimation = false;
    std::string dialogueCharacter = "Bannai";
    bool prepEnabled = true;
    float totalPrepTime = 0.5f;
    float warpDelay = 0.25f;
    std::string prepAnimation;
    std::string hitAnimation;
    Ref<ProjectileIndicator> indicator;
    ProjectileIndicator::Parameters indicatorParams;
    Event<> startEvent;
    Event<> hitEvent;

    Vec3 EndPosition() const;
    void RunWithCallback(Callback<> callback) override;
    /// Shows the telegraph along the dash for `totalPrepTime` seconds.
    void ShowIndicator(Callback<> callback);

private:
    VELMORA_DESCRIBED;

    Ref<Common::DialogueCharacter> character_;
    Vec3 startPosition_{0};
};

/// Switches a row of objects on one after another along a curve, and calls back when the last is on.
class ObjectActivationSequenceDialogueEvent : public Common::DialogueObject {
public:
    /// Seconds per object.
    float intervalBase = 0.5f;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool hideObjectsOnAwake = true;
    std::vector<Ref<SceneObject>> objectSequence;

    /// A second run restarts the sequence and replaces the waiting callback.
    void RunWithCallback(Callback<> callback) override;
    bool IsRunning() const { return static_cast<bool>(callback_); }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Update() override;

    Callback<> callback_;
    RilletTools::Timer timer_;
};

/// Plays the timeline on its object and calls back when it stops.
class RunTimelineDialogueEvent : public Common::DialogueObject {
public:
    void RunWithCallback(Callback<> callback) override;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void OnStopped();

    Ref<TimelinePlayer> dir_;
    Callback<> callback_;
};

/// An item that drops in an arc, for show: from a dropper to a spot, popping up from nothing.
class FakeItemDropTrigger : public Common::DialogueObject {
public:
    static constexpr float DropSeconds = 0.5f;
    static constexpr float ArcSeconds = 0.25f;

    bool waitTillDropped = false;
    /// Gives the sprite.
    const Common::InventoryItemBase* item = nullptr;
    Ref<SpriteRenderer> sprite;
    bool deactivateSprite = true;
    /// A dialogue object id; the drop starts there when given.
    std::string dropper;
    Ref<SceneObject> dropPositionRef;
    float dropArcHeight = 1;

    void RunWithCallback(Callback<> callback) override;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
};

} // namespace Velmora::Game
