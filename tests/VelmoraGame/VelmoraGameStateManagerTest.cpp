/*
 * Tests how a game session is built from the chosen save slot. PersistenceManager receives mode,
 * slot and difficulty first, and the first call to VelmoraGameStateManager::Instance then wakes
 * the session with them; without a mode the wake logs an error and the session's states throw when
 * read. ResetsSession drops the session, so the next Instance call builds a new one, while the
 * choice held by PersistenceManager survives. The last tests cover lookups of global variables,
 * effects and parameters, and the fade that runs before a callback.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalFxRefs.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <functional>

namespace Velmora {

using namespace Game;

namespace {

using VelmoraGameStateManagerTest = GameTest;

// Instance has to come last, because the session takes mode and difficulty as it wakes. A session
// that already exists would be returned with its old values, so callers that need a second one
// reset or restart first.
Ref<VelmoraGameStateManager> SessionOn(VelmoraGameMode mode, VelmoraDifficultySetting difficulty) {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(mode);
    persistence->SetActiveSaveSlotIndex(0);
    persistence->CreateNewSaveSlot(0, difficulty);
    return VelmoraGameStateManager::Instance();
}

// The flag is a content asset outside the session, so reading it shows what the session has
// published and not merely what it stores.
const Common::FlagVariable& RoguelikeFlag() {
    return *Content::Load<Common::FlagVariable>("blackboard/is-roguelike");
}

TEST_F(VelmoraGameStateManagerTest, TheSessionTakesModeAndDifficultyFromTheActiveSlot) {
    const struct {
        VelmoraGameMode mode;
        VelmoraDifficultySetting difficulty;
        // Expected value of the blackboard flag, which holds a number: 1 for a roguelike session
        // and 0 otherwise.
        int roguelikeFlag;
    } cases[] = {{VelmoraGameMode::Regular, VelmoraDifficultySetting::Easy, 0},
                 {VelmoraGameMode::Roguelike, VelmoraDifficultySetting::Regular, 1}};
    for (const auto& c : cases) {
        // Drops the session of the previous case; otherwise the second case would still see
        // Regular mode and Easy difficulty.
        Basics::MonoSingletonBase::ResetsSession();
        const Ref<VelmoraGameStateManager> session = SessionOn(c.mode, c.difficulty);
        EXPECT_EQ(session->ActiveGameMode(), c.mode);
        EXPECT_EQ(session->ActiveDifficulty(), c.difficulty);
        EXPECT_EQ(session->IsRoguelike(), c.mode == VelmoraGameMode::Roguelike);
        EXPECT_EQ(RoguelikeFlag().Value(), c.roguelikeFlag);
        EXPECT_TRUE(OptionsManager::Instance()->OptionsLoaded()) << "the wake loads the options";
    }
    // The counts run over both cases. Easy occurs in one of them, so a count of 1 for the easy
    // effects also proves that the Regular session did not activate them.
    EXPECT_EQ(Logged("Initializing Game State. ActiveDifficulty is Easy"), 1);
    EXPECT_EQ(Logged("Applying Difficulty Settings: Easy"), 1);
    EXPECT_EQ(Logged("Activating Easy Mode Effects:"), 1);
    EXPECT_EQ(Logged("Applying Difficulty Settings: Regular"), 1);
}

TEST_F(VelmoraGameStateManagerTest, TheEasyStoryGivesMoreHealthHarderStrikesAndSlowerGuards) {
    struct Seen {
        int maxHealth;
        int health;
        float strikes;
        float enemyGuardRegen;
    };
    // Plays one start from a fresh game, so the two readings cannot influence each other. The
    // session is made before SpawnAt, so the difficulty is already set when the player's body is
    // read three frames later.
    const auto play = [this](VelmoraDifficultySetting difficulty) {
        Restart();
        LoadScene();
        SessionOn(VelmoraGameMode::Regular, difficulty);
        Common::MonoSceneManager::Instance()->SpawnAt("training");
        Step(3);
        const Ref<PlayerBody> body = Common::GetSceneComponent<PlayerCharacter>()->Body();
        return Seen{body->health->Max(), body->health->Current(),
                    body->stats->GetStat("KiAttackDamageModifier").Value(),
                    VelmoraGlobalGameParameters::Instance()->GetStat("EnemyRegenMultiplier").Value()};
    };
    const Seen regular = play(VelmoraDifficultySetting::Regular);
    const Seen easy = play(VelmoraDifficultySetting::Easy);
    // Health and strikes change by a fixed amount, guard regeneration by a factor. If the regular
    // values were 10, 1.0 and 2.0, the easy ones would have to be 13, 1.5 and 1.0.
    EXPECT_EQ(easy.maxHealth, regular.maxHealth + 3);
    EXPECT_EQ(easy.health, easy.maxHealth) << "the easy game starts at full health";
    EXPECT_FLOAT_EQ(easy.strikes, regular.strikes + 0.5f);
    EXPECT_FLOAT_EQ(easy.enemyGuardRegen, regular.enemyGuardRegen * 0.5f);
}

TEST_F(VelmoraGameStateManagerTest, WithoutAModeTheSessionCannotStart) {
    ExpectError("Game Mode not selected");
    // The error comes from the wake inside this call, so the result is not needed.
    VelmoraGameStateManager::Instance();
}

TEST_F(VelmoraGameStateManagerTest, StatesThatCouldNotBeBuiltAreRefusedWithAnError) {
    // The wake fails before it builds anything; a panel that starts afterwards must meet an error, not nothing.
    ExpectError("Game Mode not selected");
    const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
    // A failed wake still leaves a session object behind. The reads below call through it, hence
    // an assertion that stops the test.
    ASSERT_TRUE(session);
    // The reads are wrapped in functions so that each accessor runs inside EXPECT_THROW and one
    // that throws does not keep the others from being tried.
    const std::function<void()> reads[] = {[&] { session->Quests(); },           [&] { session->Inventories(); },
                                           [&] { session->Specials(); },         [&] { session->Economy(); },
                                           [&] { session->Effects(); },          [&] { session->MapProgress(); },
                                           [&] { session->PersistenceRunner(); }};
    for (const auto& read : reads)
        EXPECT_THROW(read(), InvalidOperationError);
}

TEST_F(VelmoraGameStateManagerTest, AResetBuildsAFreshSessionAndKeepsTheSlotChoice) {
    const Ref<VelmoraGameStateManager> first = SessionOn(VelmoraGameMode::Regular, VelmoraDifficultySetting::Regular);
    // Leaves a trace in the first session; if the reset reused its state, the second would still
    // know the village.
    first->MapProgress().OnSceneVisited("village", true);
    Common::SessionManager::Instance()->StartSession();

    Basics::MonoSingletonBase::ResetsSession();
    // SessionOn is not called again on purpose of the check: the mode has to come from the choice
    // made earlier, or the wake would report that no mode was selected.
    const Ref<VelmoraGameStateManager> second = VelmoraGameStateManager::Instance();
    // Compares addresses, so equal contents would not hide a shared object.
    EXPECT_NE(&second->MapProgress(), &first->MapProgress());
    EXPECT_FALSE(second->MapProgress().HasVisitedScene("village"));
    EXPECT_FALSE(Common::SessionManager::Instance()->HasActiveSession());
    EXPECT_EQ(PersistenceManager::Instance()->ActiveGameMode(), VelmoraGameMode::Regular);
}

TEST_F(VelmoraGameStateManagerTest, GlobalVariablesAreFoundByIdAndKind) {
    const Ref<VelmoraGlobalVarRefs> vars = VelmoraGlobalVarRefs::Instance();
    EXPECT_EQ(vars->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::SaveInProgress).Id(), "save-in-progress");
    EXPECT_EQ(vars->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::DebugEnabled).Id(), "debug-enabled");
    // An unknown id and a known id asked for as the wrong kind are told apart by the error type.
    EXPECT_THROW(vars->GetVar<Common::FlagVariable>("no-such-variable"), MissingKeyError);
    EXPECT_THROW(vars->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::SaveInProgress), InvalidCastError);
}

TEST_F(VelmoraGameStateManagerTest, EffectTemplatesAreFoundById) {
    const Ref<VelmoraGlobalFxRefs> effects = VelmoraGlobalFxRefs::Instance();
    SceneObject* indicator = effects->GetTemplate(std::string(VelmoraGlobalFxRefs::ProjectileIndicatorId));
    ASSERT_NE(indicator, nullptr);
    // The typed lookup must return the component on the very template that the untyped lookup
    // finds, not one on a copy.
    EXPECT_EQ(effects->GetTemplate<ProjectileIndicator>(std::string(VelmoraGlobalFxRefs::ProjectileIndicatorId)),
              indicator->GetComponent<ProjectileIndicator>().Get());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(effects->GetTemplate<ProjectileIndicator>(std::string(VelmoraGlobalFxRefs::ProjectileIndicatorId)),
              nullptr);
    EXPECT_THROW(effects->GetTemplate("no-such-effect"), MissingKeyError);
}

TEST_F(VelmoraGameStateManagerTest, GlobalParametersStartFromTheirBaseValues) {
    const Ref<VelmoraGlobalGameParameters> parameters = VelmoraGlobalGameParameters::Instance();
    // Read after Instance has been called, and asserted because the next line dereferences the
    // pointer.
    ASSERT_NE(VelmoraGlobalGameParameters::StaminaCostModCache(), nullptr);
    EXPECT_EQ(VelmoraGlobalGameParameters::StaminaCostModCache()->Value(), 1.0f);
    // The base of 1.0 times 0.5 gives 0.5. Reset then has to remove the modifier and bring back
    // 1.0.
    parameters->AddModifier("StaminaCostsModifier", "tea", Common::StatModifier::Multiplicative(0.5f));
    EXPECT_EQ(parameters->GetStat("StaminaCostsModifier").Value(), 0.5f);
    parameters->Reset();
    EXPECT_EQ(parameters->GetStat("StaminaCostsModifier").Value(), 1.0f);
}

TEST_F(VelmoraGameStateManagerTest, TheDefaultWayOutFadesToBlackBeforeItsCallback) {
    int left = 0;
    VelmoraUtils::DoDefaultFadeoutTransition({&owner, [&] { ++left; }});
    // One frame in, the callback must still be waiting for the fade. The longer advance lets the
    // fade finish, and a count of 1 shows that the callback ran once.
    Step();
    EXPECT_EQ(left, 0);
    Advance(3);
    EXPECT_EQ(left, 1);
}

} // namespace
} // namespace Velmora
