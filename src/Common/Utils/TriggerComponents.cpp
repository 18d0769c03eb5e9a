/*
 * Responds to triggers, component events and direct calls by changing a target, logging, raising
 * events or spawning. Most of this happens within the call; the delayed trigger and the timed
 * toggler also leave work for later frames. In the toggler, the keep-active flag and one countdown
 * timer are shared by all running countdowns, and after start the targets are switched by asking
 * those two again, so an older countdown cannot cut a newer one short.
 */
#include "Common/Utils/TriggerComponents.h"

#include "Common/Geometry/MathExtensions.h"
#include "Common/Utils/TransformFollowers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

void AnimatorSetBoolTrigger::OnTriggered() {
    if (target)
        target->SetBool(id, value);
}

void ColorTrigger::OnTriggered() {
    if (target)
        target->color = color;
}

void FireLogTrigger::OnTriggered() {
    // `msg` is parsed as a format string at run time, so its braces must be valid and may refer
    // only to argument 0. The result goes through a separate "{}" so that braces in an object's
    // name are not parsed again.
    Log::Info("{}", fmt::format(fmt::runtime(msg), GetObject().Name()));
}

void DelayedTrigger::Start() {
    if (fireAtStart)
        Fire();
}

void DelayedTrigger::Fire() {
    switch (delayMode) {
    case DelayMode::Seconds:
        // Only exactly 0 raises the event inside this call, so with `fireAtStart` its listeners
        // run during Start.
        if (delaySeconds == 0)
            Raise();
        else
            RilletTools::Wait::ForSecondsThenDo(delaySeconds, {this, &DelayedTrigger::Raise});
        return;
    case DelayMode::OneFrame:
        RilletTools::Wait::OneFrameThenDo({this, &DelayedTrigger::Raise});
        return;
    }
    // Both modes return above, so only a number outside the enum gets here.
    throw NotImplementedError("{}: no such delay mode {}", GetObject().Path(), static_cast<int>(delayMode));
}

void OnEnableTrigger::OnEnable() {
    // Logged before the event, so this line precedes whatever the listeners log.
    if (triggerConsoleLog)
        Log::Info("{}: OnEnableTrigger", Name());
    result.Invoke();
}

void OnEnableTrigger::OnDisable() {
    if (triggerConsoleLog)
        Log::Info("{}: OnDisableTrigger", Name());
    onDisable.Invoke();
}

namespace {

/// The world scale; z, which the world pose does not keep, is the product along the parents.
Vec3 WorldScale(const SceneObject& object) {
    float z = 1;
    // Includes the object's own scale and keeps signs: a local z of 2 under a parent with -1 gives
    // -2.
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        z *= at->LocalScale().z;
    return {object.Scale(), z};
}

} // namespace

Ref<SceneObject> SpawnTrigger::Fire() {
    const Ref<SceneObject> copy =
        Instantiate(templateObject, {.parent = parent, .position = Position(), .rotation = GetObject().Rotation()});
    // Only the spawner's signs count, not its size: a copy scaled (2, 2, 1) from a spawner scaled
    // (-3, 1, 1) becomes (-2, 2, 1).
    if (inerhitFlip)
        copy->SetLocalScale(copy->LocalScale() * MathExtensions::Signs(WorldScale(GetObject())));
    if (followTarget) {
        // Once the follower runs, it replaces the spawn position with the target's position plus
        // `offset`.
        const Ref<FollowTransform> follower = copy->AddComponent<FollowTransform>();
        follower->target = followTarget;
        follower->offset = offset;
    }
    return copy;
}

void TimedToggler::Start() {
    // Switches the toggles off whatever state the scene left them in.
    SetTargets(false);
}

void TimedToggler::Ping() {
    // Earlier countdowns keep running. With a duration of 1 and pings at 0 and 0.6 seconds, the
    // first finds the restarted timer still running after 1.0 and leaves the toggles on; the
    // second turns them off after 1.6.
    StartRoutine(Countdown(duration));
}

void TimedToggler::SetKeepActive(bool value) {
    // Stored first because both branches lead to RefreshTargets, which reads it. Ending
    // keep-active does not switch off at once but starts one more full countdown.
    _keepActive = value;
    if (value)
        RefreshTargets();
    else
        StartRoutine(Countdown(duration));
}

Routine TimedToggler::Countdown(float seconds) {
    // Started before the refresh, which would otherwise not see a running countdown and could
    // leave the toggles off.
    _pingTimer.StartCountdown(seconds);
    RefreshTargets();
    co_await Velmora::Seconds(seconds);
    co_await NextFrame();
    // Asks again instead of switching off outright, since a later ping or keep-active may still
    // hold the toggles on.
    RefreshTargets();
}

void TimedToggler::RefreshTargets() {
    SetTargets(_keepActive || !_pingTimer.CoutdownOver());
}

void TimedToggler::SetTargets(bool on) {
    for (const Ref<RilletTools::MonoToggle>& target : targets)
        if (target)
            target->SetState(on);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(AnimatorSetBoolTrigger, RilletTools::MonoTrigger) {
    type.Field("target", &AnimatorSetBoolTrigger::target);
    type.Field("id", &AnimatorSetBoolTrigger::id);
    type.Field("value", &AnimatorSetBoolTrigger::value);
}

VELMORA_TYPE(ColorTrigger, RilletTools::MonoTrigger) {
    type.Field("target", &ColorTrigger::target);
    type.Field("color", &ColorTrigger::color);
}

VELMORA_TYPE(FireLogTrigger, RilletTools::MonoTrigger) {
    type.Field("msg", &FireLogTrigger::msg);
}

VELMORA_TYPE(DelayedTrigger, MonoBehaviour) {
    type.Field("fireAtStart", &DelayedTrigger::fireAtStart);
    type.Field("delayMode", &DelayedTrigger::delayMode);
    type.Field("delaySeconds", &DelayedTrigger::delaySeconds);
    type.Field("TriggerEvent", &DelayedTrigger::TriggerEvent);
    type.Method("Fire", &DelayedTrigger::Fire);
}

VELMORA_TYPE(OnUpdateTrigger, MonoBehaviour) {
    type.Field("update", &OnUpdateTrigger::update);
    type.Field("lateUpdate", &OnUpdateTrigger::lateUpdate);
}

VELMORA_TYPE(OnEnableTrigger, MonoBehaviour) {
    type.Field("triggerConsoleLog", &OnEnableTrigger::triggerConsoleLog);
    type.Field("result", &OnEnableTrigger::result);
    type.Field("onDisable", &OnEnableTrigger::onDisable);
}

VELMORA_TYPE(SpawnTrigger, MonoBehaviour) {
    // Registered as "template", which is a C++ keyword and so cannot be the member's name.
    type.Field("template", &SpawnTrigger::templateObject);
    type.Field("inerhitFlip", &SpawnTrigger::inerhitFlip);
    type.Field("parent", &SpawnTrigger::parent);
    type.Field("followTarget", &SpawnTrigger::followTarget);
    type.Field("offset", &SpawnTrigger::offset);
    type.Method("Fire", &SpawnTrigger::Fire);
}

VELMORA_TYPE(TimedToggler, MonoBehaviour) {
    type.Field("duration", &TimedToggler::duration);
    type.Field("targets", &TimedToggler::targets);
    type.Field("_keepActive", &TimedToggler::_keepActive);
    type.Method("Ping", &TimedToggler::Ping);
    type.Method("SetKeepActive", &TimedToggler::SetKeepActive);
}

} // namespace Velmora
