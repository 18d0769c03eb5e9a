/*
 * Checks that each option node carries a setting both ways, from its menu element to the system it
 * controls and from SetValue back to the element. Nodes are added to a graph, bound to a spinner
 * or toggle with SetupElement, and then changed from either side. The last test uses the real
 * options menu and follows its values through a save and a restart.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Window.h"
#include "VelmoraGame/Analytics/AnalyticsManager.h"
#include "VelmoraGame/Options/OptionNodes.h"
#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"

namespace Velmora {

using namespace Game;
using namespace Common;

namespace {

// AddNode hands out references to nodes in this graph, so it is a member that lasts for the whole
// test.
struct OptionNodesTest : GameTest {
    ActionMenuContentGraph graph;
};

TEST_F(OptionNodesTest, VolumesMoveBetweenPercentOnTheSpinnerAndTheBuses) {
    auto& music = graph.AddNode<ChangeVolumeActionNode>("Music Volume");
    music.busPaths = {"bus:/Music", "bus:/Ambience"};
    // The key is the node's name without the space, which is also how the options menu test finds
    // its music entry.
    EXPECT_EQ(music.Key(), "MusicVolume");

    const Ref<NumericSpinnerElement> spinner = Make<NumericSpinnerElement>();
    music.SetupElement(spinner);
    EXPECT_EQ(spinner->current, 100);
    EXPECT_EQ(spinner->Shown(), "100%");

    // Percent is divided by 100, except that a tiny value becomes exact silence: 0.005 percent
    // gives 0, not 0.00005.
    const struct { float percent, volume; } cases[] = {{50, 0.5f}, {0.005f, 0}, {5, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        spinner->Set(c.percent);
        EXPECT_FLOAT_EQ(music.Value(), c.volume);
        // Reading the second of the two paths shows that the volume does not stop at the first
        // bus.
        EXPECT_FLOAT_EQ(Mixer::Get().BusVolume("bus:/Ambience"), c.volume);
    }
    music.SetValue(3);
    EXPECT_EQ(music.Value(), 1) << "clamped";
    EXPECT_EQ(spinner->current, 100);
}

TEST_F(OptionNodesTest, OnlyOfferedLanguagesAreSelected) {
    OptionsConfig config;
    config.availableLanguages = {{"EN", "en"}, {"FR", "fr"}};
    // The config is set before the node is used, since the offered languages come from it. The
    // spinner shows the first string of each pair.
    OptionsManager::Instance()->SetConfig(&config);
    auto& language = graph.AddNode<ChangeLanguageActionNode>("language");
    const Ref<LabelListSpinnerElement> spinner = Make<LabelListSpinnerElement>();
    language.SetValue("EN");
    language.SetupElement(spinner);
    EXPECT_EQ(spinner->labels, (std::vector<std::string>{"EN", "FR"}));

    language.SetValue("XX");
    EXPECT_EQ(Logged("Trying to select unavailable language XX, ignoring"), 1);
    // The refused language leaves the earlier choice in place.
    EXPECT_EQ(language.Value(), "EN");

    spinner->Next();
    EXPECT_EQ(language.Value(), "FR");
    EXPECT_EQ(spinner->Current(), "FR");
}

TEST_F(OptionNodesTest, SwitchesApplyFromTheirTogglesAndShowWhatIsApplied) {
    auto& fullscreen = graph.AddNode<ToggleFullscreenActionNode>("fullscreen");
    auto& consent = graph.AddNode<ToggleAnalyticsConsentActionNode>("consent");
    EXPECT_FALSE(consent.Default()) << "unanswered counts as refused";
    const Ref<ToggleSpinnerElement> screenToggle = Make<ToggleSpinnerElement>();
    const Ref<ToggleSpinnerElement> consentToggle = Make<ToggleSpinnerElement>();
    // Starting from a known false makes the single Next below a switch to true, whatever the
    // display mode was before.
    fullscreen.SetValue(false);
    fullscreen.SetupElement(screenToggle);
    consent.SetupElement(consentToggle);

    screenToggle->Next();
    EXPECT_TRUE(Display::IsFullScreen());
    consentToggle->Next();
    EXPECT_EQ(AnalyticsManager::Instance()->DataCollectionAccepted(), true);
    consent.SetValue(false);
    // A value set in code reaches the toggle as well, so the menu does not show a stale answer.
    EXPECT_FALSE(consentToggle->value);
}

TEST_F(OptionNodesTest, AVariableSwitchIsStoredUnderTheVariablesId) {
    auto* hints = AddAsset<Common::BoolVariable>(
        "blackboard/probe-hints", R"({"type": "BoolVariable", "_id": "probe-hints", "scope": "System"})");
    auto& option = graph.AddNode<SpinnerVariableToggleActionNode>("hints");
    // The variable must be assigned before the key is read, because the key comes from the
    // variable's id and not from the node name "hints".
    option.var = hints;
    EXPECT_EQ(option.Key(), "probe-hints");
    const Ref<ToggleSpinnerElement> toggle = Make<ToggleSpinnerElement>();
    option.SetupElement(toggle);
    toggle->Next();
    EXPECT_TRUE(hints->Value());
    option.SetValue(false);
    EXPECT_FALSE(toggle->value);
}

TEST_F(OptionNodesTest, TheOptionsMenuEntriesComeBackInTheNextRun) {
    const Ref<OptionsManager> options = OptionsManager::Instance();
    options->LoadOptions();
    ActionMenuContentGraph& menu = *options->Config()->optionsMenuContent;
    // The casts are unchecked, so each key has to name an entry of exactly that node type in the
    // menu's graph.
    auto& music = static_cast<ChangeVolumeActionNode&>(*menu.FindNode("MusicVolume"));
    auto& performance = static_cast<ToggleRenderingQualityActionNode&>(*menu.FindNode("performance"));
    EXPECT_EQ(music.id, "spinner-num");
    music.SetValue(0.3f);
    performance.SetValue(true);
    options->SaveOptions(menu);

    // Turning the volume back up after the save ensures that the 0.3 found below comes from the
    // stored options and not from a value left in the mixer.
    music.SetValue(1);
    Restart();
    // The manager is fetched anew after the restart instead of going on with the reference from
    // the earlier run.
    OptionsManager::Instance()->LoadOptions();
    EXPECT_FLOAT_EQ(Mixer::Get().BusVolume("bus:/Music"), 0.3f);
    EXPECT_EQ(OptionsManager::Instance()->GetBoolOption(ToggleRenderingQualityActionNode::OptionKey), true);
}

} // namespace
} // namespace Velmora
