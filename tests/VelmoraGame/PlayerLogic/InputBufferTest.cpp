/*
 * Checks how key presses become buffered combo inputs, how long and in which order they are
 * offered, and how holding a command builds a charge. A probe on the player receives the offers
 * and can consume them, BufferedInputRunner keeps the buffer and the held buttons, and
 * ChargeAttackRunner is initialised with that runner. The charge particles and sound are spawned
 * below the player and follow its charge. The fixture's Key changes a key and steps a frame, while
 * Input::Key leaves the step to the test. Timings assume 60 steps a second.
 */
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"
#include "VelmoraGame/PlayerLogic/ChargeEffects.h"
#include "VelmoraGame/PlayerLogic/IComboInputReceiver.h"

#include <functional>

namespace Velmora {

using namespace Game;

// Writes down what the buffer offers, and takes what its rule accepts.
class OfferProbe : public MonoBehaviour, public IComboInputReceiver {
public:
    std::vector<ComboInput> offered;
    // By default nothing is accepted, so presses stay in the buffer until they age out.
    std::function<bool(const ComboInput&)> takes = [](const ComboInput&) { return false; };

    void TryReceiveComboInput(const ComboInput& input) override {
        // Written down before the rule is asked, so a consumed input still shows up in the list.
        offered.push_back(input);
        if (takes(input))
            GetComponent<BufferedInputRunner>()->ConsumeInput(input);
    }
    void OnDirectInput(const Velmora::ActionContext&) override {}
};

VELMORA_TYPE(OfferProbe, MonoBehaviour) {}

namespace {

using ComboInputHelpers::Matches;

class InputBufferTest : public InputTest {
public:
    InputBufferTest() {
        VelmoraInputManager::Instance();
        Step(2);
        probe = Spawn<OfferProbe>(R"({"name": "Player", "components": {"OfferProbe": {}, "BufferedInputRunner": {},
            "ChargeAttackRunner": {}}})");
        runner = probe->GetComponent<BufferedInputRunner>();
        Step();
    }

    // The commands and modes offered since the last call, oldest first.
    std::vector<std::pair<InputCommand, InputMode>> Offered() {
        std::vector<std::pair<InputCommand, InputMode>> seen;
        // The exchange empties the probe's list as it is read, so a bare call to Offered serves to
        // discard what has piled up.
        for (const ComboInput& input : std::exchange(probe->offered, {}))
            seen.emplace_back(input.command, input.mode);
        return seen;
    }

    Ref<OfferProbe> probe;
    Ref<BufferedInputRunner> runner;
};

using Offers = std::vector<std::pair<InputCommand, InputMode>>;

