/*
 * Draws numbers as rows of images: Build spawns segments from a template, and SetValue walks them,
 * choosing each sprite by comparing the segment's index with the value. The discrete bar and the
 * page indicator share a base that clears, appends and shows emptiness, and their length is fixed
 * by Build, so SetValue has no segments to draw before it. The projection bar keeps its own list
 * and resizes it on each SetValue, as a projected total can run past its maximum.
 */
#include "Common/UI/Widgets/SegmentBars.h"

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

// The template is checked per segment, so a row built with none does not need one.
Ref<UiImage> NewSegment(const UiImage* elementTemplate, SceneObject& parent) {
    if (!elementTemplate)
        throw MissingObjectError("{} has no segment template", parent.Path());
    return Instantiate(elementTemplate, {.parent = Ref<SceneObject>(&parent)});
}

} // namespace

void SegmentRow::Clear() {
    for (const Ref<SceneObject>& child : GetObject().Children())
        if (child != emptyBarToggle &&
            std::find(clearExceptions.begin(), clearExceptions.end(), child) == clearExceptions.end())
            child->Destroy();
    // Max counts this list, so it has to be emptied along with the children, or the next Build
    // would count destroyed segments as well.
    elements_.clear();
}

// Adds to the segments already there: with clearOnInit off, a row of 5 built again with 3 has 8. A
// count of zero or less adds none.
void SegmentRow::Append(int count) {
    for (int i = 0; i < count; ++i)
        elements_.push_back(NewSegment(elementTemplate, GetObject()));
}

// The object is switched on again as well as off, so a segment hidden under one value comes back
// under the next.
void SegmentRow::Show(UiImage& segment, Sprite* look) {
    segment.SetSprite(look);
    segment.GetObject().SetActive(look != nullptr);
}

void SegmentRow::ShowEmptiness(bool empty) {
    if (emptyBarToggle)
        emptyBarToggle->SetActive(empty);
    for (const Ref<IToggle>& toggle : emptyToggles)
        if (toggle)
            toggle->SetOn(empty);
}

void DiscreteBar::Build(int startingValue, int capacity, std::optional<int> lockThreshold) {
    if (clearOnInit)
        Clear();
    // Set before SetValue, which reads it; building without a threshold also drops the one from an
    // earlier build.
    lockThreshold_ = lockThreshold;
    Append(capacity);
    SetValue(startingValue);
}

void DiscreteBar::SetValue(int value) {
    for (int i = 0; i < Max(); ++i) {
        // The lock is tested first and wins over the value: with 5 segments, a value of 4 and a
        // threshold of 3, segments 0 to 2 are filled and 3 and 4 are locked.
        Sprite* look = lockThreshold_ && i >= *lockThreshold_ ? lockedSprite : i < value ? filledSprite : emptySprite;
        if (elements_[i])
            Show(*elements_[i], look);
    }
    ShowEmptiness(value == 0);
}

void ProjectionDiscreteBar::Build(int startingValue, int max) {
    // Set before SetValue, which takes both the row's length and the limit for failed segments
    // from it.
    Max = max;
    if (clearOnInit) {
        // Unlike the shared base, this bar has no exceptions: every child goes, whether it is a
        // segment or not.
        for (const Ref<SceneObject>& child : GetObject().Children())
            child->Destroy();
        elements_.clear();
    }
    Resize(static_cast<int>(elements_.size()) + max);
    SetValue(startingValue, 0);
}

// Grows and shrinks at the end, so the segments that stay keep their index and place. An empty
// reference is dropped from the list without a destroy.
void ProjectionDiscreteBar::Resize(int count) {
    while (static_cast<int>(elements_.size()) < count)
        elements_.push_back(NewSegment(elementTemplate, GetObject()));
    while (static_cast<int>(elements_.size()) > count) {
        if (elements_.back())
            elements_.back()->GetObject().Destroy();
        elements_.pop_back();
    }
}

void ProjectionDiscreteBar::SetValue(int value, int projection) {
    const int total = value + projection;
    // The row is never shorter than Max but grows to show an overflow: with Max 5, value 3 and
    // projection 4 the total is 7, so segments 0 to 2 are filled, 3 and 4 are projected as
    // fitting, and 5 and 6 as failed. A following projection of 1 cuts the row back to 5, with 3
    // projected and 4 empty.
    Resize(std::max(Max, total));
    for (int i = 0; i < static_cast<int>(elements_.size()); ++i) {
        Sprite* look = i >= Max    ? projectionFailedSprite
                       : i < value ? filledSprite
                       : i < total ? projectionOkSprite
                                   : emptySprite;
        if (elements_[i]) {
            elements_[i]->SetSprite(look);
            elements_[i]->GetObject().SetActive(look != nullptr);
        }
    }
}

void PageIndicator::Build(int startingValue, int total) {
    if (clearOnInit)
        Clear();
    Append(total);
    SetValue(startingValue);
}

void PageIndicator::SetValue(int value) {
    for (int i = 0; i < Max(); ++i) {
        // The value is a page index counted from 0: with 4 pages and a value of 2, page 2 is
        // selected, page 3 is regular, and pages 0 and 1 are completed or regular depending on
        // showCompleted. A value equal to the page count selects none.
        Sprite* look = showCompleted && i < value ? completedSprite : i == value ? selectedSprite : regularSprite;
        if (elements_[i])
            Show(*elements_[i], look);
    }
    // For pages 0 is the first one, so the empty-state objects show while that page is selected.
    ShowEmptiness(value == 0);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// The discrete bar and the page indicator name this type as their base, so the shared fields are
// described once, here. The projection bar does not derive from it and lists its own.
VELMORA_TYPE(SegmentRow, MonoBehaviour) {
    type.Field("clearOnInit", &SegmentRow::clearOnInit);
    type.Field("clearExceptions", &SegmentRow::clearExceptions);
    type.Field("elementTemplate", &SegmentRow::elementTemplate);
    type.Field("emptyBarToggle", &SegmentRow::emptyBarToggle);
    type.Field("emptyToggles", &SegmentRow::emptyToggles);
}

VELMORA_TYPE(DiscreteBar, SegmentRow) {
    type.Field("filledSprite", &DiscreteBar::filledSprite);
    type.Field("emptySprite", &DiscreteBar::emptySprite);
    type.Field("lockedSprite", &DiscreteBar::lockedSprite);
    type.Method("SetValue", &DiscreteBar::SetValue);
}

VELMORA_TYPE(ProjectionDiscreteBar, MonoBehaviour) {
    type.Field("clearOnInit", &ProjectionDiscreteBar::clearOnInit);
    type.Field("elementTemplate", &ProjectionDiscreteBar::elementTemplate);
    type.Field("filledSprite", &ProjectionDiscreteBar::filledSprite);
    type.Field("emptySprite", &ProjectionDiscreteBar::emptySprite);
    type.Field("projectionOkSprite", &ProjectionDiscreteBar::projectionOkSprite);
    type.Field("projectionFailedSprite", &ProjectionDiscreteBar::projectionFailedSprite);
    type.Field("Max", &ProjectionDiscreteBar::Max);
}

VELMORA_TYPE(PageIndicator, SegmentRow) {
    type.Field("regularSprite", &PageIndicator::regularSprite);
    type.Field("selectedSprite", &PageIndicator::selectedSprite);
    type.Field("showCompleted", &PageIndicator::showCompleted);
    type.Field("completedSprite", &PageIndicator::completedSprite);
    type.Method("SetValue", &PageIndicator::SetValue);
}

} // namespace Velmora
