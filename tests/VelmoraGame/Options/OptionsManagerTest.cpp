#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Engine/Content/Type.h"

#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include <cstdlib>

namespace Velmora {

using namespace Game;

/// A stored option that remembers every value applied to it.
template <class T>
class ProbeOption : public Common::ActionMenuActionNode, public ITypedOption<T> {
public:
    Ref<SceneObject> BuildElement(Common::ActionMenu&, Ref<SceneObject>) override { return {}; }
    std::string key;
    // A test sets this directly to act as the player changing the option; going through SetValue
    // would add an entry to applied and blur what the manager did.
    T shown{};
    T fallback{};
    std::vector<T> applied;

    std::string Key() const override { return key; }
    T Value() const override { return shown; }
    void SetValue(T value) override {
        shown = value;
        applied.push_back(value);
    }
    T Default() const override { return fallback; }
};
class ProbeFloatOption : public ProbeOption<float> {};
class ProbeBoolOption : public ProbeOption<bool> {};
class ProbeStringOption : public ProbeOption<std::string> {};
/// A menu of one tab, whose items are added to the tab.
class ProbeMenuGraph : public Common::ActionMenuContentGraph {
public:
    // tab is declared below, but its initialiser runs before this body, so it can already be
    // linked here.
    ProbeMenuGraph() {
        auto& base = AddNode<Common::ActionMenuContentBaseNode>("base");
        Link(base, "tabs", tab, "parent");
    }

    template <class Node>
    Node& AddItem(const std::string& name) {
        Node& node = AddNode<Node>(name);
        Link(tab, "items", node, "parent");
        return node;
    }

    Common::ActionMenuTabNode& tab = AddNode<Common::ActionMenuTabNode>("tab");
};

// The concrete classes are registered rather than the template, each under its own name.
VELMORA_TYPE(ProbeFloatOption, Common::ActionMenuActionNode) {}
VELMORA_TYPE(ProbeBoolOption, Common::ActionMenuActionNode) {}
VELMORA_TYPE(ProbeStringOption, Common::ActionMenuActionNode) {}
VELMORA_TYPE(ProbeMenuGraph, Common::ActionMenuContentGraph) {}

namespace {

struct OptionsManagerTest : GameTest {
    // Must stay above the options: members are initialised in order of declaration, and each Add
    // call below puts a node into this graph.
    ProbeMenuGraph graph;
    ProbeFloatOption& music = Add<ProbeFloatOption>("MusicVolume", 1.0f);
    ProbeBoolOption& fullscreen = Add<ProbeBoolOption>("fullscreen", true);
    ProbeBoolOption& performance = Add<ProbeBoolOption>("performance_mode", false);
    ProbeStringOption& language = Add<ProbeStringOption>("Language", std::string("EN"));
    int changes = 0;

    // Creating the persistence manager first writes the default user information on a first run,
    // so OptionsOnDisk has a record to read even before an option is saved.
    OptionsManagerTest() {
        PersistenceManager::Instance();
        OptionsManager::Instance()->SettingsChanged.Subscribe(&owner, [this] { ++changes; });
    }