TEST_F(InputBufferTest, DescriptionsMatchByCommandModeModifiersAndFreshness) {
    // The first input carries Sprint as a held modifier and the second does not. Both are made in
    // the current frame, which the freshness checks depend on.
    ComboInput press{InputCommand::Attack, InputMode::Press, Vec2(0), {InputCommand::Sprint}};
    ComboInput late{InputCommand::Attack, InputMode::WaitAndPress};
    struct Case {
        ComboInputDescription description;
        const ComboInput* input;
        bool matches;
    };
    // Matching is one-sided. A description asking for Press also accepts WaitAndPress, but not the
    // other way round, and modifiers it does not name are ignored: the first row accepts the press
    // although it carries Sprint. The bool after the mode asks for an input made in the current
    // frame.
    const Case cases[] = {
        {{InputCommand::Attack, InputMode::Press}, &press, true},
        {{InputCommand::Dash, InputMode::Press}, &press, false},
        {{InputCommand::Attack, InputMode::Release}, &press, false},
        {{InputCommand::Attack, InputMode::Press}, &late, true},
        {{InputCommand::Attack, InputMode::WaitAndPress}, &press, false},
        {{InputCommand::Attack, InputMode::Press, false, {InputCommand::Sprint}}, &press, true},
        {{InputCommand::Attack, InputMode::Press, false, {InputCommand::Item}}, &press, false},
        {{InputCommand::Attack, InputMode::Press, true}, &press, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Matches(c.description, *c.input), c.matches) << &c - cases;
    Step();
    EXPECT_TRUE(press.WasBuffered());
    EXPECT_FALSE(Matches({InputCommand::Attack, InputMode::Press, true}, press)) << "made on an earlier frame";
    EXPECT_FALSE(ComboInputHelpers::ButtonPressedOrHeld(InputMode::Release));
    EXPECT_TRUE(ComboInputHelpers::ButtonPressed(InputMode::WaitAndPress));
}

TEST_F(InputBufferTest, PressesAreOfferedUntilTakenOrTooOld) {
    Tap("z");
    EXPECT_EQ(Offered(), (Offers{{InputCommand::Attack, InputMode::Press},
                                 {InputCommand::Attack, InputMode::Hold},
                                 {InputCommand::Attack, InputMode::Press},
                                 {InputCommand::Attack, InputMode::Release}}))
        << "a press not taken is offered again, with the hold while the button is down";
    // Sixteen steps are about 0.27 s and four more make 0.33 s, so the two checks stand on either
    // side of the limit.
    Step(16);
    EXPECT_FALSE(runner->Buffer().empty());
    Step(4);
    EXPECT_TRUE(runner->Buffer().empty()) << "gone after 0.3 s, though never taken";
    // Offers made while the press aged are thrown away, so what follows comes from the last step
    // alone.
    Offered();
    Step();
    EXPECT_TRUE(Offered().empty());
}

TEST_F(InputBufferTest, TakingANewerInputDropsTheOlderAndEndsTheOffering) {
    // No step is taken between the two keys, so both presses fall into the same frame, with the
    // attack as the older one.
    Input::Key("z", true);
    Input::Key("c", true);
    probe->takes = [](const ComboInput& input) { return input.command == InputCommand::Item; };
    Step();
    EXPECT_EQ(Offered(), (Offers{{InputCommand::Attack, InputMode::Press}, {InputCommand::Item, InputMode::Press}}))
        << "oldest first, then no holds once one is taken";
    // Consuming the item input also removes the attack press before it, though the probe refused
    // that one. Which buttons are down is tracked apart from the buffer, so Attack still counts as
    // held.
    EXPECT_TRUE(runner->Buffer().empty());
    EXPECT_TRUE(runner->IsHeld(InputCommand::Attack));

    // The next frame has no presses left to offer, but both buttons are still down, so just their
    // holds arrive.
    probe->takes = [](const ComboInput&) { return false; };
    Step();
    EXPECT_EQ(Offered(), (Offers{{InputCommand::Attack, InputMode::Hold}, {InputCommand::Item, InputMode::Hold}}))
        << "holds in the order of their commands";
}

TEST_F(InputBufferTest, PressesCarryHeldButtonsAndThePauseAfterAKeyframe) {
    // Shift goes down first, so that Sprint is already held when the attack press is recorded.
    Key("leftShift", true);
    Key("z", true);
    ASSERT_FALSE(runner->Buffer().empty());
    EXPECT_TRUE(runner->Buffer().back().HasModifier(InputCommand::Sprint));
    Key("leftShift", false);
    Key("z", false);

    struct Case {
        int framesAfterKeyframe;
        InputMode mode;
    };
    // The WaitAndPress mode belongs to a window after the keyframe: 18 steps are 0.3 s and too
    // early, 42 are 0.7 s and inside it, 72 are 1.2 s and too late. A new keyframe in each case
    // starts the count again.
    for (const Case c : {Case{18, InputMode::Press}, Case{42, InputMode::WaitAndPress}, Case{72, InputMode::Press}}) {
        runner->OnActionKeyframe();
        Step(c.framesAfterKeyframe);
        // Cleared right before the press, so that front() is the press of this case.
        runner->ClearBuffer();
        Input::Key("c", true);
        Step();
        ASSERT_FALSE(runner->Buffer().empty());
        EXPECT_EQ(runner->Buffer().front().mode, c.mode) << c.framesAfterKeyframe;
        // The key has to come up, or the next case would see a hold and no new press.
        Key("c", false);
    }
}

TEST_F(InputBufferTest, AHeldChargeReleasesPastFullOrResetsWithoutARelease) {
    const Ref<ChargeAttackRunner> charge = probe->GetComponent<ChargeAttackRunner>();
    ChargeAttackRunner::Settings settings;
    // The last value is the time to a full charge in seconds, here 0.5 or 30 steps.
    settings.commandPresets.push_back({InputCommand::Attack, nullptr, 0.5f});
    charge->Initialize(settings, runner.Get(), nullptr);
    std::vector<std::string> heard;
    charge->ChargeStarted.Subscribe(owner, [&](InputCommand) { heard.push_back("started"); });
    // The charge is read inside the handler, so it must still have its value when the release is
    // announced; the reset comes after that.
    charge->ChargeReleased.Subscribe(
        owner, [&](InputCommand) { heard.push_back(fmt::format("released at {:.1f}", charge->Charge())); });
    charge->ChargeReset.Subscribe(owner, [&] { heard.push_back("reset"); });

    Key("z", true);
    // 45 steps are 0.75 s, and 0.75 / 0.5 = 1.5, so the charge keeps growing past 1 instead of
    // stopping when full.
    Step(45);
    EXPECT_TRUE(charge->IsFullyCharged());
    Key("z", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "released at 1.5", "reset"}));
    EXPECT_FALSE(charge->IsCharging());

    heard.clear();
    Key("z", true);
    // The key stays down here. Reset drops the charge at once without reporting a release, and the
    // next frame finds the button held and begins again.
    charge->Reset();
    EXPECT_FALSE(charge->IsCharging());
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "reset", "started"})) << "a reset while held starts anew";

    // A second preset for the same command makes the settings invalid, so Initialize throws.
    settings.commandPresets.push_back({InputCommand::Attack, nullptr, 1});
    EXPECT_THROW(charge->Initialize(settings, runner.Get(), nullptr), ArgumentError);
}

