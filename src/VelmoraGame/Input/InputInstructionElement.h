#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Engine/Core/Component.h"

namespace Velmora {
class InputAction;
class LocalizedLabel;
class RectTransform;
class Sprite;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

class VelmoraInputManager;

/// One prompt: the visual of an action in the active control scheme (an icon in `img`, or a key name in `textBox`
/// inside `textContainer`) beside what it does (`resultTextBox`, kept translated by `localizeEvent`). It follows
/// scheme changes by itself; RefreshedEvent tells a row to lay itself out again.
class InputInstructionElement : public MonoBehaviour {
public:
    Ref<UiImage> img;
    Ref<SceneObject> textContainer;
    Ref<Text> textBox;
    Ref<Text> resultTextBox;
    Ref<LocalizedLabel> localizeEvent;
    /// The backing of the result, drawn only while there is a result to read on it.
    Ref<UiImage> resultPlate;
    /// Shows autoSetupAction with autoSetupResult when it starts.
    bool autoSetup = false;
    InputAction* autoSetupAction = nullptr;
    Common::LocalizedString autoSetupResult;
    Event<> RefreshedEvent;

    InputAction* InputActionRef() const { return action_; }

    /// An empty result shows the visual alone.
    void Show(InputAction* action, const Common::LocalizedString& result);
    /// Asks the active scheme's display set again; throws MissingKeyError when no set knows the action.
    void Refresh();
    void SetupAction(Sprite* icon);
    void SetupAction(const std::string& text);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnResultUpdated();
    void RebuildLayout();

    InputAction* action_ = nullptr;
    Ref<VelmoraInputManager> inputManager_;
    Ref<RectTransform> rectTransf_;
};

} // namespace Velmora::Game
