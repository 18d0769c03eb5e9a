/*
 * Relays four events of the bound Health to this component's own events of the same names.
 * Initialising and enabling start the relay, and disabling stops it. Every subscription is keyed
 * by this component, so stopping removes them together without touching other listeners on the
 * same Health.
 */
#include "VelmoraGame/Combat/HealthTriggers.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

void HealthTriggers::OnInit() {
    initialized_ = true;
    StartForwarding();
}

// An enable that comes before OnInit subscribes nothing, because OnInit starts the relay itself.
// Later enables restore what OnDisable removed.
void HealthTriggers::OnEnable() {
    if (initialized_)
        StartForwarding();
}

void HealthTriggers::OnDisable() {
    StopForwarding();
}

void HealthTriggers::StartForwarding() {
    if (!Target())
        return;
    // One set of listeners at most, however often binding and enabling come.
    StopForwarding();
    Target()->OnDead.Subscribe(this, [this] { OnDead.Invoke(); });
    Target()->OnTookDamage.Subscribe(this, [this] { OnTookDamage.Invoke(); });
    Target()->OnHealed.Subscribe(this, [this] { OnHealed.Invoke(); });
    Target()->OnTookDamageNonlethal.Subscribe(this, [this] { OnTookDamageNonlethal.Invoke(); });
}

void HealthTriggers::StopForwarding() {
    if (!Target())
        return;
    Target()->OnDead.UnsubscribeAll(this);
    Target()->OnTookDamage.UnsubscribeAll(this);
    Target()->OnHealed.UnsubscribeAll(this);
    Target()->OnTookDamageNonlethal.UnsubscribeAll(this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HealthTriggers;

VELMORA_TYPE(HealthTriggers, MonoBehaviour) {
    Common::ScriptFor<Game::Health>::DescribeFields(type);
    type.Field("OnDead", &HealthTriggers::OnDead);
    type.Field("OnHealed", &HealthTriggers::OnHealed);
    type.Field("OnTookDamage", &HealthTriggers::OnTookDamage);
    type.Field("OnTookDamageNonlethal", &HealthTriggers::OnTookDamageNonlethal);
}
} // namespace Velmora