    // Only the fallback is set; shown keeps its zero value. MusicVolume thus shows 0 with a
    // default of 1, and a load that applies the default is visible.
    template <class Node, class T>
    Node& Add(const std::string& key, T fallback) {
        Node& node = graph.AddItem<Node>(key);
        node.key = key;
        node.fallback = fallback;
        return node;
    }
    // Opens a new reader for each call, so the result is what has reached the file and not what
    // the manager holds.
    static Json OptionsOnDisk() { return SaveReader("save_slots").ReadJson(VelmoraUserInfo::RecordKey).At("options"); }
};

TEST_F(OptionsManagerTest, FirstLoadAppliesEveryDefaultAndWritesNothing) {
    const Json before = OptionsOnDisk();
    OptionsManager::Instance()->LoadOptions(graph);

    EXPECT_EQ(music.applied, std::vector<float>{1.0f});
    EXPECT_EQ(fullscreen.applied, std::vector<bool>{true});
    // This option already showed false, its default, and is applied all the same: the first load
    // does not skip equal values.
    EXPECT_EQ(performance.applied, std::vector<bool>{false});
    EXPECT_EQ(language.applied, std::vector<std::string>{"EN"});
    EXPECT_EQ(OptionsOnDisk(), before);
    EXPECT_EQ(changes, 0);
}

TEST_F(OptionsManagerTest, SavingStoresOnlyChangesAndWritesOnlyWhenThereAreAny) {
    const Ref<OptionsManager> options = OptionsManager::Instance();
    options->LoadOptions(graph);
    options->SaveOptions(graph);
    // Four options are stored but the event comes once, so changes counts saves and not options.
    ASSERT_EQ(changes, 1) << "the first save stores the defaults";

    options->SaveOptions(graph);
    EXPECT_EQ(changes, 1) << "closing the menu without changes writes nothing";

    music.shown = 0.25f;
    options->SaveOptions(graph);
    EXPECT_EQ(changes, 2);
    // The whole object is compared: values are grouped by type, and the three untouched options
    // keep what the first save stored.
    EXPECT_EQ(OptionsOnDisk(), Json::Parse(R"({
        "floats": {"MusicVolume": 0.25},
        "strings": {"Language": "EN"},
        "bools": {"fullscreen": true, "performance_mode": false}})"));
}

TEST_F(OptionsManagerTest, StoredValuesComeBackInTheNextRunAndApplyOnce) {
    OptionsManager::Instance()->LoadOptions(graph);
    music.shown = 0.5f;
    fullscreen.shown = false;
    OptionsManager::Instance()->SaveOptions(graph);
    Restart();

    // New options stand for the menu of the next run; those of the fixture already show the saved
    // values.
    ProbeMenuGraph fresh;
    auto& volume = fresh.AddItem<ProbeFloatOption>("MusicVolume");
    volume.key = "MusicVolume";
    volume.fallback = 1;
    auto& screen = fresh.AddItem<ProbeBoolOption>("fullscreen");
    screen.key = "fullscreen";
    // Differs from the stored false, so the load has something to apply.
    screen.shown = true;
    const Ref<OptionsManager> options = OptionsManager::Instance();
    options->LoadOptions(fresh);
    options->LoadOptions(fresh);
    // The default is 1 and the stored value 0.5, so this also shows that a stored value wins over
    // the default.
    EXPECT_EQ(volume.applied, std::vector<float>{0.5f}) << "a second load leaves an option that shows its value";
    EXPECT_EQ(screen.applied, std::vector<bool>{false});
}

TEST_F(OptionsManagerTest, BoolOptionsAreAbsentUntilStored) {
    const Ref<OptionsManager> options = OptionsManager::Instance();
    // An option never stored is nullopt and not false, so a caller can tell an unanswered question
    // from a refusal.
    EXPECT_EQ(options->GetBoolOption("analytics_consent"), std::nullopt);
    options->SaveBoolOption("analytics_consent", true);
    EXPECT_EQ(options->GetBoolOption("analytics_consent"), true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(OptionsOnDisk().At("bools"), Json::Parse(R"({"analytics_consent": true})"));
}

TEST_F(OptionsManagerTest, TheSessionResetKeepsTheStoredOptions) {
    OptionsManager::Instance()->SaveBoolOption("performance_mode", true);
    Basics::MonoSingletonBase::ResetsSession();
    EXPECT_EQ(OptionsManager::Instance()->GetBoolOption("performance_mode"), true);
    EXPECT_FALSE(OptionsManager::Instance()->OptionsLoaded());
}

TEST_F(OptionsManagerTest, SystemLanguageFallsBackToEnglishAndStaysForTheRun) {
    const std::string language = OptionsManager::Instance()->GetSystemLanguage();
    EXPECT_EQ(language, "EN");
    // Which message appears depends on the locale of the machine running the test, but exactly one
    // of the two must.
    EXPECT_EQ(Logged("Detected system language: $EN") + Logged("Could not detect compatible system language"), 1);
    Basics::MonoSingletonBase::ResetsSession();
    EXPECT_EQ(OptionsManager::Instance()->GetSystemLanguage(), language);
    // Both messages contain this text, so a count still at 1 means that the session reset did not
    // start a second detection.
    EXPECT_EQ(Logged("system language"), 1);
}

/// Sets the system's language for one test.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* locale) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // Copied into a string before setenv runs, as that call may invalidate the pointer
            // from getenv. An unset variable is kept as nullopt, apart from one set to empty text.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, locale, 1);
        }
    }
    ~SystemLanguage() {
        for (std::size_t i = 0; i < std::size(Names); ++i)
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
    }

private:
    // All three are set because any of them can decide the locale, and one left over from the
    // environment could override the test's choice.
    static constexpr const char* Names[] = {"LANG", "LANGUAGE", "LC_ALL"};
    // Holds one entry for each of Names, in the same order; the destructor pairs them by index.
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(OptionsManagerTest, SystemLanguageIsTheOfferedLanguageOfTheSystemLocale) {
    AddFile("localization/settings.json", R"({"type": "LocaleSettings", "defaultLocale": "en",
        "locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
    // The offered name decides, not the locale code beside it: every row offers "fr" as the code,
    // yet a French system finds no match under DE and gets EN.
    const struct {
        const char* system;
        const char* offered;
        const char* language;
    } cases[] = {{"fr_CA.UTF-8", "FR", "FR"}, {"fr_CA.UTF-8", "DE", "EN"}, {"ja_JP.UTF-8", "FR", "EN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        const SystemLanguage system(c.system);
        // The language stays fixed for a run, so each case needs a new one, begun after the
        // environment is changed.
        Restart();
        OptionsConfig config;
        config.availableLanguages = {{"EN", "en"}, {c.offered, "fr"}};
        const Ref<OptionsManager> options = OptionsManager::Instance();
        options->SetConfig(&config);
        EXPECT_EQ(options->GetSystemLanguage(), c.language);
    }
    // The log is counted across the restarts: one case of three finds its language and two fall
    // back.
    EXPECT_EQ(Logged("Detected system language: $FR"), 1);
    EXPECT_EQ(Logged("Could not detect compatible system language, defaulting to EN."), 2);
}

TEST_F(OptionsManagerTest, UnfinishedLanguagesJoinOnlyWhileSwitchedOn) {
    const Ref<OptionsManager> options = OptionsManager::Instance();
    OptionsConfig config;
    config.availableLanguages = {{"EN", "en"}};
    config.WIPLanguages = {{"FR", "fr"}};
    auto* wip = AddAsset<Common::BoolVariable>("blackboard/probe-wip",
                                               R"({"type": "BoolVariable", "_id": "probe-wip", "scope": "System"})");
    config.enableWIPLanguagesVariable = wip;
    options->SetConfig(&config);

    EXPECT_EQ(options->GetLanguagesConfig().Count(), 1);
    wip->SetValue(true);
    EXPECT_TRUE(options->GetLanguagesConfig().ContainsKey("FR"));
    // The manager holds a pointer to the config, so this edit counts without another SetConfig.
    // With the switch on, EN now stands in both tables, and the duplicate is refused instead of
    // replacing the finished entry.
    config.WIPLanguages = {{"EN", "en"}};
    EXPECT_THROW(options->GetLanguagesConfig(), ArgumentError);
}

} // namespace
} // namespace Velmora