TEST_F(InputBufferTest, ChargeEffectsMarkEveryFullChargeOfTheirCommandOnce) {
    const Ref<ChargeAttackRunner> charge = probe->GetComponent<ChargeAttackRunner>();
    ChargeAttackRunner::Settings settings;
    settings.commandPresets = {{InputCommand::Attack, nullptr, 0.25f}, {InputCommand::Item, nullptr, 0.25f}};
    charge->Initialize(settings, runner.Get(), nullptr);
    const Ref<ChargeParticles> glow = Spawn<ChargeParticles>(R"({"name": "Glow", "components": {"ChargeParticles": {},
        "ParticleSystem": {"playOnAwake": false}}})",
                                                             probe->GetObject());
    glow->charged = glow->GetComponent<ParticleSystem>();
    int full = 0;
    glow->fullyCharged.Subscribe(owner, [&] { ++full; });
    Step();
    // A charge lasts at least 20 steps, about 0.33 s against the 0.25 s needed, so all three
    // become full. The first is the item command, which the particles ignore, and the two attacks
    // make the count of 2.
    for (const char* key : {"c", "z", "z"}) {
        Key(key, true);
        Step(20);
        Key(key, false);
    }
    EXPECT_EQ(full, 2) << "not for another command; again for a second charge";
    EXPECT_FALSE(glow->charged->IsPlaying()) << "stopped with the charge";
}

TEST_F(InputBufferTest, TheChargeSoundPlaysWhileItsCommandChargesAndRisesOnceFull) {
    const Ref<ChargeAttackRunner> charge = probe->GetComponent<ChargeAttackRunner>();
    ChargeAttackRunner::Settings settings;
    settings.commandPresets = {{InputCommand::Attack, nullptr, 0.25f}, {InputCommand::Item, nullptr, 0.25f}};
    charge->Initialize(settings, runner.Get(), nullptr);
    // The sound reference points at the emitter on the same object, and Charged starts at 0 so
    // that the rise to 1 can be seen.
    const Ref<ChargeSfx> hum = Spawn<ChargeSfx>(R"({"name": "Hum", "components": {
        "ChargeSfx": {"type": "Attack", "soundEvent": ".:AudioEventEmitter"},
        "AudioEventEmitter": {"event": "event:/Player/Charge", "parameters": [{"name": "Charged", "value": 0}]}}})",
                                                probe->GetObject());
    const AudioEventEmitter& emitter = *hum->soundEvent;
    const auto charged = [&] {
        float value = 0;
        emitter.Instance().GetParameter("Charged", value);
        return value;
    };
    Step();
    Key("c", true);
    Step(20);
    EXPECT_FALSE(emitter.IsPlaying()) << "another command charges";
    Key("c", false);
    Step();

    Key("z", true);
    // Two steps are well short of the 15 that fill 0.25 s, so the sound plays with Charged still
    // at 0. The 20 that follow take the charge past full.
    Step(2);
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_EQ(charged(), 0);
    Step(20);
    EXPECT_EQ(charged(), 1) << "full";
    Key("z", false);
    Step();
    EXPECT_FALSE(emitter.IsPlaying()) << "stopped by the release";

    // A new charge gets the sound playing before Reset is called; the sound has to stop within
    // that call, without a step.
    Key("z", true);
    Step(2);
    ASSERT_TRUE(emitter.IsPlaying());
    charge->Reset();
    EXPECT_FALSE(emitter.IsPlaying()) << "and by a reset";
    Key("z", false);
}

} // namespace
} // namespace Velmora
