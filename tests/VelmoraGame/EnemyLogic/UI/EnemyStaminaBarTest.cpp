/*
 * Checks that the bar above an enemy follows its stamina, health points and hits. The enemy and
 * its bar are real, and stamina changes go through the endurance meter, but many hits and counters
 * are made-up reports sent straight through the enemy's events. The bar's own events are counted
 * by name. Most changes to the meter show after the next step, so the tests step a frame before
 * they read the fills.
 */
#include "VelmoraGame/EnemyLogic/UI/EnemyStaminaBar.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyBarPreset.h"

namespace Velmora::Game {
namespace {

/// An enemy of two stances (health 2 and 1) with its bar below it.
class EnemyStaminaBarTest : public EnemyCoreTest {
protected:
    // Spawns the enemy first, since the bar is created as a child of its object. With `held` the
    // enemy isn't settled and has no current stance yet. The last step gives the new bar one frame
    // before a test reads it.
    void SpawnWithBar(bool held = false) {
        AddAsset<EnemyBarPreset>("test/bar-preset", R"({"type": "EnemyBarPreset"})");
        SpawnEnemy({.stances = {R"("Health": 2, "enduranceStamina": 21.5, "staminaBarPreset": "test/bar-preset")",
                                R"("Health": 1, "enduranceStamina": 36, "staminaBarPreset": "test/bar-preset")"},
                    .settle = !held,
                    .held = held});
        bar = Spawn<EnemyStaminaBar>(R"({"name": "Bar", "components": {"RectTransform": {},
            "EnemyStaminaBar": {"regularBar": "Fill", "depletionBar": "Trail", "healthIndicators": ["Points"],
                "scalingBars": ["."]}},
            "children": [{"name": "Fill", "components": {"RectTransform": {}, "UiImage": {"type": "Filled"}}},
                         {"name": "Trail", "components": {"RectTransform": {}, "UiImage": {"type": "Filled"}}},
                         {"name": "Points", "components": {"RectTransform": {},
                             "DiscreteBar": {"elementTemplate": "ui/kit/segment",
                                 "filledSprite": "sprites/ui/kit#pip-filled", "emptySprite": "sprites/ui/kit#pip-empty"}}}]})",
                                     enemy->GetObject());
        for (const char* name : {"StunHitRegularEvent", "StunHitCriticalEvent", "HitRegularEvent", "HitStrongEvent",
                                 "HitCriticalEvent", "CounterRegularEvent", "CounterFromStunEvent", "DefeatedEvent"})
            events[name] = 0;
        Count(bar->StunHitRegularEvent, "StunHitRegularEvent");
        Count(bar->StunHitCriticalEvent, "StunHitCriticalEvent");
        Count(bar->HitRegularEvent, "HitRegularEvent");
        Count(bar->HitStrongEvent, "HitStrongEvent");
        Count(bar->HitCriticalEvent, "HitCriticalEvent");
        Count(bar->CounterRegularEvent, "CounterRegularEvent");
        Count(bar->CounterFromStunEvent, "CounterFromStunEvent");
        Count(bar->DefeatedEvent, "DefeatedEvent");
        Step();
    }
    void Count(Event<>& event, const char* name) {
        event.Subscribe(owner, [this, name] { ++events[name]; });
    }
    UiImage& Image(const char* name) const { return *bar->GetObject().Find(name)->GetComponent<UiImage>(); }
    Common::DiscreteBar& Points() const {
        return *bar->GetObject().Find("Points")->GetComponent<Common::DiscreteBar>();
    }
    // A point counts as filled when its object is active and it shows the filled sprite, so hidden
    // segments and empty ones are both left out.
    int FilledPoints() const {
        int filled = 0;
        for (const Ref<UiImage>& point : Points().Elements())
            filled += point->GetObject().ActiveSelf() && point->sprite == Points().filledSprite ? 1 : 0;
        return filled;
    }
    // Sends the report alone: no stamina is lost and no stun begins, so what follows is the bar's
    // answer to the report.
    void Hit(bool critical, bool strong, bool stun) {
        auto report = std::make_shared<EnemyEnduranceHitEventContext>();
        report->isCritical = critical;
        report->isStrongHit = strong;
        report->isStunHit = stun;
        Impl().TookEnduranceHit.Invoke(report);
    }
    // As with a hit, the enemy's health and state stay as they are; the flags decide what the bar
    // is told.
    void Counter(bool fromStun, bool defeat) {
        auto report = std::make_shared<EnemyCounterHitEventContext>();
        report->isFromStun = fromStun;
        report->isDefeat = defeat;
        Impl().TookCounterHit.Invoke(report);
    }

    Ref<EnemyStaminaBar> bar;
    std::map<std::string, int> events;
};

