/*
 * Feeds two additive modifiers into the body's stagger armour stat and fires a body trigger when
 * the total rises above the current stance's own armour or stops exceeding it. OnStanceChange
 * swaps the stance's modifier at once, while OnStaggerEnd only starts a timer, whose bonus enters
 * the stat at the next Update. Two tracked flags turn the state read in each Update into calls on
 * change.
 */
#include "VelmoraGame/EnemyLogic/EnemyStaggerArmorCalculator.h"

#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

#include <cmath>

namespace Velmora::Game {
namespace {

constexpr float NoVariation = 0;
constexpr std::int32_t BonusPriority = 0;

} // namespace

// The owner's body and its stats holder must exist by now, since the bonus duration and the stat
// are taken from them here.
EnemyStaggerArmorCalculator::EnemyStaggerArmorCalculator(EnemyImpl& owner)
    : owner_(owner), revengeBonusTimer_(owner.Body().staggerArmorBonusDuration, NoVariation),
      revengeBonusRefresh_(false,
                           {&owner, [this](bool previous, bool active) { OnRevengeBonusChanged(previous, active); }}),
      staggerStat_(owner.Body().statsHolder->CreateStat(EnemyStatIds::StaggerArmor, 0)),
      isArmorIncreased_(
          false, {&owner, [this](bool previous, bool increased) { OnArmorIncreasedChanged(previous, increased); }}) {}

int EnemyStaggerArmorCalculator::StaggerArmor() const {
    return static_cast<int>(std::trunc(staggerStat_.Value()));
}

float EnemyStaggerArmorCalculator::IntendedStaggerArmor() const {
    return staggerStat_.Value();
}

void EnemyStaggerArmorCalculator::Update() {
    // This comes before the comparison below because a change of the flag adds or removes the
    // bonus. With stance armour 2 and a hit bonus of 3, the stat is then 5, and 5 > 2 counts as
    // increased.
    revengeBonusRefresh_ = revengeBonusTimer_.IsRunning();
    // Defeat forces the flag down and skips the comparison, so a bonus that is still running
    // cannot raise it again.
    if (owner_.WasDefeated()) {
        isArmorIncreased_ = false;
        return;
    }
    isArmorIncreased_ = staggerStat_.Value() > StanceArmor();
}

float EnemyStaggerArmorCalculator::StanceArmor() const {
    const std::shared_ptr<EnemyStanceInstance>& stance = owner_.CurrentStance();
    return stance ? stance->StaggerArmor() : 0.0f;
}

void EnemyStaggerArmorCalculator::OnStanceChange(const std::shared_ptr<EnemyStanceInstance>& previous,
                                                 const std::shared_ptr<EnemyStanceInstance>& current) {
    Common::StatsHolder& stats = *owner_.Body().statsHolder;
    // The stance instance's address is the modifier's key, so removal needs the same instance that
    // was added.
    if (previous)
        stats.RemoveModifier(EnemyStatIds::StaggerArmor, previous.get());
    if (current)
        stats.AddModifier(EnemyStatIds::StaggerArmor, current.get(),
                          Common::StatModifier::Additive(current->StaggerArmor(), BonusPriority));
}

void EnemyStaggerArmorCalculator::OnRevengeBonusChanged(bool, bool active) {
    // The timer's address serves as the key, which keeps the bonus apart from the stance's
    // modifier on the same stat.
    Common::StatsHolder& stats = *owner_.Body().statsHolder;
    if (active)
        stats.AddModifier(
            EnemyStatIds::StaggerArmor, &revengeBonusTimer_,
            Common::StatModifier::Additive(static_cast<float>(owner_.Body().staggerArmorHitBonus), BonusPriority));
    else
        stats.RemoveModifier(EnemyStatIds::StaggerArmor, &revengeBonusTimer_);
}

void EnemyStaggerArmorCalculator::OnArmorIncreasedChanged(bool, bool increased) {
    owner_.Body().FireTrigger(increased ? StaggerBuffUpId : StaggerBuffDownId);
}

} // namespace Velmora::Game
