/*
 * Plays through the gauntlet scene as a player would, with its real triggers, enemies, music and
 * reward. The fixture spawns the player at the "gauntlet" point, and the tests then warp along the
 * x axis: 16 starts the pass fight, 44 the boss fight. The pass fight has to be over before the
 * second warp, since an encounter does not start while another is active.
 */
#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/Encounters/EncounterWaveCommand.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

/// The gauntlet of the story, as content builds it: its pass fight in two waves, and the keeper's fight.
class GauntletTest : public GameTest {
protected:
    GauntletTest() {
        LoadScene();
        Common::MonoSceneManager::Instance()->SpawnAt("gauntlet");
        Step(3);
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    Ref<Encounter> Fight(const char* name) { return Scenes::Find(name)->GetComponent<Encounter>(); }

    /// Walks the player onto a point at once and lets its triggers see it.
    void PutPlayerAt(Vec3 position) {
        player->WarpTo(position, false);
        // The warp alone starts nothing; the triggers notice the player during these frames.
        Step(3);
    }

    /// Defeats every enemy in play, a wave at a time, until none come.
    void DefeatWaves(const Ref<Encounter>& fight, int waves) {
        for (int wave = 0; wave < waves; ++wave) {
            // Gives the wave time to spawn before its enemies are listed. Read too early, the list
            // would be empty and the wave would be left standing.
            Advance(3);
            // The boss is passed over, so this helper clears waves without deciding a boss fight.
            for (const Ref<Enemy>& enemy : fight->CurrentEnemies())
                if (enemy.Get() != fight->boss.Get())
                    enemy->Defeat();
            Step(2);
        }
    }

    Ref<PlayerCharacter> player;
};

TEST_F(GauntletTest, ThePassIsWonWaveByWaveAndTheKeeperGivesTheRiverIdol) {
    const Ref<Encounter> pass = Fight("Pass Fight");
    const Ref<Encounter> boss = Fight("Boss Fight");
    PutPlayerAt({16, 0, 0});
    ASSERT_TRUE(pass->HasRun()) << "crossing the line starts the pass fight";
    DefeatWaves(pass, 2);
    Advance(4);
    EXPECT_TRUE(pass->CurrentState().wasDefeated);
    EXPECT_FALSE(player->ActiveEncounter());

    PutPlayerAt({44, 0, 0});
    ASSERT_TRUE(boss->HasRun());
    Advance(3);
    EXPECT_EQ(boss->CurrentEnemies().size(), 1u) << "the keeper waits alone";
    PutPlayerAt({58, 0, 0});
    Advance(0.5f);
    EXPECT_TRUE(boss->boss->Impl().IsTargetValid()) << "the boss, placed beside its fight, takes the player on in it";
    boss->boss->Defeat();
    Advance(8);
    EXPECT_TRUE(boss->CurrentState().wasDefeated);
    const auto* idol = Content::Load<KeyItem>("items/keys/river-idol");
    EXPECT_LE(VelmoraUtils::GetCount(*idol), 0) << "the idol is given once its show has been read";
    // Enter is held for one frame and then released, so that it counts as a single press. It
    // closes the idol's show, and only after that does the count go from 0 to 1.
    Input::Key("enter", true);
    Step();
    Input::Key("enter", false);
    Advance(3);
    EXPECT_EQ(VelmoraUtils::GetCount(*idol), 1);
}

TEST_F(GauntletTest, TheFightMusicTakesOverWhileEachFightLastsAndTheGauntletsTuneComesBack) {
    const Ref<MusicManager> music = MusicManager::Instance();
    // Each call also moves the game on by one second, which gives a change of music time to happen
    // before it is asked for.
    const auto plays = [&](const char* id) {
        Advance(1);
        return music->IsPlayedMusic(id);
    };
    EXPECT_TRUE(plays("gauntlet"));
    PutPlayerAt({16, 0, 0});
    EXPECT_TRUE(plays("battle"));
    DefeatWaves(Fight("Pass Fight"), 2);
    Advance(4);
    EXPECT_TRUE(plays("gauntlet")) << "once the won fight's ending is over";
    PutPlayerAt({44, 0, 0});
    EXPECT_TRUE(plays("boss"));
}

} // namespace Velmora::Game
