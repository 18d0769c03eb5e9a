#pragma once

#include <memory>

namespace Velmora::Common {
class ContextCallbackTrigger;
}

namespace Velmora::Game {

/// What hands out a room's chest reward. The room flow is one; item reward modifiers find it among the scene's
/// components.
class IRoguelikeChestBuilder {
public:
    virtual ~IRoguelikeChestBuilder() = default;

    virtual const std::shared_ptr<Common::ContextCallbackTrigger>& ChestReward() const = 0;
    virtual void SetChestReward(std::shared_ptr<Common::ContextCallbackTrigger> reward) = 0;
};

} // namespace Velmora::Game
