#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "VelmoraGame/Input/ControlSchemeId.h"

namespace Velmora {
class Text;
}

namespace Velmora::Game {

class VelmoraInputManager;

/// A text with one wording per control scheme ("Press Z" or "Tap the sword"), kept to the active scheme.
///
///     "ControlSchemeDependentText": { "table": "GameStrings",
///                                     "textTable": { "Keyboard": "hint_keys", "Gamepad": "hint_pad" } }
class ControlSchemeDependentText : public MonoBehaviour {
public:
    /// Turns each written "\n" (a backslash and an n) into a line break.
    bool fixLineSkips = true;
    /// The Text on its own object when not set.
    Ref<Text> targetOverride;
    Common::GenericDictionary<ControlSchemeId, std::string> textTable;
    /// When set, the texts are keys of this string table, shown in the selected language and again when it changes.
    std::string table;

    /// Throws MissingKeyError for a scheme without a text.
    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    Ref<Text> myComponent_;
    Ref<VelmoraInputManager> inputManager_;
};

} // namespace Velmora::Game
