#pragma once

namespace Velmora::Game {

class EnemyStanceAsset;

/// One enemy's run of one stance.
// TODO(stances): health, cooldown, plans and responses of the running stance.
class EnemyStanceInstance {
public:
    explicit EnemyStanceInstance(const EnemyStanceAsset& asset) : asset_(&asset) {}

    const EnemyStanceAsset& Asset() const { return *asset_; }

private:
    const EnemyStanceAsset* asset_;
};

} // namespace Velmora::Game
