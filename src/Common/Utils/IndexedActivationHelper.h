#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Errors.h"

#include <algorithm>
#include <vector>

namespace Velmora::Common {

/// Keeps the items up to an index on and the rest off, calling back only for the items that cross the index, in
/// ascending order. All items count as off at the start (index -1). With Param, every call also gets that argument:
///
///     IndexedActivationHelper<Ref<SceneObject>> pips(objects, {this, &Bar::ShowPip});
///     pips.SetActiveIndex(health - 1);
template <class T, class... Param>
class IndexedActivationHelper {
public:
    using SetActive = Callback<const T&, bool, Param...>;

    /// Throws ArgumentError for an empty `setActive`.
    IndexedActivationHelper(std::vector<T> items, SetActive setActive)
        : items_(std::move(items)), setActive_(std::move(setActive)) {
        if (!setActive_)
            throw ArgumentError("setActive");
    }

    int CurrentIndex() const { return currentIndex_; }

    /// Clamped to -1 .. count - 1; with no items nothing happens.
    void SetActiveIndex(int newIndex, Param... param) {
        if (items_.empty())
            return;
        newIndex = std::clamp(newIndex, -1, static_cast<int>(items_.size()) - 1);
        const int oldIndex = currentIndex_;
        currentIndex_ = newIndex;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i)
            if ((oldIndex < i) != (newIndex < i))
                setActive_(items_[static_cast<std::size_t>(i)], newIndex >= i, param...);
    }
    /// All off.
    void Reset(Param... param) { SetActiveIndex(-1, param...); }

private:
    std::vector<T> items_;
    SetActive setActive_;
    int currentIndex_ = -1;
};

} // namespace Velmora::Common
