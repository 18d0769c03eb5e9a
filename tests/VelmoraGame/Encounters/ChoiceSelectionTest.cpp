/*
 * Fires a choice trigger from a chest and checks what the player is offered, what a pick does and
 * what is reported back. A fire opens a popup whose elements wrap the options; clicking one
 * applies that option, and its done callback leads to the trigger's own callback and the closing
 * of the popup. The outcome is read from two places: the fixture's callback counter, and the
 * completed flag on the chest's blackboard. Helpers that read the popup rely on an earlier fire
 * having opened one.
 */
#include "VelmoraGame/Encounters/ChoiceSelection.h"
#include "Common/Blackboards/Blackboard.h"
#include "Common/Blackboards/BlackboardComponent.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"

namespace Velmora::Game {

namespace {

/// An option that counts its applications and calls back at once, or when the test says.
class TestOption final : public IChoiceOption {
public:
    // With deferred left false the option finishes inside Apply; with true it stays unfinished
    // until the test calls pending.
    explicit TestOption(std::string name, bool deferred = false) : name_(std::move(name)), deferred_(deferred) {}

    void Apply(Common::CallbackContext&, Callback<> done) override {
        ++applied;
        // Keeping done instead of calling it holds the selection half way, so a test can look at
        // the popup between the click and the effect.
        if (deferred_)
            pending = std::move(done);
        else
            done();
    }
    std::string Name() const override { return name_; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return {}; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    Common::DataValue GetData(std::string_view) const override { return {}; }

    int applied = 0;
    // Holds a callback only after a deferred option has been applied, so a test must pick the
    // option before calling it.
    Callback<> pending;

private:
    std::string name_;
    bool deferred_;
};

/// Builds fresh options each time it is asked.
class CountingBuilder final : public IChoiceBuilder {
public:
    // The options are new objects on each call, so the call count tells whether an offer was
    // rebuilt or kept, which the names alone could not show.
    ChoiceOptions BuildOptions(Common::CallbackContext&) override {
        ++calls;
        return {std::make_shared<TestOption>("Heal"), std::make_shared<TestOption>("Coins")};
    }
    int calls = 0;
};

} // namespace

/// A chest with a board of its own, and the player who opens it.
class ChoiceSelectionTest : public GameTest {
protected:
    void SetUp() override {
        EnemyKindScene::StartSession();
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Chest", "components": {"BlackboardComponent": {}}}, {"name": "Opener"}])");
        // The context can only be made once the scene has loaded, because it needs the chest and
        // the opener as found objects; hence the optional member.
        context.emplace(Scenes::Find("Chest"), Scenes::Find("Opener"));
        Step();
    }

    // A popup still open is closed while the counters exist: its closing reports to them.
    void TearDown() override {
        if (const Ref<ChoicePopup> open = Scenes::FindFirst<ChoicePopup>()) {
            open->Close();
            Step();
        }
    }

    // Looks the popup up afresh after two frames. It is null when the offer opened nothing, and
    // the counter keeps adding up over several fires within a test.
    void Fire(ChoiceSelectionTrigger& trigger) {
        trigger.Fire(*context, Callback<>(owner, [this] { ++callbacks; }));
        Step(2);
        popup = Scenes::FindFirst<ChoicePopup>();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& element : popup->group->Elements())
            names.push_back(element->LocalizedItem()->OriginalItem().Name());
        return names;
    }

    // Needs an open popup and an index within its elements; the two frames afterwards let the pick
    // take effect and the popup close.
    void Pick(int index) {
        popup->group->Elements()[static_cast<std::size_t>(index)]->OnClick();
        Step(2);
    }

    bool Completed() { return context->SourceBlackboard()->At(Common::CallbackContext::CompletedKey).As<bool>(); }

    std::optional<Common::CallbackContext> context;
    Ref<ChoicePopup> popup;
    int callbacks = 0;
};

TEST_F(ChoiceSelectionTest, APickAppliesItsOptionReportsOnceAndTheSameOfferComesBack) {
    auto builder = std::make_shared<CountingBuilder>();
    ChoiceSelectionTrigger trigger({builder});
    Fire(trigger);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Heal", "Coins"}));
    EXPECT_FALSE(Completed());

    // Taken before the pick, since the popup that leads to the option is gone afterwards. The
    // unchecked cast holds because CountingBuilder makes nothing but TestOption objects.
    const auto coins = std::static_pointer_cast<TestOption>(std::const_pointer_cast<Common::IDisplayableItem>(
        popup->group->Elements()[1]->LocalizedItem()->SharedOriginal()));
    Pick(1);
    EXPECT_EQ(coins->applied, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Scenes::FindFirst<ChoicePopup>()) << "the popup closes once the pick has taken effect";

    Fire(trigger);
    EXPECT_EQ(builder->calls, 1) << "the kept offer is shown again, without building a new one";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Heal", "Coins"}));
    EXPECT_FALSE(Completed()) << "each opening starts not completed";
}

TEST_F(ChoiceSelectionTest, BackingOutReportsNotCompletedAndALatePickKeepsThePopupUntilItIsDone) {
    const auto slow = std::make_shared<TestOption>("Slow", true);
    const auto trigger = ChoiceSelectionTrigger::FromOptions(
        {std::make_shared<TestOption>("A"), slow, std::make_shared<TestOption>("C")});
    Fire(*trigger);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "Slow", "C"}));
    // Closing without a click still runs the callback, so the count reaches 1 while the completed
    // flag stays false.
    popup->Close();
    Step(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Completed());

    Fire(*trigger);
    Pick(1);
    EXPECT_EQ(slow->applied, 1);
    // The 1 is left from backing out of the first opening; the pick adds its own report only after
    // pending has run, which makes it 2.
    EXPECT_EQ(callbacks, 1) << "nothing is reported before the option has taken effect";
    EXPECT_TRUE(Scenes::FindFirst<ChoicePopup>());
    slow->pending();
    Step(2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Scenes::FindFirst<ChoicePopup>());
}

TEST_F(ChoiceSelectionTest, AnOfferWithNothingInItCountsAsCompleted) {
    // No builder and no options: the callback must still come, or whatever waits on the trigger
    // would never go on.
    ChoiceSelectionTrigger trigger;
    Fire(trigger);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Scenes::FindFirst<ChoicePopup>());
}

} // namespace Velmora::Game
