#pragma once

#include "Common/NodeGraphs/GraphContext.h"

#include <memory>

namespace Velmora::Game {

class EnemyBody;
class EnemyImpl;

namespace Detail {
// One class cannot override two Item()s that differ only in their result, so each comes through its own base.
class EnemyImplContext : public Common::IContext<EnemyImpl> {
public:
    EnemyImpl* Item() const final { return EnemyItem(); }

protected:
    virtual EnemyImpl* EnemyItem() const = 0;
};
class EnemyBodyContext : public Common::IContext<EnemyBody> {
public:
    EnemyBody* Item() const final { return BodyItem(); }

protected:
    virtual EnemyBody* BodyItem() const = 0;
};
} // namespace Detail

/// What the nodes of AI rules tables, stance scores and action-queue setups read of one enemy: the enemy and its
/// body. One per enemy, made when the enemy is set up and kept as its AIContext.
class EnemyAIContext : public Object, public Detail::EnemyImplContext, public Detail::EnemyBodyContext {
public:
    explicit EnemyAIContext(EnemyImpl& enemy) : enemy(&enemy) {}
    static std::shared_ptr<EnemyAIContext> From(EnemyImpl& enemy);

    EnemyImpl* enemy;

    /// Null when the enemy has no body.
    EnemyBody* body() const;

protected:
    EnemyImpl* EnemyItem() const override { return enemy; }
    EnemyBody* BodyItem() const override { return body(); }
};

} // namespace Velmora::Game
