#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"

#include <string>
#include <vector>

namespace Velmora::Game {

/// An attacker whose answers a test sets, and which records what reached it.
class ProbeCounterable : public MonoBehaviour, public ICounterableUnit, public IShover {
public:
    bool attacksDisabled = false;
    bool isProjectile = false;
    /// The next counter's answer.
    std::shared_ptr<CounterContext> answer;
    // Counts each counter that arrives, including those answered with a failed context.
    int countersTaken = 0;
    int hitsDealt = 0;

    bool IsProjectile() const override { return isProjectile; }
    SceneObject& Transform() const override { return GetObject(); }
    bool AttacksDisabled() const override { return attacksDisabled; }
    // A set answer is returned for each counter until a test replaces it, and isCriticalFrame then
    // has no effect. With no answer, a common context carries the flag on.
    std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit&, bool isCriticalFrame) override {
        ++countersTaken;
        return answer ? answer : CounterContext::Common(isCriticalFrame);
    }
    void OnHit(ICountererUnit&) override { ++hitsDealt; }
    // The result is not normalised: from x = 1 to x = 4 it is 3 long.
    Vec3 GetDirectionTo(Vec3 target) const override { return target - Position(); }
    EnemyImpl* FindEnemy() const override { return nullptr; }
};

/// A player stand-in whose posture a test sets, and which records what happened to it.
class ProbeCounterer : public MonoBehaviour, public ICountererUnit {
public:
    bool counter = false;
    bool block = false;
    bool criticalEnabled = false;
    bool invulnerable = false;
    std::vector<std::string> tags;
    // Mutable because the const query below counts its own calls, which lets a test prove that the
    // question was never asked.
    mutable int criticalAsked = 0;
    // Holds the outcomes in the order they arrived, as short words that tests compare exactly.
    std::vector<std::string> events;
    std::vector<std::shared_ptr<CounterContext>> counters;

    bool HasCounter() const override { return counter; }
    bool HasCounterTag(const std::string& tag) const override {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
    bool HasBlock() const override { return block; }
    bool IsCriticalEnabled() const override {
        ++criticalAsked;
        return criticalEnabled;
    }
    SceneObject& Transform() const override { return GetObject(); }
    bool IsInvulnerable() const override { return invulnerable; }
    // Has no facing; the next three answers are fixed at true, so none of them can be why a touch
    // is refused.
    Vec3 Direction() const override { return Vec3(0); }
    bool IsUnitAlive() const override { return true; }
    bool CanBeShoved() const override { return true; }
    bool IsUnitEnabled() const override { return true; }
    SceneObject& GetSceneObject() const override { return GetObject(); }
    void OnShovedBy(IShover&, const KnockbackPreset*) override { events.push_back("shoved"); }
    // Reads the critical flag at the moment of the call, so the result must not be null and later
    // changes to it do not alter the recorded word.
    void OnHitCounter(const std::shared_ptr<CounterContext>& result) override {
        counters.push_back(result);
        events.push_back(result->critical ? "counter critical" : "counter");
    }
    void OnBlocked(CounterableHitbox&, ICounterableUnit&) override { events.push_back("blocked"); }
    void OnHitBy(CounterableHitbox&, ICounterableUnit&, bool tookDamage) override {
        events.push_back(tookDamage ? "hit" : "hit without damage");
    }
};

/// Records the counters taken on the volume beside it.
class ProbeCounterAction : public MonoBehaviour, public ICounterAction {
public:
    std::vector<std::shared_ptr<CounterContext>> seen;
    void OnCounter(const std::shared_ptr<CounterContext>& counter) override { seen.push_back(counter); }
};

} // namespace Velmora::Game
