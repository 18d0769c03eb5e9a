/*
 * Selectors that turn one entry of a list on and the others off: components, whole objects or
 * faded groups of sprites. Each passes over its whole list on a change, comparing positions with
 * the chosen index, so an index outside the list turns everything off. Null entries are skipped
 * but still take up an index.
 */
#include "VelmoraGame/World/Props/Selectors.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Game {

void ComponentSelectorForAnimation::Awake() {
    Select(selection);
}

void ComponentSelectorForAnimation::Select(int index) {
    // `selection` is not written here, and Refresh goes by it: after Select(2) with `selection` at
    // 0, the next Refresh chooses 0 again.
    activeSelection_ = index;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (const Ref<Component>& option = options[static_cast<std::size_t>(i)])
            option->SetEnabled(i == index);
}

// Polled from both Update and LateUpdate, so a value written between the two is still taken up in
// the same frame. The comparison keeps unchanged frames from walking the list.
void ComponentSelectorForAnimation::Refresh() {
    if (selection != activeSelection_)
        Select(selection);
}

void ObjectSelector::Awake() {
    // Replaces anything listed in `options`, and children added later are not included.
    if (optionsAreChildren)
        options = GetObject().Children();
    Select(startingIndex);
}

void ObjectSelector::Select(int index) {
    selectedIndex_ = index;
    for (int i = 0; i < Count(); ++i)
        if (const Ref<SceneObject>& option = options[static_cast<std::size_t>(i)])
            option->SetActive(i == index);
}

void ObjectSelector::SelectNext() {
    // Guards the remainder against an empty list. With three options, stepping on from 2 gives 3 %
    // 3 = 0.
    if (Count() > 0)
        Select((selectedIndex_ + 1) % Count());
}

void ObjectSelector::SelectPrevious() {
    // Adding the count keeps the left side from going negative, since -1 % 3 is -1 in C++. From 0
    // with three options this gives 2 % 3 = 2.
    if (Count() > 0)
        Select((selectedIndex_ + Count() - 1) % Count());
}

// The previous index is not needed, because every sprite gets a fade to its end value, 1 or 0,
// whichever entry was chosen before.
void SpriteFadeSwitch::Refresh(int /*previousIndex*/, int index) {
    for (int i = 0; i < Count(); ++i)
        for (const Ref<SpriteRenderer>& sprite : states[static_cast<std::size_t>(i)].sprites)
            if (sprite)
                Tweens::Fade(*sprite, i == index ? 1.0f : 0.0f, FadeSeconds);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ComponentSelectorForAnimation;
using Game::ObjectSelector;
using Game::SpriteFadeSwitch;
using Game::SpriteFadeSwitchEntry;

VELMORA_TYPE(ComponentSelectorForAnimation, MonoBehaviour) {
    type.Field("options", &ComponentSelectorForAnimation::options);
    type.Field("selection", &ComponentSelectorForAnimation::selection);
    type.Method("Select", &ComponentSelectorForAnimation::Select);
    type.Method("Refresh", &ComponentSelectorForAnimation::Refresh);
}

VELMORA_TYPE(ObjectSelector, MonoBehaviour) {
    type.Field("options", &ObjectSelector::options);
    type.Field("optionsAreChildren", &ObjectSelector::optionsAreChildren);
    type.Field("startingIndex", &ObjectSelector::startingIndex);
    type.Method("Select", &ObjectSelector::Select);
    type.Method("SelectNext", &ObjectSelector::SelectNext);
    type.Method("SelectPrevious", &ObjectSelector::SelectPrevious);
}

VELMORA_TYPE(SpriteFadeSwitchEntry) {
    type.Field("sprites", &SpriteFadeSwitchEntry::sprites);
}

VELMORA_TYPE(SpriteFadeSwitch, MonoBehaviour) {
    Common::MonoIndexedSwitch<SpriteFadeSwitchEntry>::DescribeFields(type);
}
} // namespace Velmora
