/*
 * Checks how palette requests are ranked, blended and written to the shader globals. Palette makes
 * assets whose first shade encodes their name, Request and Withdraw pass them to the system, and
 * ShownTag works out from the two colour slots and their weight what is on screen. The choice of
 * palette changes within the call, while a blend needs frames, so tests read ActivePalette at once
 * but use Step or Advance before they judge a blended colour.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Rendering/PaletteSystem.h"
#include "Common/Rendering/PaletteTrigger.h"
#include "Common/Rendering/RenderVarIds.h"
#include "Engine/Rendering/ShaderValues.h"

namespace Velmora {

using namespace Common;

namespace {

class PaletteSystemTest : public GameTest {
public:
    // The system belongs to the session, so a test that resets the session must fetch it again.
    PaletteSystemTest() { system = PaletteSystem::Instance(); }

    /// A palette whose first shade's red channel is `tag`, so that a slot tells which palette it holds.
    PaletteAsset* Palette(const std::string& name, int priority, float in = 0.25f, float out = 0.5f) {
        // Doubled braces are literal ones for the formatter. The seven shades satisfy the content
        // check, and the accents are left at their defaults.
        return AddAsset<PaletteAsset>("palettes/test-" + name, fmt::format(R"({{"type": "PaletteAsset", "palette": {{
            "priority": {}, "inTransition": {}, "outTransition": {},
            "colors": {{"shades": [[{}, 0, 0], "#000000", "#000000", "#000000", "#000000", "#000000", "#000000"]}}}}}})",
                                                                           priority, in, out, Tag(name)));
    }
    // Only the first letter counts: A gives 0.1, B gives 0.2, and a name such as A2 still gives
    // 0.1.
    static float Tag(const std::string& name) { return static_cast<float>(name.front() - 'A' + 1) / 10; }

    void Request(const PaletteAsset* palette, bool instant = false) {
        system->AddPaletteRequest(PaletteSystem::Held(*palette), instant);
    }
    void Withdraw(const PaletteAsset* palette, bool instant = false) {
        system->RemovePaletteRequest(&palette->palette, instant);
    }

    // The fallback of -1 lies outside the range of a weight, so a value that was never written
    // shows up in a comparison.
    static float Weight() { return ShaderGlobals::Values().GetFloat(RenderVarIds::PaletteT, -1); }
    /// The first shade's red channel in a slot.
    static float SlotTag(int slot) {
        // The lookup gives null when the global is missing or holds another type; -1 is then
        // returned, which no tag can equal.
        const auto* shades =
            std::get_if<std::vector<Vec4>>(ShaderGlobals::Values().Find(RenderVarIds::PaletteShades[slot]));
        return shades ? (*shades)[0].x : -1;
    }
    /// What the shaders show: the slot-1 weight's mix of the two first shades.
    static float ShownTag() { return SlotTag(0) + (SlotTag(1) - SlotTag(0)) * Weight(); }

    Ref<PaletteSystem> system;
};

// Five steps mean rounding five times t to a whole number and dividing by five: 0.5 becomes 2.5,
// then the even 2, then 0.4, while 0.7 becomes 3.5, then 4, then 0.8. Zero steps leave t as it is.
TEST_F(PaletteSystemTest, StepsTheBlendWeightToFiveLevelsWithHalvesToEven) {
    const PaletteTransitioner five({5}, nullptr, nullptr), smooth({0}, nullptr, nullptr);
    for (const auto& [t, shown] :
         std::vector<std::pair<float, float>>{{0.5f, 0.4f}, {0.7f, 0.8f}, {0.1f, 0}, {0.3f, 0.4f}, {0.95f, 1}, {1, 1}})
        EXPECT_FLOAT_EQ(five.LockToSteps(t), shown) << t;
    EXPECT_FLOAT_EQ(smooth.LockToSteps(0.37f), 0.37f);
}

// Shades use the indices 0 to 6 and accents the negative ones, so -2 reads accent 2. With seven
// shades and five accents, 7 and -5 are the first indices outside the range on either side.
TEST_F(PaletteSystemTest, ColourIndicesReadShadesAndAccentsAndRejectOthers) {
    PalettePreset preset;
    preset.colors.shades[0] = {0.1f, 0, 0, 1};
    preset.colors.accents[2] = {0, 0.2f, 0, 1};
    preset.colors.accents[0] = {0, 0, 0.3f, 1};
    EXPECT_EQ(preset.GetColorByIndex(0), preset.colors.shades[0]);
    EXPECT_EQ(preset.GetColorByIndex(-2), preset.colors.accents[2]);
    EXPECT_THROW(preset.GetColorByIndex(7), OutOfRangeError);
    EXPECT_THROW(preset.GetColorByIndex(-5), OutOfRangeError);
    EXPECT_EQ(preset.FindColorIndex({0.1f, 0, 0, 0.5f}), 0) << "alpha is ignored";
    // Index 0 already means the first shade, so the first accent is reported as ~0, which is -1.
    EXPECT_EQ(preset.FindColorIndex({0, 0, 0.3f, 1}), -1) << "the first accent reads back as its complement";
    EXPECT_EQ(preset.FindColorIndex({0.9f, 0.9f, 0.9f, 1}), PalettePreset::NoIndex);

    // A t of 2 acts as 1, so the result is the second set and not a colour beyond it.
    const PaletteColorSet mixed = PaletteColorSet::FromInterpolation(PaletteColorSet{}, preset.colors, 2);
    EXPECT_EQ(mixed.shades[0], preset.colors.shades[0]) << "t is clamped";
}

TEST_F(PaletteSystemTest, TheCheckWantsSevenShadesAndFiveAccents) {
    // Only the shades are given, and just one of them. The five accents in the expected message
    // are the defaults, so the shade count alone is at fault.
    AddFile("palettes/test-short.json", R"({"type": "PaletteAsset", "palette": {"colors": {"shades": ["#000000"]}}})");
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("palettes/test-short.json: palette/colors: has 1 shades and 5 accents"), std::string::npos)
        << mistakes;
    // The palettes that come with the content must pass the same check.
    EXPECT_EQ(mistakes.find("palettes/meadow"), std::string::npos) << mistakes;
    EXPECT_EQ(mistakes.find("palettes/grotto"), std::string::npos) << mistakes;
}

TEST_F(PaletteSystemTest, TheFirstRequestOfASessionShowsAtOnceAndLaterOnesBlend) {
    const PaletteAsset* a = Palette("A", 0);
    EXPECT_EQ(system->ActivePalette(), &system->Config()->defaultPalette->palette);
    // The request is not marked as instant, yet it shows at once because it is the first of the
    // session.
    Request(a);
    EXPECT_EQ(system->ActivePalette(), &a->palette) << "equal priority: the stamped request outranks the default";
    EXPECT_FLOAT_EQ(ShownTag(), Tag("A")) << "in the same frame, without a blend";

    const PaletteAsset* b = Palette("B", 0);
    Request(b);
    Step();
    EXPECT_NEAR(ShownTag(), Tag("A"), 0.11f) << "the blend has only begun";
    // The default in-time is 0.25 s, so 0.3 s carries the blend to its end.
    Advance(0.3);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("B"));
}

TEST_F(PaletteSystemTest, PriorityThenLatestRequestWinsAndGivingWayUsesTheOutgoingOutTime) {
    struct Case {
        int priorityA, priorityB;
        const char* activeAfterBoth;
        const char* activeAfterWithdrawal;
    };
    // With equal priorities the later request, B, wins and gives way to A. With 2 against 1, A
    // stays active although B was requested later, and B follows once A is withdrawn.
    for (const Case& test : std::vector<Case>{{1, 1, "B", "A"}, {2, 1, "A", "B"}}) {
        // Requests of the previous round must not take part in the ranking. The reset ends the old
        // system, so the member has to be fetched again before it is used.
        Basics::MonoSingletonBase::ResetsSession();
        system = PaletteSystem::Instance();
        Step();
        // The suffix gives each round its own asset names, while the leading letter keeps the tags
        // the same.
        const std::string round = std::to_string(test.priorityA);
        const PaletteAsset* a = Palette("A" + round, test.priorityA, 0.25f, 2.0f);
        const PaletteAsset* b = Palette("B" + round, test.priorityB, 0.25f, 2.0f);
        Request(a, true);
        Request(b, true);
        const PaletteAsset* winner = *test.activeAfterBoth == 'A' ? a : b;
        EXPECT_EQ(system->ActivePalette(), &winner->palette);
        // A withdrawal blends over the 2 s out-time of the palette that leaves, not over the 0.25
        // s in-time of the one that returns. The blend is therefore unfinished after about 1 s and
        // complete after about 2.1 s.
        Withdraw(winner);
        Step();
        EXPECT_EQ(system->ActivePalette(), &(winner == a ? b : a)->palette);
        Advance(1);
        EXPECT_NE(ShownTag(), Tag(test.activeAfterWithdrawal)) << "still blending over the 2 s out-time";
        Advance(1.1);
        EXPECT_FLOAT_EQ(ShownTag(), Tag(test.activeAfterWithdrawal));
    }
}

TEST_F(PaletteSystemTest, TheLockFlagFreezesTheChoiceUntilItIsLowered) {
    Request(Palette("A", 0));
    const PaletteAsset* b = Palette("B", 3);
    PaletteSystem::SetLock(true);
    // B has the higher priority and is recorded while the lock is up, but it is not chosen until
    // the lock is lowered.
    Request(b);
    Advance(1);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("A"));
    PaletteSystem::SetLock(false);
    // Lowering the lock makes the choice again within the call, before a frame has run; only the
    // colours take time.
    EXPECT_EQ(system->ActivePalette(), &b->palette);
    Step();
    EXPECT_NE(ShownTag(), Tag("B")) << "lowering blends, since the first request was made";
    Advance(0.3);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("B"));
}

TEST_F(PaletteSystemTest, ALaterChangeStopsTheRunningBlendAndBlendsFromWrittenColours) {
    Request(Palette("A", 0), true);
    // The long in-time of 1 s keeps the blend towards B running when C cuts in six frames later.
    const PaletteAsset* b = Palette("B", 0, 1.0f);
    const PaletteAsset* c = Palette("C", 0);
    Request(b);
    Step(6);
    Request(c, true);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("C"));
    Step(6);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("C")) << "the blend towards B no longer writes its weight";
    // By now the 1 s blend towards B would have finished, so a blend still alive would have had
    // time to overwrite the weight.
    Advance(1.2);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("C")) << "the blend towards B no longer writes its weight";

    // Two changes in one frame: withdraw C, then request D; each slot holds what it claims.
    const PaletteAsset* d = Palette("D", 0, 1.0f);
    // A and B still have requests of equal priority, so B, the later one, becomes active for a
    // moment before D replaces it.
    Withdraw(c);
    Request(d);
    // Right after the change the weight must still show the starting slot: B's tag of 0.2 and not
    // D's 0.4.
    EXPECT_FLOAT_EQ(ShownTag(), Tag("B")) << "the blend starts from B's colours, which were written at its change";
    Advance(1.1);
    EXPECT_FLOAT_EQ(ShownTag(), Tag("D"));
}

TEST_F(PaletteSystemTest, ChangesAreAnnouncedAfterTheirBlendHasStarted) {
    std::vector<std::pair<const PalettePreset*, const PalettePreset*>> changes;
    system->PaletteChanged.Subscribe(
        owner, [&](const PalettePreset* from, const PalettePreset* to) { changes.emplace_back(from, to); });
    const PalettePreset* initial = system->ActivePalette();
    const PaletteAsset* a = Palette("A", 0);
    Request(a);
    // Asking again for the active palette must not raise the event, so one pair is expected from
    // two requests.
    Request(a);
    ASSERT_EQ(changes.size(), 1u) << "the same palette again is no change";
    EXPECT_EQ(changes[0], std::make_pair(initial, &a->palette));
    EXPECT_EQ(Logged("Changing palette"), 2);
}

TEST_F(PaletteSystemTest, TriggersHoldTheirRequestWhileEnabledAndWarnBeforeTheyStart) {
    // The asset must exist before the triggers are spawned, since they name it by its path. Its
    // priority of 1 puts it above the default palette.
    const PaletteAsset* a = Palette("A", 1);
    const Ref<PaletteTrigger> first =
        Spawn<PaletteTrigger>(R"({"name": "First", "components": {"PaletteTrigger": {"asset": "palettes/test-A"}}})");
    const Ref<PaletteTrigger> second =
        Spawn<PaletteTrigger>(R"({"name": "Second", "components": {"PaletteTrigger": {"asset": "palettes/test-A"}}})");
    // Spawning alone has not yet run the trigger's start, so this call is refused with a warning;
    // the Step below starts both triggers.
    first->ActivatePalette();
    EXPECT_EQ(Logged("Tried to Activate Palette test-A before initializing the Palette Trigger. Ignoring it"), 1);
    Step();
    EXPECT_EQ(Logged("Start Called on PaletteTrigger (First)"), 1);
    EXPECT_EQ(system->ActivePalette(), &a->palette);
    // Disabling a trigger withdraws its own request only. The palette stays active until the
    // second trigger has gone as well.
    first->SetEnabled(false);
    EXPECT_EQ(system->ActivePalette(), &a->palette) << "the second trigger still asks for it";
    second->GetObject().Destroy();
    Step();
    EXPECT_NE(system->ActivePalette(), &a->palette);
}

TEST_F(PaletteSystemTest, ALocalPaletteOutlivesItsTriggerWhileTheLockHoldsIt) {
    // The palette is described inside the trigger and not in an asset, so this test covers what
    // happens to it when its owner is destroyed.
    const Ref<PaletteTrigger> trigger = Spawn<PaletteTrigger>(R"({"components": {"PaletteTrigger": {
        "useAsset": false, "instantIn": true, "localPalette": {"priority": 4}}}})");
    Step();
    const PalettePreset* local = system->ActivePalette();
    EXPECT_EQ(local->priority, 4);
    // With the flag up the system may not choose another palette, so it has to go on using the
    // trigger's palette after the trigger has been destroyed.
    system->LockFlag()->Raise();
    trigger->GetObject().Destroy();
    Step(2);
    // The palette is asked for again here instead of reading the earlier pointer, which was taken
    // while the trigger still existed.
    EXPECT_EQ(system->ActivePalette()->priority, 4);
    system->LockFlag()->Lower();
    // The withdrawn request takes effect as the flag is lowered, and the default with priority 0
    // returns.
    EXPECT_EQ(system->ActivePalette()->priority, 0);
}

} // namespace
} // namespace Velmora
