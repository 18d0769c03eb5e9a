/*
 * Compares the generated input wrapper with the input asset that the game's content holds, then
 * drives it with key taps. The asset comparison goes through a flat text form. The later tests
 * enable the wrapper's own maps and watch phases arrive, through the fixture's record or through a
 * listener registered on the System map.
 */
#include "Generated/VelmoraInput.h"
#include "Engine/Input/InputTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using Generated::VelmoraInput;
using testing::ElementsAre;

using VelmoraInputTest = InputTest;

// Turns an asset into lines of text, so that two separate copies can be compared by value and a
// mismatch shows the line that differs. Order counts: a map's actions come before its bindings,
// and the control schemes come last.
std::vector<std::string> Describe(const InputActionAsset& asset) {
    std::vector<std::string> lines;
    for (const auto& map : asset.Maps()) {
        for (const auto& action : map->Actions())
            lines.push_back(fmt::format("{} {} {} {}", action->FullName(), EnumName(action->Type()),
                                        action->ExpectedControlType(), action->InitialStateCheck()));
        for (const InputBinding& binding : map->Bindings())
            lines.push_back(fmt::format("{}: {} {} {} {} {} {}", binding.action, binding.name, binding.path,
                                        binding.groups, binding.interactions, binding.processors,
                                        binding.isPartOfComposite));
    }
    // Compares the first device of a scheme; at(0) throws if a scheme has none.
    for (const ControlScheme& scheme : asset.ControlSchemes())
        lines.push_back(scheme.name + " " + scheme.bindingGroup + " " + scheme.devices.at(0).devicePath);
    return lines;
}

TEST_F(VelmoraInputTest, EmbedsTheTextThatContentHolds) {
    const VelmoraInput input;
    EXPECT_EQ(Describe(input.asset()), Describe(Game()));
    // Compares addresses, so the lookup has to land in this instance's own asset and not in an
    // equal copy.
    EXPECT_EQ(&input.FindAction("Ingame/Move", true)->Map(), &input.asset().Map(1));
}

TEST_F(VelmoraInputTest, AccessorsNameEveryActionWithoutBlanksAndHyphens) {
    VelmoraInput input;
    EXPECT_EQ(input.System().OpenDebug().FullName(), "System/Open Debug");
    EXPECT_EQ(input.Ingame().SwitchSpecialUp().FullName(), "Ingame/Switch Special Up");
    EXPECT_EQ(input.UI().Menu_LeftSmall().FullName(), "UI/Menu_Left-Small");
    EXPECT_EQ(input.StoryPictures().Pan().FullName(), "Story Pictures/Pan");
    EXPECT_EQ(input.TouchControls().Point().FullName(), "Touch Controls/Point");
    EXPECT_EQ(input.KeyboardScheme().name, "Keyboard");
    // The accessor has to return the same object on both calls, not a fresh copy.
    EXPECT_EQ(&input.GamepadScheme(), &input.GamepadScheme());
}

TEST_F(VelmoraInputTest, ItsMapsAreApartFromTheContentCopy) {
    VelmoraInput input;
    input.Enable();
    EXPECT_TRUE(input.UI().enabled());
    EXPECT_FALSE(Game().Map(2).IsEnabled());

    Record(input.Ingame().Attack());
    Tap("z");
    EXPECT_THAT(Heard(),
                ElementsAre("started Ingame/Attack z", "performed Ingame/Attack z", "canceled Ingame/Attack z"));
}

// Keeps what it hears in order. Pause and OpenLoadout add the phase, which lets a test tell one
// full tap from a doubled one.
class Listener : public VelmoraInput::ISystemActions {
public:
    void OnPause(const ActionContext& context) override { heard.push_back("Pause " + EnumName(context.phase)); }
    void OnOpenDebug(const ActionContext&) override { heard.push_back("OpenDebug"); }
    void OnOpenLoadout(const ActionContext& context) override {
        heard.push_back("OpenLoadout " + EnumName(context.phase));
    }
    std::vector<std::string> heard;
};

TEST_F(VelmoraInputTest, CallbacksHearEachPhaseOnceAndGoWhenRemoved) {
    VelmoraInput input;
    input.Enable();
    Listener first;
    Listener second;
    input.System().AddCallbacks(&first);
    // Adding the same listener again must not double its calls, and null is ignored: the tap below
    // gives three entries, not six.
    input.System().AddCallbacks(&first);
    input.System().AddCallbacks(nullptr);
    Tap("escape");
    EXPECT_THAT(first.heard, ElementsAre("Pause Started", "Pause Performed", "Pause Canceled"));

    // From here the second listener alone hears the tap, so the first stays at its three entries
    // from escape.
    input.System().SetCallbacks(&second);
    input.System().RemoveCallbacks(&first);
    Tap("tab");
    EXPECT_EQ(first.heard.size(), 3u);
    EXPECT_THAT(second.heard, ElementsAre("OpenLoadout Started", "OpenLoadout Performed", "OpenLoadout Canceled"));

    // Setting null leaves nobody registered, so another tap adds nothing to the second listener's
    // three entries.
    input.System().SetCallbacks(nullptr);
    Tap("tab");
    EXPECT_EQ(second.heard.size(), 3u);
}

} // namespace
} // namespace Velmora
