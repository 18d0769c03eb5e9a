#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTest.h"

#include <map>

namespace Velmora {
namespace {

using KeyLabelsTest = InputTest;

/// A German keyboard as far as it differs: Y and Z change places and the minus key prints a sharp s. It also
/// answers for keys that no layout moves, which must not be asked.
std::string German(std::string_view key) {
    static const std::map<std::string, std::string, std::less<>> printed = {
        {"y", "Z"}, {"z", "Y"}, {"minus", "ß"}, {"space", "Leertaste"}, {"f1", "X"}, {"leftShift", "X"}};
    const auto found = printed.find(key);
    return found == printed.end() ? std::string() : found->second;
}

std::string ShownOn(const InputDevice& keyboard, std::string_view key) {
    return keyboard.FindControl(key)->DisplayName();
}

TEST_F(KeyLabelsTest, KeyboardsShowTheLayoutsNamesForPrintedKeysOnly) {
    const InputDevice& before = InputSystem::Get().Ensure(DeviceKind::Keyboard);
    int told = 0;
    InputSystem::Get().keyLabelsChanged.Subscribe(owner, [&told] { ++told; });
    Input::SetKeyLabels(German);
    EXPECT_EQ(told, 1);
    const InputDevice& after = *InputSystem::Get().Find(Input::DeviceAdded({.kind = DeviceKind::Keyboard}));

    const struct {
        std::string key;
        std::string shown;
    } cases[] = {{"z", "Y"},        {"y", "Z"},         {"minus", "ß"}, {"c", "C"},
                 {"digit1", "1"},   {"space", "Space"}, {"f1", "F1"},   {"leftShift", "Left Shift"},
                 {"shift", "Shift"}};
    for (const auto& [key, shown] : cases) {
        EXPECT_EQ(ShownOn(before, key), shown) << key << " on the keyboard that was there";
        EXPECT_EQ(ShownOn(after, key), shown) << key << " on a keyboard added later";
        EXPECT_EQ(Input::KeyDisplayName(key), shown) << key;
    }

    // Play still goes by position: the key in the place of Z is still "z".
    InputAction& attack = Game().GetAction("Attack");
    attack.Enable();
    Record(attack);
    Tap("z");
    EXPECT_EQ(Heard().front(), "started Ingame/Attack z");

    Input::SetKeyLabels(nullptr);
    EXPECT_EQ(ShownOn(before, "z"), "Z") << "without a layout, keys keep their own names";
    EXPECT_EQ(Input::KeyDisplayName("minus"), "-");
    EXPECT_THROW(Input::KeyDisplayName("buttonSouth"), ArgumentError);
    EXPECT_THROW(Input::KeyDisplayName("Z"), ArgumentError) << "keys are named by control";
}

} // namespace
} // namespace Velmora
