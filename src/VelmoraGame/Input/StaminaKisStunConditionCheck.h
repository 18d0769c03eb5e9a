#pragma once

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Blackboards/ManualConditionCheck.h"

namespace Velmora::Game {

/// Whether a stun keeps the player from paying specials with energy: up while the player is stunned and carries the
/// item that lets stuns drain energy. A touch button dims its special while it is up.
class StaminaKisStunConditionCheck : public Common::ManualConditionCheck {
public:
    StaminaKisStunConditionCheck(const Common::FlagVariable* hasStaminaKiItemFlag,
                                 const Common::BoolVariable* isStunnedVar, Callback<bool> callback)
        : ManualConditionCheck({isStunnedVar, hasStaminaKiItemFlag}), isStunnedVar_(isStunnedVar),
          hasStaminaKiItemFlag_(hasStaminaKiItemFlag), callback_(std::move(callback)) {}

protected:
    void Apply(bool value) override { callback_(value); }
    bool IsConditionActive() override {
        return isStunnedVar_ && hasStaminaKiItemFlag_ && isStunnedVar_->Value() && hasStaminaKiItemFlag_->IsUp();
    }

private:
    const Common::BoolVariable* isStunnedVar_;
    const Common::FlagVariable* hasStaminaKiItemFlag_;
    Callback<bool> callback_;
};

} // namespace Velmora::Game
