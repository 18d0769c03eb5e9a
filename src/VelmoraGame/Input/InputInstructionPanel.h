#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Engine/Core/Component.h"

#include <map>

namespace Velmora {
class InputAction;
class RectTransform;
} // namespace Velmora

namespace Velmora::Common {
class FocusTarget;
}

namespace Velmora::Game {

class InputInstructionElement;
class VelmoraInputManager;

/// A row of prompts built from entries. It hides under on-screen play, which has no buttons to name, and while the
/// focus target above it (the panel it serves) is not focused; without one it counts as focused.
class InputInstructionPanel : public MonoBehaviour {
public:
    static constexpr std::string_view DeleteInputActionName = "UI/Menu_Description_Next";
    static constexpr std::string_view InfoInputActionName = "UI/Submit";

    struct Entry {
        /// Empty for an entry that is always shown.
        std::string id;
        InputAction* inputActionRef = nullptr;
        Common::LocalizedString resultText;
    };

    /// Where the elements go; the panel itself when not set.
    Ref<SceneObject> elementsParentOverride;
    InputInstructionElement* elementTemplate = nullptr;
    std::vector<Entry> baseEntries;
    /// Laid out again after the elements.
    std::vector<Ref<RectTransform>> extraLayoutsToRefresh;

    void RefreshEntries();
    /// Throws ArgumentError when two entries show the same action.
    void RefreshEntries(const std::vector<Entry>& entries);
    /// Takes effect at the next rebuild.
    void SetEntryVisible(const std::string& id, bool visible);
    void RefreshActivation();
    void OnFocusChanged(bool value);
    void DisplayDeletionPrompt() { SetPromptActive(DeleteInputActionName, true); }
    void DoNotDisplayDeletionPrompt() { SetPromptActive(DeleteInputActionName, false); }
    void DisplayInfoPrompt() { SetPromptActive(InfoInputActionName, true); }
    void DoNotDisplayInfoPrompt() { SetPromptActive(InfoInputActionName, false); }

    /// The element showing an action, by the action's "Map/Action" name; null when there is none.
    Ref<InputInstructionElement> Prompt(std::string_view actionName) const;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    bool IsVisible(const Entry& entry) const;
    void Clear();
    SceneObject& ElementsParent() const;
    void RebuildLayouts();
    void SetPromptActive(std::string_view actionName, bool active);

    bool wasSetup_ = false;
    bool focused_ = true;
    std::map<std::string, bool, std::less<>> entryVisibility_;
    std::map<std::string, Ref<InputInstructionElement>, std::less<>> prompts_;
    Ref<VelmoraInputManager> inputManager_;
    Ref<RectTransform> rectTransf_;
    Ref<Common::FocusTarget> focusTarget_;
};

} // namespace Velmora::Game
