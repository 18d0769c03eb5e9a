#pragma once

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Text/Text.h"

#include <vector>

// The small selection effects: each shows one look while on and gives its targets back their earlier look when off.

namespace Velmora {
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

/// Recolours graphics while on. The colours they had when it woke (or at the last RefreshColors) come back when off.
template <class TGraphic>
class ColorEffectOf : public SelectionEffect {
public:
    std::vector<Ref<TGraphic>> targets;
    Color selectedColor{1, 1, 1, 1};

    /// Records the targets' current colours again, for screens that recolour them.
    void RefreshColors() {
        defaultColors.clear();
        for (const Ref<TGraphic>& target : targets)
            defaultColors.push_back(target ? target->color : Color{1, 1, 1, 1});
    }

protected:
    void OnAwake() override { RefreshColors(); }
    void OnApply(bool on) override {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i])
                targets[i]->SetColor(on || i >= defaultColors.size() ? selectedColor : defaultColors[i]);
    }

    std::vector<Color> defaultColors;
};

class ColorWithUISelection : public ColorEffectOf<Graphic> {
    VELMORA_DESCRIBED;
};

class TextColorWithUISelection : public ColorEffectOf<Text> {
    VELMORA_DESCRIBED;
};

/// Gives its labels `styles` while the state differs from `invert`, and their own styles back otherwise.
class TextStylesWithUISelection : public SelectionEffect {
public:
    std::vector<Ref<Text>> targets;
    Text::FontStyle styles;
    bool invert = false;

protected:
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;

    /// The labels' styles from before the configured one was put on; empty while it is off.
    std::vector<Text::FontStyle> earlier_;
};

/// Swaps the sprite of the image on its object.
class SetSpriteWithSelection : public SelectionEffect {
public:
    Ref<UiImage> image;
    /// The image's sprite when it woke, unless given.
    Sprite* deselectedSprite = nullptr;
    Sprite* selectedSprite = nullptr;

protected:
    void OnAwake() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;
};

/// Enables the nearest image at or above it while on.
class ToggleImageWithUISelection : public SelectionEffect {
public:
    Ref<UiImage> img;

protected:
    void OnAwake() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;
};

/// Activates its targets while the state differs from `invert`.
class ToggleWithUISelection : public SelectionEffect {
public:
    std::vector<Ref<SceneObject>> targets;
    bool invert = false;

protected:
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;
};

/// Raises its event on each turn on.
class InvokeEventWithUISelection : public SelectionEffect {
public:
    Event<> OnSelected;

protected:
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
