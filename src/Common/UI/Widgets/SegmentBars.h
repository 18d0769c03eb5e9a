#pragma once

#include "Engine/Core/Component.h"

#include <optional>
#include <vector>

// Rows of segment images, spawned from a template under the bar's own object: a discrete bar with an optional
// locked part, a bar that previews a change, and a page indicator. A segment whose look is none is hidden.

namespace Velmora {
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

class IToggle;

/// What clearing keeps, and what follows an empty value; shared by the bars that clear and show emptiness.
class SegmentRow : public MonoBehaviour {
public:
    bool clearOnInit = true;
    /// Children that clearing keeps.
    std::vector<Ref<SceneObject>> clearExceptions;
    UiImage* elementTemplate = nullptr;
    /// Shown only while the value is 0; never destroyed by clearing.
    Ref<SceneObject> emptyBarToggle;
    /// On only while the value is 0.
    std::vector<Ref<IToggle>> emptyToggles;

    int Max() const { return static_cast<int>(elements_.size()); }
    const std::vector<Ref<UiImage>>& Elements() const { return elements_; }
    /// Destroys every child but the exceptions and the empty-bar toggle, and forgets the segments.
    void Clear();

protected:
    void Append(int count);
    static void Show(UiImage& segment, Sprite* look);
    void ShowEmptiness(bool empty);

    std::vector<Ref<UiImage>> elements_;

private:
    VELMORA_DESCRIBED;
};

/// Filled, empty and locked segments.
class DiscreteBar : public SegmentRow {
public:
    Sprite* filledSprite = nullptr;
    Sprite* emptySprite = nullptr;
    Sprite* lockedSprite = nullptr;

    /// Segments from `lockThreshold` on are locked.
    void Build(int startingValue, int capacity, std::optional<int> lockThreshold = std::nullopt);
    void SetValue(int value);

private:
    VELMORA_DESCRIBED;

    std::optional<int> lockThreshold_;
};

/// The current value and what a change would make of it: segments past `Max` show that it does not fit.
class ProjectionDiscreteBar : public MonoBehaviour {
public:
    bool clearOnInit = true;
    UiImage* elementTemplate = nullptr;
    Sprite* filledSprite = nullptr;
    Sprite* emptySprite = nullptr;
    Sprite* projectionOkSprite = nullptr;
    Sprite* projectionFailedSprite = nullptr;
    int Max = 0;

    void Build(int startingValue, int max);
    void SetValue(int value, int projection);
    const std::vector<Ref<UiImage>>& Elements() const { return elements_; }

private:
    VELMORA_DESCRIBED;

    void Resize(int count);

    std::vector<Ref<UiImage>> elements_;
};

/// One mark per page; the current one selected, and with `showCompleted` the earlier ones completed.
class PageIndicator : public SegmentRow {
public:
    Sprite* regularSprite = nullptr;
    Sprite* selectedSprite = nullptr;
    bool showCompleted = false;
    Sprite* completedSprite = nullptr;

    void Build(int startingValue, int total);
    void SetValue(int value);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
