#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Timers/CooldownTimer.h"

#include <memory>

namespace Velmora::Common {
class IStat;
}

namespace Velmora::Game {

class EnemyImpl;
class EnemyStanceInstance;

/// Keeps an enemy's stagger armour, the stat "StaggerArmor" on its body: the current stance's armour plus timed
/// bonuses, held at 0 while a stagger or stun lasts. After every stagger a short revenge bonus adds armour, so that the
/// enemy cannot be staggered again at once.
class EnemyStaggerArmorCalculator {
public:
    static constexpr const char* StaggerBuffUpId = "stagger-buff-up";
    static constexpr const char* StaggerBuffDownId = "stagger-buff-down";

    explicit EnemyStaggerArmorCalculator(EnemyImpl& owner);

    /// The armour as a whole number, truncated towards zero.
    int StaggerArmor() const;
    float IntendedStaggerArmor() const;
    bool HasRevengeBonus() const { return revengeBonusRefresh_; }

    /// Once per frame.
    void Update();
    void OnStanceChange(const std::shared_ptr<EnemyStanceInstance>& previous,
                        const std::shared_ptr<EnemyStanceInstance>& current);
    /// Begins the revenge bonus.
    void OnStaggerEnd() { revengeBonusTimer_.Begin(); }

private:
    void OnRevengeBonusChanged(bool previous, bool active);
    void OnArmorIncreasedChanged(bool previous, bool increased);
    float StanceArmor() const;

    EnemyImpl& owner_;
    Common::CooldownTimer revengeBonusTimer_;
    Basics::TrackedVariable<bool> revengeBonusRefresh_;
    Common::IStat& staggerStat_;
    Basics::TrackedVariable<bool> isArmorIncreased_;
};

} // namespace Velmora::Game
