/*
 * Turns each score property of an action node into a provider that a layer asks whenever it
 * chooses. Two of them answer from a blackboard flag, one from the distance to the target and one
 * from a random draw, and each reads its input at the moment of the call. The flag providers copy
 * their scores when they are built, while the distance and random providers point back to the
 * property node, which must therefore outlive them.
 */
#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Random.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIQueries.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionScorePropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

/// One of two scores by a flag of the blackboard that the owner's tree runs on.
std::shared_ptr<IScoreProvider> FlagScore(Node& owner, std::string_view key, float whenSet, float otherwise) {
    // Held weakly so that the provider does not keep the node alive, which would be a cycle if the
    // node's own tree holds the provider.
    std::weak_ptr<Node> node = owner.SharedAs<Node>();
    // The key is copied because the view may not outlive this call. A node that is gone scores
    // like an unset flag.
    return std::make_shared<FuncScoreProvider>([node, key = std::string(key), whenSet, otherwise] {
        const auto built = node.lock();
        return built && built->GetBlackboard().Get<bool>(key) ? whenSet : otherwise;
    });
}

} // namespace

// ActionNodeDecorator clears this flag when an action starts, not when it ends, so a follow-up
// layer still sees the result of the action before it.
std::shared_ptr<IScoreProvider> HitOrMissScore::CreateScoreProvider(EnemyImpl&, Node& owner) const {
    return FlagScore(owner, AttackKeys::AttackHasHit, static_cast<float>(HitScore), static_cast<float>(MissScore));
}

std::shared_ptr<IScoreProvider> WasCounteredScore::CreateScoreProvider(EnemyImpl&, Node& owner) const {
    return FlagScore(owner, AttackKeys::CounterHit, static_cast<float>(CounteredScore),
                     static_cast<float>(RegularScore));
}

float PlayerRangeScore::ScoreAt(float distance) const {
    // Equal ranges would divide by zero, so they give `startScore` at every distance. With the
    // defaults 3 and 5, a distance of 4 gives t = 0.5 and a score of 0.5. A range from 5 down to 3
    // works too, as both signs flip.
    const float t =
        startRange == endRange ? 0 : std::clamp((distance - startRange) / (endRange - startRange), 0.0f, 1.0f);
    return startScore + t * (endScore - startScore);
}

std::shared_ptr<IScoreProvider> PlayerRangeScore::CreateScoreProvider(EnemyImpl& user, Node&) const {
    Ref<EnemyImpl> enemy = user;
    // An enemy that is gone counts as infinitely far away, which clamps to the far end of the
    // range.
    return std::make_shared<FuncScoreProvider>(
        [this, enemy] { return ScoreAt(enemy ? EnemyAIQueries::DistanceToLastValidTarget(*enemy) : Infinity); });
}

std::shared_ptr<IScoreProvider> RandomScore::CreateScoreProvider(EnemyImpl&, Node&) const {
    return std::make_shared<FuncScoreProvider>([this] { return Random::Range(Min, Max); });
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionScorePropertyNodeBase;
using Game::AttackPropertyNodeBase;
using Game::HitOrMissScore;
using Game::PlayerRangeScore;
using Game::RandomScore;
using Game::WasCounteredScore;

VELMORA_TYPE(ActionScorePropertyNodeBase, AttackPropertyNodeBase) {}

VELMORA_TYPE(HitOrMissScore, ActionScorePropertyNodeBase) {
    type.Field("HitScore", &HitOrMissScore::HitScore);
    type.Field("MissScore", &HitOrMissScore::MissScore);
}

VELMORA_TYPE(PlayerRangeScore, ActionScorePropertyNodeBase) {
    type.Field("startRange", &PlayerRangeScore::startRange);
    type.Field("endRange", &PlayerRangeScore::endRange);
    type.Field("startScore", &PlayerRangeScore::startScore);
    type.Field("endScore", &PlayerRangeScore::endScore);
}

VELMORA_TYPE(RandomScore, ActionScorePropertyNodeBase) {
    type.Field("Min", &RandomScore::Min);
    type.Field("Max", &RandomScore::Max);
}

VELMORA_TYPE(WasCounteredScore, ActionScorePropertyNodeBase) {
    type.Field("CounteredScore", &WasCounteredScore::CounteredScore);
    type.Field("RegularScore", &WasCounteredScore::RegularScore);
}
} // namespace Velmora
