#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"

namespace Velmora {
class GlyphSet;
class InputAction;
class InputDevice;
class Sprite;
} // namespace Velmora

namespace Velmora::Game {

class InputInstructionElement;

/// How one control scheme shows its actions in prompts. A set that has nothing for an action passes the prompt to
/// its fallback, so a scheme can override a few actions of another.
class InputActionsDisplaySetBase : public Asset {
public:
    InputActionsDisplaySetBase* fallbackSet = nullptr;

    /// Asks this set and then its fallbacks; throws MissingKeyError "No action found for ..." when none knows the
    /// element's action.
    void Setup(InputInstructionElement& element) const;

protected:
    /// Shows the action on the element and returns true, or returns false when this set has nothing for it.
    virtual bool TryPerformSetup(InputInstructionElement& element) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// The faces a pad shows, which decide the icons of its prompts.
enum class PromptPlatform { Desktop = 0, LetterFacePad = 1, ShapeFacePad = 2 };
VELMORA_ENUM(PromptPlatform, Desktop, LetterFacePad, ShapeFacePad);

using PromptIconTable = Common::GenericDictionary<InputAction*, Sprite*>;

/// Icons by action. When a pad was used last, its faces choose the table (`platformIcons`, else `icons`), and the
/// glyphs that texts show inline follow the pad too: the touch set for the on-screen pad.
class InputActionsIconDisplaySet : public InputActionsDisplaySetBase {
public:
    PromptIconTable icons;
    Common::GenericDictionary<PromptPlatform, PromptIconTable> platformIcons;
    GlyphSet* letterFaceGlyphs = nullptr;
    GlyphSet* shapeFaceGlyphs = nullptr;
    GlyphSet* touchGlyphs = nullptr;

    /// The table for the pad that was used last, or the desktop's without one; chooses the inline glyphs as it goes.
    PromptPlatform ChoosePlatform() const;

protected:
    bool TryPerformSetup(InputInstructionElement& element) const override;

private:
    VELMORA_DESCRIBED;
};

/// Key names by action, as written.
class InputActionsTextDisplaySet : public InputActionsDisplaySetBase {
public:
    Common::GenericDictionary<InputAction*, std::string> strings;

protected:
    bool TryPerformSetup(InputInstructionElement& element) const override;

private:
    VELMORA_DESCRIBED;
};

/// Keys by action, named by control ("z") and shown as the keyboard's layout prints them: "Y" on a German one.
class InputActionsKeyDisplaySet : public InputActionsDisplaySetBase {
public:
    Common::GenericDictionary<InputAction*, std::string> keys;

    /// Throws ArgumentError for a key name that the keyboard lacks.
    void OnLoaded() override;

protected:
    bool TryPerformSetup(InputInstructionElement& element) const override;

private:
    VELMORA_DESCRIBED;
};

/// Key names by action, from a string table.
class InputActionsLocalizedTextDisplaySet : public InputActionsDisplaySetBase {
public:
    Common::GenericDictionary<InputAction*, Common::LocalizedString> strings;

protected:
    bool TryPerformSetup(InputInstructionElement& element) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
