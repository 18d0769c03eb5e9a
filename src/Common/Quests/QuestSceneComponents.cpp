/*
 * Switches scene objects according to quest progress and starts quests from triggers. A toggle
 * sets itself up in Awake or Start: it takes the runner from the QuestContextBase on its object,
 * listens to one quest and applies the current state. A later refresh of that quest runs Check
 * again and stores the result in changeChecker_, whose change callback passes the value, after
 * invert, to the subclass's OnToggled.
 */
#include "Common/Quests/QuestSceneComponents.h"

#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

// Toggles --------------------------------------------------------------------------------------------------------

void QuestToggleBase::Awake() {
    // Start tests the opposite value, so the set-up runs in one of the two, not in both.
    if (triggerOnAwake)
        Initialize();
}

void QuestToggleBase::Start() {
    if (!triggerOnAwake)
        Initialize();
}

void QuestToggleBase::Initialize() {
    // Runs before the first OnToggled, so that AlterPositionByQuest records where its targets
    // stand before it moves them.
    BeforeInitialize();
    const Ref<QuestContextBase> context = GetComponent<QuestContextBase>();
    if (!context)
        throw MissingObjectError("{} needs a QuestContextBase on its object", TypeName());
    questRunner_ = &context->GetQuestRunner();
    questRunner_->RegisterRefreshListener(TrackedQuest(), {this, &QuestToggleBase::Refresh});
    changeChecker_ = Basics::TrackedVariable<bool>(Check(), {this, &QuestToggleBase::OnChange});
    // Applies the first state directly, without waiting for a change. With Check false and invert
    // true, false != true gives true, so the toggle is switched on.
    OnToggled(changeChecker_.Value() != invert);
}

void QuestToggleBase::OnDestroy() {
    // questRunner_ is still null when Initialize never ran or found no context. TrackedQuest is
    // worked out anew here, so mode and the quest or step fields must still lead to the quest used
    // at registration.
    if (questRunner_)
        questRunner_->DeregisterRefreshListener(TrackedQuest(), {this, &QuestToggleBase::Refresh});
}

const QuestAsset& QuestToggleBase::TrackedQuest() const {
    switch (mode) {
    case Mode::QuestActive:
    case Mode::QuestComplete:
        return *targetQuest;
    case Mode::QuestStepActive:
    case Mode::QuestStepComplete:
        return step->questAsset();
    case Mode::QuestStepRange:
        // Only the quest of start is listened to; progress of an end step in another quest would
        // not cause a refresh by itself.
        return start->questAsset();
    }
    throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
}

bool QuestToggleBase::Check() const {
    switch (mode) {
    case Mode::QuestActive:
        return questRunner_->IsQuestActive(*targetQuest);
    case Mode::QuestComplete:
        return questRunner_->IsQuestComplete(*targetQuest);
    case Mode::QuestStepActive:
        return questRunner_->IsQuestStepActive(*step);
    case Mode::QuestStepComplete:
        return questRunner_->IsQuestStepComplete(*step);
    case Mode::QuestStepRange:
        // An active end still counts as inside: with start at step 1 and end at step 3 of a quest,
        // the result is true at steps 1, 2 and 3 and false from step 4.
        return (questRunner_->IsQuestStepComplete(*start) || questRunner_->IsQuestStepActive(*start)) &&
               !questRunner_->IsQuestStepComplete(*end);
    }
    throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
}

void QuestToggleBase::Refresh() {
    changeChecker_ = Check();
}

void QuestToggleBase::OnChange(bool, bool current) {
    OnToggled(current != invert);
}

std::vector<Ref<SceneObject>> AlterPositionByQuest::Targets() {
    switch (targetMode) {
    case Target::Self:
        return {Ref<SceneObject>(GetObject())};
    case Target::Custom:
        return targets;
    }
    throw OutOfRangeError("targetMode {} is out of range", static_cast<int>(targetMode));
}

void AlterPositionByQuest::BeforeInitialize() {
    for (const Ref<SceneObject>& target : Targets())
        if (target)
            basePositions_[target.Get()] = target->Position();
}

void AlterPositionByQuest::OnToggled(bool value) {
    for (const Ref<SceneObject>& target : Targets()) {
        if (!target)
            continue;
        // A target without a recorded position, such as one added to the list after Initialize,
        // stays where it is when the state ends.
        if (value)
            target->SetPosition(targetPositionRef->Position());
        else if (const Vec3* base = basePositions_.Find(target.Get()))
            target->SetPosition(*base);
    }
}

void ToggleObjectsByQuest::OnToggled(bool value) {
    switch (toggleTarget) {
    case Target::Self:
        // The listener stays registered until OnDestroy, so a refresh can switch the object on
        // again after it was switched off here.
        GetObject().SetActive(value);
        return;
    case Target::Children:
        for (const Ref<SceneObject>& child : GetObject().Children())
            child->SetActive(value);
        return;
    case Target::Custom:
        for (const Ref<SceneObject>& target : targets)
            if (target)
                target->SetActive(value);
        return;
    }
    throw OutOfRangeError("toggleTarget {} is out of range", static_cast<int>(toggleTarget));
}

// Triggers -------------------------------------------------------------------------------------------------------

void QuestTriggerBase::OnTriggered() {
    GetQuestRunner().OnQuestTriggered(*quest);
}

} // namespace Velmora::Common

namespace Velmora {

using Common::AlterPositionByQuest;
using Common::QuestContextBase;
using Common::QuestToggleBase;
using Common::QuestTriggerBase;
using Common::ToggleObjectsByQuest;
using RilletTools::MonoTrigger;

VELMORA_TYPE(QuestContextBase, MonoBehaviour) {}

VELMORA_TYPE(QuestToggleBase, MonoBehaviour) {
    type.Field("invert", &QuestToggleBase::invert);
    type.Field("triggerOnAwake", &QuestToggleBase::triggerOnAwake);
    type.Field("mode", &QuestToggleBase::mode);
    type.Field("targetQuest", &QuestToggleBase::targetQuest);
    type.Field("start", &QuestToggleBase::start);
    type.Field("end", &QuestToggleBase::end);
    type.Field("step", &QuestToggleBase::step);
}

// basePositions_ is not described, because BeforeInitialize fills it at run time.
VELMORA_TYPE(AlterPositionByQuest, QuestToggleBase) {
    type.Field("targetMode", &AlterPositionByQuest::targetMode);
    type.Field("targets", &AlterPositionByQuest::targets);
    type.Field("targetPositionRef", &AlterPositionByQuest::targetPositionRef);
}

VELMORA_TYPE(ToggleObjectsByQuest, QuestToggleBase) {
    type.Field("toggleTarget", &ToggleObjectsByQuest::toggleTarget);
    type.Field("targets", &ToggleObjectsByQuest::targets);
}

VELMORA_TYPE(QuestTriggerBase, MonoTrigger) {
    type.Field("quest", &QuestTriggerBase::quest);
}

} // namespace Velmora
