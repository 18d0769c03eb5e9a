/*
 * Spawns the player, enemy and villager templates and checks that their sounds start on the right
 * cause. The causes are an id fired on the IdTriggerContext, a hit volume set active, health lost
 * and a walking animation. Sounds reads the emitter on a named child, mostly right after the cause
 * and without a frame between, so those sounds must start within the call itself.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Health.h"

namespace Velmora::Game {
namespace {

/// The shipped templates hang their sounds on what already happens to them: ids on their trigger bus, their
/// meters' events and their hit volumes coming out. These cases catch a sound left hanging on a renamed id or child.
class ActionSoundsTest : public GameTest {
protected:
    ActionSoundsTest() { LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}}])"); }

    // A child that does not exist reads as silent, so an EXPECT_FALSE alone would pass for a wrong
    // path; an EXPECT_TRUE on the same path proves the child is there. A child that exists must
    // carry an AudioEventEmitter.
    static bool Sounds(const Ref<SceneObject>& root, std::string_view child) {
        const Ref<SceneObject> object = root->Find(child);
        return object && object->GetComponent<AudioEventEmitter>()->IsPlaying();
    }
};

// An id to fire and the path, from the spawned root, of the child that should sound for it.
struct IdCase {
    const char* id;
    const char* sound;
};

TEST_F(ActionSoundsTest, ThePlayerSoundsForItsIdsItsLastPointsOfHealthAndItsStrikes) {
    const Ref<SceneObject> player = Spawn(R"({"name": "Player", "template": "templates/player"})");
    Step();
    for (const IdCase& c :
         {IdCase{"item-used", "Sounds/Drink"}, IdCase{"checkpoint-heal", "Sounds/Heal"},
          IdCase{"encounter-start", "Sounds/Fight Start"}, IdCase{"ki-finisher-start", "Sounds/Finisher"},
          IdCase{"took-hit-fake", "Sounds/Scripted Hit"}}) {
        // Checked first so that a sound already playing cannot pass as the answer to this id.
        EXPECT_FALSE(Sounds(player, c.sound)) << c.id;
        player->GetComponent<Common::IdTriggerContext>()->FireTrigger(c.id);
        EXPECT_TRUE(Sounds(player, c.sound)) << c.id;
    }

    player->Find("Flip/Volume")->SetActive(true);
    EXPECT_TRUE(Sounds(player, "Flip/Volume")) << "a strike swishes as its volume comes out";

    const Ref<Health> health = player->GetComponent<Health>();
    // Leaves one point above Critical. With max 10 and Critical 3, say, this hit takes 6 and
    // leaves 4; the next takes 1 and lands on 3, which already counts as critical.
    health->TakeDamage(health->max - health->Critical - 1);
    EXPECT_FALSE(Sounds(player, "Sounds/Critical")) << "health to spare";
    health->TakeDamage(1);
    EXPECT_TRUE(Sounds(player, "Sounds/Critical"));
    EXPECT_FALSE(Sounds(player, "Sounds/Death"));
    health->TakeDamage(health->max);
    EXPECT_TRUE(Sounds(player, "Sounds/Death"));
}

TEST_F(ActionSoundsTest, EveryFighterSoundsAsItStrikesIsHurtDazedAndFelled) {
    const std::vector<IdCase> everyFighter = {
        IdCase{"ki-regular", "Sounds/Hurt"}, IdCase{"ki-strong", "Sounds/Hurt Strong"},
        IdCase{"stun-on", "Sounds/Stunned"}, IdCase{"defeated", "Sounds/Defeated"}};
    const struct {
        const char* fighter;
        std::vector<const char*> volumes;
        std::vector<IdCase> ownIds;
    } fighters[] = {
        {"swordsman", {"Slash", "Lunge"}, {}},
        {"chainball", {"Swing", "Slam"}, {}},
        {"boss", {"Sweep", "Cleave", "Farewell"}, {IdCase{"huge-swipe-hit", "Huge Swipe"}}},
        {"thrower", {"Jab"}, {}},
    };
    for (const auto& f : fighters) {
        const Ref<SceneObject> enemy =
            Spawn(fmt::format(R"({{"name": "Enemy", "template": "templates/enemies/fighters/{}"}})", f.fighter));
        Step();
        for (const char* volume : f.volumes) {
            // The emitter sits on the volume itself, so activating the volume is what starts it.
            enemy->Find(volume)->SetActive(true);
            EXPECT_TRUE(Sounds(enemy, volume)) << f.fighter << " " << volume;
        }
        // A copy, so that the boss's own id is not fired on the thrower after it.
        std::vector<IdCase> ids = everyFighter;
        ids.insert(ids.end(), f.ownIds.begin(), f.ownIds.end());
        for (const IdCase& c : ids) {
            enemy->GetComponent<Common::IdTriggerContext>()->FireTrigger(c.id);
            EXPECT_TRUE(Sounds(enemy, c.sound)) << f.fighter << " " << c.id;
        }
        enemy->Destroy();
        Step();
    }
}

TEST_F(ActionSoundsTest, TheVillagersStepsSoundAsTheirWalkPutsEachFootDown) {
    for (const char* walker : {"ferryman", "villager"}) {
        const Ref<SceneObject> npc = Spawn(fmt::format(R"({{"name": "Walker", "template": "templates/{}"}})", walker));
        Step();
        EXPECT_FALSE(Sounds(npc, "Steps/Grass")) << walker << " standing";
        npc->GetComponent<Common::CallbackAnimationPlayer>()->PlayLooped("walk");
        // The first footfall of the loop has to come within these three steps.
        Step(3);
        EXPECT_TRUE(Sounds(npc, "Steps/Grass")) << walker;
        npc->Destroy();
        Step();
    }
}

} // namespace
} // namespace Velmora::Game
