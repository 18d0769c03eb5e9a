/*
 * Walks the consent for usage data through AnalyticsManager: asking, answering, storing and
 * starting again. The manager reads the stored answer when it starts, which takes a frame, so most
 * tests go through StartedManager. DataCollectionAccepted has three states, with nullopt for a
 * question not yet answered; RunConsentCheck asks in that state and otherwise calls its callback
 * straight away.
 */
#include "Support/GameTest.h"

#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Analytics/Analytics.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Analytics/AnalyticsManager.h"
#include "VelmoraGame/Options/OptionsManager.h"

namespace Velmora {

using namespace Game;

namespace {

using AnalyticsManagerTest = GameTest;

/// The manager after its start, as the title finds it after the splash.
Ref<AnalyticsManager> StartedManager(GameTest& test) {
    const Ref<AnalyticsManager> manager = AnalyticsManager::Instance();
    // Instance alone leaves the start pending; this frame runs it.
    test.Step();
    return manager;
}

TEST_F(AnalyticsManagerTest, FirstRunAsksOnceAndAYesStartsCollection) {
    const Ref<AnalyticsManager> analytics = StartedManager(*this);
    ASSERT_TRUE(analytics->ServicesInitialized());
    EXPECT_EQ(analytics->DataCollectionAccepted(), std::nullopt);

    int completed = 0;
    analytics->RunConsentCheck([&] { ++completed; });
    EXPECT_EQ(completed, 0) << "the title waits for the answer";
    // Inactive objects are included, so a second popup that is hidden would be counted too.
    const auto questions = Scenes::FindAll<Common::GenericConfirmationPopup>(Inactive::Include);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0]->content->GetText(), "May the game send anonymous usage data? You can change your answer in "
                                                "the options at any time.");
    // The answer takes effect inside Confirm: callback, collection and stored option are all
    // checked without another frame.
    questions[0]->Confirm();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Analytics::IsCollecting());
    EXPECT_EQ(OptionsManager::Instance()->GetBoolOption("analytics_consent"), true);

    analytics->RunConsentCheck([&] { ++completed; });
    EXPECT_EQ(completed, 2) << "an answered question is not asked again";
}

TEST_F(AnalyticsManagerTest, AStoredNoIsPassedOnAtStartWithoutAsking) {
    StartedManager(*this)->OnConsentAnswered(false);
    // The count is taken before Restart and compared as a difference, so lines logged up to here
    // do not matter.
    const int answered = Logged("Analytics Service Deactivated");
    Restart();

    const Ref<AnalyticsManager> analytics = StartedManager(*this);
    EXPECT_EQ(analytics->DataCollectionAccepted(), false);
    EXPECT_EQ(Logged("Analytics Service Deactivated"), answered + 1);
    EXPECT_FALSE(Analytics::IsCollecting());
    int completed = 0;
    analytics->RunConsentCheck([&] { ++completed; });
    EXPECT_EQ(completed, 1);
}

TEST_F(AnalyticsManagerTest, TheSameAnswerTwiceDoesNothingTheSecondTime) {
    const Ref<AnalyticsManager> analytics = StartedManager(*this);
    analytics->SetDataCollectionAccepted(true);
    // This matches the current answer and is dropped; otherwise the count below would be 3.
    analytics->SetDataCollectionAccepted(true);
    EXPECT_EQ(Logged("Analytics Service Started"), 2) << "once at start, once for the answer";
    analytics->SetDataCollectionAccepted(false);
    EXPECT_FALSE(Analytics::IsCollecting());
}

// The options load of the title gives the consent switch its default, false, before the manager starts; the start
// must read the stored answer again, or the question would never be asked.
TEST_F(AnalyticsManagerTest, StartForgetsAnAnswerThatWasNeverStored) {
    // StartedManager is not used here, because the answer has to be set before the frame that runs
    // the start.
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->SetDataCollectionAccepted(false);
    Step();
    EXPECT_EQ(analytics->DataCollectionAccepted(), std::nullopt);
}

} // namespace
} // namespace Velmora
