/*
 * Shows health as a row of pips driven by events. LinkToPlayerHealth hands the player's Health to
 * the bar, which subscribes to it and builds one pip per point. A change of health refills the
 * existing pips, while a change of the maximum replaces them all. Each pip remembers whether it is
 * filled and raises an event for its look, animated or instant.
 */
#include "VelmoraGame/UI/Hud/HealthPips.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void HealthBarElement::SetDented(bool dented) {
    if (dented && frame)
        frame->SetSprite(dentedSprite);
}

void HealthBarElement::SetFilled(bool value, bool instant) {
    // An unchanged state raises nothing, so an update animates only the pips that really change. A
    // pip starts as its `isFilled` says, true by default, so after a rebuild the empty ones are
    // those that raise an event.
    if (value == isFilled)
        return;
    isFilled = value;
    if (value)
        (instant ? FilledInstantEvent : FilledEvent).Invoke();
    else
        (instant ? EmptiedInstantEvent : EmptiedEvent).Invoke();
}

void HealthBarElement::OnEnable() {
    (isFilled ? FilledInstantEvent : EmptiedInstantEvent).Invoke();
}

void DiscreteHealthBar::OnInit() {
    if (!Target())
        return;
    Target()->Changed.Subscribe(this, &DiscreteHealthBar::OnChanged);
    Target()->MaxChanged.Subscribe(this, &DiscreteHealthBar::OnMaxChanged);
    Rebuild();
}

// Without a target OnInit subscribed to nothing, so there is nothing to undo.
void DiscreteHealthBar::OnDestroy() {
    if (!Target())
        return;
    Target()->Changed.Unsubscribe(this, &DiscreteHealthBar::OnChanged);
    Target()->MaxChanged.Unsubscribe(this, &DiscreteHealthBar::OnMaxChanged);
}

void DiscreteHealthBar::Build() {
    items_.clear();
    const int count = Target()->Max();
    items_.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Ref<HealthBarElement> pip = Instantiate(itemTemplate, {.parent = Ref<SceneObject>(&GetObject())});
        // Indices count from 0, so a maximum of 7 dents the pips at 3 and 6. The first is ruled
        // out by hand because 0 % 3 is also 0.
        pip->SetDented(i != 0 && i % DentEvery == 0);
        items_.push_back(pip);
    }
}

void DiscreteHealthBar::Rebuild() {
    // The old pips are destroyed here because Build only clears the list of references. The fresh
    // row is then set instantly, so a new maximum does not animate every empty pip.
    for (const Ref<HealthBarElement>& pip : items_)
        if (pip)
            pip->GetObject().Destroy();
    Build();
    UpdateTo(Target()->Current(), true);
}

void DiscreteHealthBar::UpdateTo(int current, bool instant) {
    // On an inactive bar the instant events are used even for an ordinary change. With a current
    // value of 2 out of 5, the pips at 0 and 1 are filled and the other three emptied.
    const bool atOnce = instant || !GetObject().IsActive();
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i])
            items_[i]->SetFilled(i < current, atOnce);
}

void DiscreteHealthBar::OnChanged(Ref<Health> health, int) {
    UpdateTo(health->Current(), false);
}

void DiscreteHealthBar::OnMaxChanged(Ref<Health>) {
    Rebuild();
}

// A missing player or bar leaves the bar unbound.
void LinkToPlayerHealth::Start() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<DiscreteHealthBar> bar = GetComponent<DiscreteHealthBar>();
    if (player && bar)
        bar->Init(player->GetComponent<Health>());
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DiscreteHealthBar;
using Game::HealthBarElement;
using Game::LinkToPlayerHealth;

VELMORA_TYPE(HealthBarElement, MonoBehaviour) {
    type.Field("isFilled", &HealthBarElement::isFilled);
    type.Field("FilledEvent", &HealthBarElement::FilledEvent);
    type.Field("FilledInstantEvent", &HealthBarElement::FilledInstantEvent);
    type.Field("EmptiedEvent", &HealthBarElement::EmptiedEvent);
    type.Field("EmptiedInstantEvent", &HealthBarElement::EmptiedInstantEvent);
    type.Field("frame", &HealthBarElement::frame);
    type.Field("dentedSprite", &HealthBarElement::dentedSprite);
}

VELMORA_TYPE(DiscreteHealthBar, MonoBehaviour) {
    // The base named here is MonoBehaviour, not ScriptFor, so the fields of ScriptFor are added by
    // this call.
    Common::ScriptFor<Game::Health>::DescribeFields(type);
    type.Field("itemTemplate", &DiscreteHealthBar::itemTemplate);
}

VELMORA_TYPE(LinkToPlayerHealth, MonoBehaviour) {}
} // namespace Velmora