TEST_F(EnemyStaminaBarTest, TheTrailingFillHoldsItsLevelAMomentThenShrinksToTheFill) {
    SpawnWithBar();
    // A quarter of 21.5 is taken, which leaves the fill at 0.75 while the trail still shows 1.
    Endurance().Deplete(21.5f / 4);
    Step();
    EXPECT_FLOAT_EQ(Image("Fill").fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(Image("Trail").fillAmount, 1);
    Advance(0.15);
    EXPECT_FLOAT_EQ(Image("Trail").fillAmount, 1) << "for 0.2 s";
    // About 0.3 s after the loss, 0.1 s past the hold, the trail has shrunk by 0.1 to 0.9. At 0.6
    // s it would be down to 0.6 if it didn't stop at the fill's 0.75.
    Advance(0.15);
    EXPECT_NEAR(Image("Trail").fillAmount, 0.9f, 0.02f) << "then one whole bar a second";
    Advance(0.3);
    EXPECT_NEAR(Image("Trail").fillAmount, Image("Fill").fillAmount, 1e-4f) << "and no further than the fill";
    Endurance().RecoverToMax();
    Step();
    EXPECT_FLOAT_EQ(Image("Trail").fillAmount, 1) << "a gain snaps it to the fill";
}

TEST_F(EnemyStaminaBarTest, TheBarIsSizedByTheStanceAndCountsThePointsOfAllRemainingStances) {
    SpawnWithBar();
    EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->sizeDelta.x, 150);
    // Both stances count from the start: 2 + 1 = 3.
    EXPECT_EQ(Points().Max(), 3);
    EXPECT_EQ(FilledPoints(), 3);
    State()->OnCounterHitComplete(false, {1, 0, 0});
    EXPECT_EQ(FilledPoints(), 2);
    EXPECT_EQ(events["CounterRegularEvent"], 1);
    // The first counter took the points from 3 to 2. This one uses up the first stance, so the
    // second with its stamina of 36 takes over, the bar widens from 150 to 200 and one point is
    // left.
    State()->OnCounterHitComplete(false, {1, 0, 0});
    EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->sizeDelta.x, 200) << "the second stance is tougher";
    EXPECT_EQ(FilledPoints(), 1);
}

TEST_F(EnemyStaminaBarTest, AnEnemyHeldBackBeforeItsFightShowsItsFirstStanceWhole) {
    SpawnWithBar(true);
    // With no current stance the bar can't read its size or points from one, yet it must show the
    // same 150 and 3 as for an enemy already in its fight.
    ASSERT_FALSE(Impl().CurrentStance());
    EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->sizeDelta.x, 150);
    EXPECT_EQ(Points().Max(), 3);
    EXPECT_EQ(FilledPoints(), 3);
    // Enabling the enemy gives it its first stance, and the bar must not jump when that happens.
    enemy->SetEnabled(true);
    Step();
    ASSERT_TRUE(Impl().CurrentStance());
    EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->sizeDelta.x, 150);
    EXPECT_EQ(FilledPoints(), 3);
}

TEST_F(EnemyStaminaBarTest, EachHitRaisesItsOwnEventAndAStunNoHitAnnouncedShowsOneFrameLater) {
    SpawnWithBar();
    // No report comes with this stun, so the bar has to notice it by itself. It waits a frame,
    // which leaves room for a report to arrive first.
    State()->ForceStun();
    Hit(false, true, false);
    EXPECT_EQ(events["HitStrongEvent"], 0) << "a hit on a stunned enemy shows nothing";
    EXPECT_EQ(events["StunHitRegularEvent"], 0);
    Step();
    EXPECT_EQ(events["StunHitRegularEvent"], 1) << "the forced stun, a frame later";
    // Ends the stun, so that the next one counts as new.
    Endurance().RecoverToMax();
    Step();
    // The report comes first and the stun after it. The count goes from 1 to 2 and not to 3, and
    // the two frames stepped give a wrongly delayed second event time to show up.
    Hit(false, false, true);
    State()->ForceStun();
    Step(2);
    EXPECT_EQ(events["StunHitRegularEvent"], 2) << "a stun that its hit announced shows once";
    Endurance().RecoverToMax();
    Step();
    struct Case {
        bool critical, strong, stun;
        const char* event;
    };
    // A critical hit outranks a strong one, as the third row shows, and a stun hit has its own
    // pair of events.
    for (const Case& c : {Case{false, false, false, "HitRegularEvent"}, Case{false, true, false, "HitStrongEvent"},
                          Case{true, true, false, "HitCriticalEvent"}, Case{true, false, true, "StunHitCriticalEvent"},
                          Case{false, false, true, "StunHitRegularEvent"}}) {
        // The counts carry over from the steps above, where the regular stun event already stands
        // at 2, so each row compares with its own starting value.
        const int before = events[c.event];
        Hit(c.critical, c.strong, c.stun);
        EXPECT_EQ(events[c.event], before + 1) << c.event;
    }
}

TEST_F(EnemyStaminaBarTest, TheDefeatFreezesTheBar) {
    SpawnWithBar();
    Counter(true, false);
    EXPECT_EQ(events["CounterFromStunEvent"], 1);
    // This report is both a regular counter and the defeat, so it raises two events: the defeat's
    // and the regular counter's.
    Counter(false, true);
    EXPECT_EQ(events["DefeatedEvent"], 1);
    EXPECT_TRUE(bar->Defeated());
    Hit(true, false, false);
    Counter(false, false);
    Endurance().Deplete(5);
    Step();
    EXPECT_EQ(events["HitCriticalEvent"], 0);
    // The 1 comes from the defeating counter itself; the later one adds nothing.
    EXPECT_EQ(events["CounterRegularEvent"], 1);
    // Losing 5 of 21.5 would bring the fill to about 0.77, so a full bar shows that it stopped
    // following the meter.
    EXPECT_FLOAT_EQ(Image("Fill").fillAmount, 1);
}

} // namespace
} // namespace Velmora::Game
