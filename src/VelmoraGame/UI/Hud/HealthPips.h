#pragma once

#include "Common/Utils/ScriptFor.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace Velmora {
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

class Health;

/// One health pip. The animated pair of events plays a change; the instant pair sets the look at once, and the
/// instant one of its state is raised again each time the pip is enabled, so a re-shown HUD replays nothing.
class HealthBarElement final : public MonoBehaviour {
public:
    bool isFilled = true;
    Event<> FilledEvent, FilledInstantEvent, EmptiedEvent, EmptiedInstantEvent;
    Ref<UiImage> frame;
    Sprite* dentedSprite = nullptr;

    /// True marks the pip as dented; false leaves the authored frame.
    void SetDented(bool dented);
    void SetFilled(bool value, bool instant);

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
};

/// The player's health as a row of pips, one per point of the maximum, rebuilt when the maximum changes.
class DiscreteHealthBar final : public Common::ScriptFor<Health> {
public:
    HealthBarElement* itemTemplate = nullptr;

    const std::vector<Ref<HealthBarElement>>& Items() const { return items_; }
    void UpdateTo(int current, bool instant);

private:
    VELMORA_DESCRIBED;

    /// Every third pip after the first is dented, so the row reads in threes.
    static constexpr int DentEvery = 3;

    void OnInit() override;
    void OnDestroy() override;
    void Build();
    void Rebuild();
    void OnChanged(Ref<Health> health, int change);
    void OnMaxChanged(Ref<Health> health);

    std::vector<Ref<HealthBarElement>> items_;
};

/// Binds the health bar on its own object to the player's health when it starts.
class LinkToPlayerHealth final : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void Start() override;
};

} // namespace Velmora::Game
