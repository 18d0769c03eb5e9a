#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <vector>

namespace Velmora::Common {

class QuestAsset;
class QuestRunner;
class QuestStepNode;

/// Tells the quest components of its object which quest runner they answer to.
class QuestContextBase : public MonoBehaviour {
public:
    virtual QuestRunner& GetQuestRunner() = 0;

private:
    VELMORA_DESCRIBED;
};

/// Switches something while a quest or a step is in a given state, and again whenever that changes. It needs a
/// QuestContextBase on its own object. With `invert` it switches the other way.
class QuestToggleBase : public MonoBehaviour {
public:
    enum class Mode { QuestActive = 0, QuestComplete = 1, QuestStepActive = 2, QuestStepComplete = 3, QuestStepRange = 4 };

    bool invert = false;
    /// Follows the quest from its wake on, rather than from its start.
    bool triggerOnAwake = false;
    Mode mode = Mode::QuestActive;
    /// For QuestActive and QuestComplete.
    const QuestAsset* targetQuest = nullptr;
    /// For QuestStepRange: on from the moment `start` is active until `end` is complete.
    const QuestStepNode* start = nullptr;
    const QuestStepNode* end = nullptr;
    /// For QuestStepActive and QuestStepComplete.
    const QuestStepNode* step = nullptr;

    /// The state being followed, without invert. Throws OutOfRangeError for a mode out of range.
    bool Check() const;
    void Refresh();

protected:
    virtual void BeforeInitialize() {}
    virtual void OnToggled(bool value) = 0;

private:
    VELMORA_DESCRIBED;

    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    void Initialize();
    const QuestAsset& TrackedQuest() const;
    void OnChange(bool previous, bool current);

    QuestRunner* questRunner_ = nullptr;
    Basics::TrackedVariable<bool> changeChecker_;
};
VELMORA_ENUM(QuestToggleBase::Mode, QuestActive, QuestComplete, QuestStepActive, QuestStepComplete, QuestStepRange);

/// Moves its targets to a place while the quest state holds, and back to where they started when it does not.
class AlterPositionByQuest : public QuestToggleBase {
public:
    enum class Target { Self = 0, Custom = 1 };

    Target targetMode = Target::Self;
    std::vector<Ref<SceneObject>> targets;
    Ref<SceneObject> targetPositionRef;

private:
    VELMORA_DESCRIBED;

    void BeforeInitialize() override;
    void OnToggled(bool value) override;
    std::vector<Ref<SceneObject>> Targets();

    OrderedMap<SceneObject*, Vec3> basePositions_;
};
VELMORA_ENUM(AlterPositionByQuest::Target, Self, Custom);

/// Shows its targets while the quest state holds: its own object, its direct children (inactive ones too) or a list.
class ToggleObjectsByQuest : public QuestToggleBase {
public:
    enum class Target { Self = 0, Children = 1, Custom = 2 };

    Target toggleTarget = Target::Self;
    std::vector<Ref<SceneObject>> targets;

private:
    VELMORA_DESCRIBED;

    void OnToggled(bool value) override;
};
VELMORA_ENUM(ToggleObjectsByQuest::Target, Self, Children, Custom);

/// Starts its quest when it fires (by its trigger source, or at start with fireOnStart).
class QuestTriggerBase : public RilletTools::MonoTrigger {
public:
    const QuestAsset* quest = nullptr;

    virtual QuestRunner& GetQuestRunner() = 0;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
