#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Common/UI/Popup.h"
#include "Engine/Dialogue/DialogueRunner.h"

namespace Velmora {
class Button;
class HorizontalLayoutGroup;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Velmora

namespace Velmora::Common {

class UIFollowObject;

/// The choices of a script as buttons over the player character. They take no input for a moment after it opens,
/// so that the press that finished the last line does not also choose.
class DialogueOptionsPopup : public Popup {
public:
    /// The dialogue id of the player character, whom the list floats over.
    std::string playerCharId = "Kirsa";
    Ref<CanvasGroup> g;
    Ref<UIFollowObject> follow;
    /// One option: a button with a Text among its children.
    const Button* buttonTemplate = nullptr;
    Ref<RectTransform> optionsParent;
    /// Seconds without input after it starts.
    float delayTime = 0.5f;

    /// A button for each available option; the callback gets the option's index in the whole list.
    void RunOptions(const std::vector<DialogueOption>& options, Callback<int> callback);
    void OnClick(int i);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;

    void SelectFirstOption() const;

    Callback<int> callback;
    Stopwatch timer;
    std::vector<Ref<Button>> buttons_;
};

/// Mirrors the line box and its pins when the speaker is on the right half of the screen, so that the box opens
/// towards the middle; a centred preset keeps the box centred and moves only the pins.
class TextBoxFlipper : public MonoBehaviour {
public:
    Ref<RectTransform> pin;
    std::vector<Ref<RectTransform>> extraPins;
    bool centerBox = false;

    void OnLeftSide();
    void OnRightSide();
    void OnForcedUnder(bool forced);
    void UpdateCentered(bool value);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void PlacePins(bool left);

    Ref<RectTransform> rectTransform;
    Ref<HorizontalLayoutGroup> outerGroup;
    Ref<UIFollowObject> follow_;
    Vec2 leftPinPos{0, 0};
    std::vector<Vec2> leftPinPositions;
    bool isLeftSide = true;
};

} // namespace Velmora::Common
