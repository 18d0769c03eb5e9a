/*
 * Finds the visual for a prompt's action and hands it to the element as a sprite or a string.
 * Setup walks the chain of fallbacks until one set reports success. Each kind of set reads the
 * action from the element and declines when it is null or not in its table. The icon kind also
 * picks its table by the current pad and, as a side effect, may change the default glyphs of all
 * texts.
 */
#include "VelmoraGame/Input/InputActionsDisplaySet.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Input/InputInstructionElement.h"

namespace Velmora::Game {

// The chain must end in a null fallback, since the loop stops only at a match or at the end. A set
// that declines leaves the element untouched for the next one.
void InputActionsDisplaySetBase::Setup(InputInstructionElement& element) const {
    for (const InputActionsDisplaySetBase* set = this; set; set = set->fallbackSet)
        if (set->TryPerformSetup(element))
            return;
    throw MissingKeyError("No action found for {}", element.LogName());
}

PromptPlatform InputActionsIconDisplaySet::ChoosePlatform() const {
    const InputDevice* pad = Input::Current(DeviceKind::Gamepad);
    // Without a pad the default glyph set stays as it was.
    if (!pad)
        return PromptPlatform::Desktop;
    const bool shapeFaces = pad->Family() == GamepadFamily::ShapeFaces;
    // The on-screen usage is tested before the faces, so an on-screen pad of the shape family
    // takes the touch glyphs while its icons still come from the ShapeFacePad table. A glyph set
    // that is null leaves the current default in place.
    GlyphSet* glyphs = pad->HasUsage(OnScreenUsage) ? touchGlyphs : shapeFaces ? shapeFaceGlyphs : letterFaceGlyphs;
    if (glyphs)
        Text::SetDefaultGlyphSet(glyphs);
    return shapeFaces ? PromptPlatform::ShapeFacePad : PromptPlatform::LetterFacePad;
}

bool InputActionsIconDisplaySet::TryPerformSetup(InputInstructionElement& element) const {
    const PromptPlatform platform = ChoosePlatform();
    // The choice is between whole tables: when the platform has its own table and the action is
    // missing there, `icons` is not consulted and the prompt goes on to fallbackSet.
    const PromptIconTable& table = platformIcons.ContainsKey(platform) ? platformIcons[platform] : icons;
    InputAction* action = element.InputActionRef();
    if (!action || !table.ContainsKey(action))
        return false;
    element.SetupAction(table[action]);
    return true;
}

bool InputActionsTextDisplaySet::TryPerformSetup(InputInstructionElement& element) const {
    InputAction* action = element.InputActionRef();
    if (!action || !strings.ContainsKey(action))
        return false;
    element.SetupAction(strings[action]);
    return true;
}

// A name that is no key fails the load here, where the content check sees it, rather than the first prompt.
void InputActionsKeyDisplaySet::OnLoaded() {
    for (const auto& pair : keys)
        Input::KeyDisplayName(pair.value);
}

bool InputActionsKeyDisplaySet::TryPerformSetup(InputInstructionElement& element) const {
    InputAction* action = element.InputActionRef();
    if (!action || !keys.ContainsKey(action))
        return false;
    // The name is looked up at every setup rather than kept from OnLoaded, so a refresh asks for
    // it anew.
    element.SetupAction(Input::KeyDisplayName(keys[action]));
    return true;
}

bool InputActionsLocalizedTextDisplaySet::TryPerformSetup(InputInstructionElement& element) const {
    InputAction* action = element.InputActionRef();
    if (!action || !strings.ContainsKey(action))
        return false;
    // The element receives a finished string, so another language shows only after the next Setup.
    element.SetupAction(strings[action].GetLocalizedString());
    return true;
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(InputActionsDisplaySetBase, Asset) {
    type.Field("fallbackSet", &InputActionsDisplaySetBase::fallbackSet);
}

VELMORA_TYPE(InputActionsIconDisplaySet, InputActionsDisplaySetBase) {
    type.Field("icons", &InputActionsIconDisplaySet::icons);
    type.Field("platformIcons", &InputActionsIconDisplaySet::platformIcons);
    type.Field("letterFaceGlyphs", &InputActionsIconDisplaySet::letterFaceGlyphs);
    type.Field("shapeFaceGlyphs", &InputActionsIconDisplaySet::shapeFaceGlyphs);
    type.Field("touchGlyphs", &InputActionsIconDisplaySet::touchGlyphs);
}

VELMORA_TYPE(InputActionsTextDisplaySet, InputActionsDisplaySetBase) {
    type.Field("strings", &InputActionsTextDisplaySet::strings);
}

VELMORA_TYPE(InputActionsKeyDisplaySet, InputActionsDisplaySetBase) {
    type.Field("keys", &InputActionsKeyDisplaySet::keys);
}

VELMORA_TYPE(InputActionsLocalizedTextDisplaySet, InputActionsDisplaySetBase) {
    type.Field("strings", &InputActionsLocalizedTextDisplaySet::strings);
}

} // namespace Velmora
