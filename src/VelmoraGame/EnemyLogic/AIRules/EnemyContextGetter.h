#pragma once

#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"

namespace Velmora::Game {

/// In an action queue's setup: judges a waiting enemy by its AI context.
class EnemyContextGetter : public Common::ContextGetterNode {
public:
    /// Null when the actor is no enemy's.
    std::shared_ptr<Object> GetContextFor(Object& actor) const override;
};

} // namespace Velmora::Game
