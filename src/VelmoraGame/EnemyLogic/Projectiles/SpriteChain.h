#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class Sprite;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

/// A chain drawn as a row of links between its own object and a target (the enemy's hand), placed once everything
/// else has moved in the frame. Broken, it leaves a piece of `breakTemplate` where each link was.
class SpriteChain final : public MonoBehaviour {
public:
    /// Left behind for each link by a break.
    const SceneObject* breakTemplate = nullptr;
    const SpriteRenderer* linkTemplate = nullptr;
    int linkCount = 10;
    /// Link 0 sits on the target; otherwise on the chain's own object.
    bool fromTarget = true;
    Ref<SceneObject> target;

    const std::vector<Ref<SpriteRenderer>>& Links() const { return links_; }
    /// Where link `index` of `count` sits, from `own` to `target`.
    static Vec3 LinkPosition(Vec3 own, Vec3 target, int index, int count, bool fromTarget);

    /// Leaves chain pieces from the target (one unit to the right without one) to the chain's own object.
    void Break();
    /// The same sprite on every link.
    void SetSprite(Sprite* sprite);

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void LateUpdate() override;

    std::vector<Ref<SpriteRenderer>> links_;
};

} // namespace Velmora::Game
