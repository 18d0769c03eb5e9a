#pragma once

#include "Common/Utils/MonoSwitch.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Game {

/// Enables exactly one of its components, by index; an animation can drive `selection`.
class ComponentSelectorForAnimation : public MonoBehaviour {
public:
    std::vector<Ref<Component>> options;
    int selection = 0;

    int ActiveSelection() const { return activeSelection_; }
    void Select(int index);
    /// Selects `selection` when it is not the active one.
    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    int activeSelection_ = -1;
};

/// Shows exactly one of its objects, by index, wrapping around when stepped.
class ObjectSelector : public MonoBehaviour {
public:
    std::vector<Ref<SceneObject>> options;
    /// The options are the object's direct children, inactive ones too.
    bool optionsAreChildren = false;
    int startingIndex = 0;

    int SelectedIndex() const { return selectedIndex_; }
    void Select(int index);
    void SelectNext();
    void SelectPrevious();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    int Count() const { return static_cast<int>(options.size()); }

    int selectedIndex_ = 0;
};

struct SpriteFadeSwitchEntry {
    std::vector<Ref<SpriteRenderer>> sprites;
};

/// Fades the sprites of the chosen entry in and those of every other entry out.
class SpriteFadeSwitch : public Common::MonoIndexedSwitch<SpriteFadeSwitchEntry> {
public:
    using Entry = SpriteFadeSwitchEntry;
    static constexpr float FadeSeconds = 0.25f;

private:
    VELMORA_DESCRIBED;

    void Refresh(int previousIndex, int index) override;
};

} // namespace Velmora::Game
