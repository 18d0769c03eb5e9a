#pragma once

#include "Common/Quests/QuestInstance.h"

#include <memory>

namespace Velmora::Common {

class QuestStepBehaviourInstance;

/// A behaviour of a quest step, linked to the step's "behaviours" port. The node is shared by every run of the step;
/// what one run needs lives in the instance that `GenerateInstance` makes for it.
class QuestStepBehaviourNode : public GraphNode {
public:
    InputPort step{std::string(QuestConnections::Behaviour)};

    virtual std::shared_ptr<QuestStepBehaviourInstance> GenerateInstance(QuestStepInstance& step) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// One run of a behaviour within one run of its step. It listens for something while its step is active and then
/// reports the step's finish condition, or it does something for as long as the step lasts.
///
/// The step begins and completes it through `Begin` and `Complete`, which keep the pairs sound: a behaviour begins at
/// most once, and only one that began is ever completed.
class QuestStepBehaviourInstance : public SharedObject {
public:
    void Begin();
    void Complete();
    bool HasBegun() const { return begun_; }
    /// Only the delay behaviour drives it, for the behaviour that it delays.
    virtual void Update() {}

protected:
    /// Once the instance knows its node and its step, before anything begins.
    virtual void OnCreated() {}
    virtual void OnStepBegin() = 0;
    virtual void OnStepComplete() = 0;

    /// The step, while it exists.
    std::shared_ptr<QuestStepInstance> Step() const { return step_.lock(); }
    /// Tells the step that it may finish; a step that is no longer active ignores it.
    void ReportFinishCondition() const;

private:
    template <class, class>
    friend class QuestStepBehaviourNodeOf;

    std::weak_ptr<QuestStepInstance> step_;
    bool begun_ = false;
    bool completed_ = false;
};

/// The base of a behaviour instance made by node type N.
template <class N>
class QuestStepBehaviourInstanceOf : public QuestStepBehaviourInstance {
public:
    const N& Node() const { return *node_; }

private:
    template <class, class>
    friend class QuestStepBehaviourNodeOf;

    const N* node_ = nullptr;
};

/// The base of a behaviour node N whose instances are of type I (a QuestStepBehaviourInstanceOf<N>).
template <class N, class I>
class QuestStepBehaviourNodeOf : public QuestStepBehaviourNode {
public:
    std::shared_ptr<QuestStepBehaviourInstance> GenerateInstance(QuestStepInstance& step) const override;
};

template <class N, class I>
std::shared_ptr<QuestStepBehaviourInstance> QuestStepBehaviourNodeOf<N, I>::GenerateInstance(QuestStepInstance& step) const {
    auto instance = std::make_shared<I>();
    instance->node_ = static_cast<const N*>(this);
    instance->step_ = step.SharedAs<QuestStepInstance>();
    std::shared_ptr<QuestStepBehaviourInstance> created = std::move(instance);
    created->OnCreated();
    return created;
}

} // namespace Velmora::Common
