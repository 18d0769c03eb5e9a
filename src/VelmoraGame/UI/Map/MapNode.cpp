/*
 * Runs the nodes of a map panel, their selection effects and their palette-tinted decorations. A
 * node registers with its panel in Awake, and the panel's mode then decides how it behaves. In
 * Navigate mode it takes UI selection, raises the info button and opens a description popup on
 * click. In Display mode it leaves UI navigation, and its effects follow the panel's manual
 * selection instead.
 */
#include "VelmoraGame/UI/Map/MapNode.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Rendering/PaletteAsset.h"
#include "Common/UI/Selection/SelectionEffects.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/UI/GenericInfoPopup.h"
#include "VelmoraGame/UI/Map/MapPanel.h"

namespace Velmora::Game {

void MapNode::Awake() {
    enableFlag_ = Basics::TrackedVariable<bool>(false, {this, &MapNode::OnEnableFlagChanged});
    panel_ = GetComponentInParent<MapPanel>();
    if (panel_)
        panel_->RegisterNode(Ref<MapNode>(this));
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Subscribe(this, &MapNode::OnButtonClick);
    img_ = GetComponent<UiImage>();
    selectionEffects_ = GetObject().GetComponents<Common::SelectionEffect>();
    // A displayed map has its highlight set from outside, so the effects go to Manual and wait for
    // OnManualSelectionChanged to set them.
    if (panel_ && panel_->mode == MapPanel::Mode::Display) {
        manualSelection_ = panel_->GetComponent<MapPanelManualSelection>();
        if (manualSelection_)
            manualSelection_->NodeChanged.Subscribe(this, &MapNode::OnManualSelectionChanged);
        for (const Ref<Common::SelectionEffect>& effect : selectionEffects_)
            effect->mode = Common::SelectionEffect::Mode::Manual;
        // The list beside a displayed map keeps the arrows: they never wander onto its nodes.
        if (const Ref<Selectable> selectable = GetComponent<Selectable>())
            selectable->navigation.mode = Navigation::Mode::None;
    }
    initialized_ = true;
}

void MapNode::OnDestroy() {
    // Without a completed Awake there is no subscription to end and no raised flag to lower.
    if (!initialized_)
        return;
    // Its own callbacks are dropped by now, so the flag is lowered here rather than through the tracked value.
    if (enableFlag_.Value() && displayInfoButton)
        displayInfoButton->Lower();
    // The button was already lowered above; a callback here would lower it a second time.
    enableFlag_.SetValueWithoutCallback(false);
    if (manualSelection_)
        manualSelection_->NodeChanged.Unsubscribe(this, &MapNode::OnManualSelectionChanged);
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Unsubscribe(this, &MapNode::OnButtonClick);
}

void MapNode::Init() {
    // An undiscovered node hides its content and gets no palette colour. SetToDiscovered shows the
    // content but does not tint, so it has to come before Init for the colours to be applied here.
    if (!isDiscovered_) {
        if (content)
            content->GetObject().SetActive(false);
        return;
    }
    if (img_ && palette)
        img_->SetColor(palette->GetColor(colorIndex));
    if (const Ref<Common::ColorWithUISelection> colours = GetComponent<Common::ColorWithUISelection>())
        colours->RefreshColors();
}

void MapNode::Select() {
    if (!IsNavigated())
        return;
    if (const Ref<Selectable> selectable = GetComponent<Selectable>())
        selectable->Select();
}

void MapNode::SetToDiscovered() {
    isDiscovered_ = true;
    if (content)
        content->GetObject().SetActive(true);
}

Vec2 MapNode::SelectionPosition() const {
    return selectionPosOverride ? selectionPosOverride->Position2D() : GetObject().Position2D();
}

// A node without a panel counts as not navigated, so Select, the info button and the click all do
// nothing for it.
bool MapNode::IsNavigated() const {
    return panel_ && panel_->mode == MapPanel::Mode::Navigate;
}

void MapNode::OnSelect() {
    enableFlag_.SetValue(IsNavigated() && IsDescribable());
}

void MapNode::OnDeselect() {
    // The tracked value reports only changes, so deselecting a node that never raised the button
    // does not lower it. This keeps Raise and Lower paired on a button that several nodes may
    // share.
    enableFlag_.SetValue(false);
}

void MapNode::OnEnableFlagChanged(bool /*previous*/, bool next) {
    if (!displayInfoButton)
        return;
    if (next)
        displayInfoButton->Raise();
    else
        displayInfoButton->Lower();
}

void MapNode::OnButtonClick() {
    // The popup opens under the same two conditions that raise the info button in OnSelect.
    if (!IsNavigated() || !IsDescribable())
        return;
    Common::Popup::Spawn<GenericInfoPopup>()->Setup(locationName.GetLocalizedString(),
                                                    description.GetLocalizedString());
}

void MapNode::OnManualSelectionChanged() {
    // Every displayed node hears each change and compares the selection with itself. When it moves
    // from A to B, A turns its effects off and B turns its own on, in whichever order they are
    // called.
    const bool selected = manualSelection_ && manualSelection_->SelectedNode().Get() == this;
    for (const Ref<Common::SelectionEffect>& effect : selectionEffects_)
        if (effect)
            effect->SetSelected(selected);
}

void MapNodeSelectionEffects::OnAwake() {
    if (!owner)
        owner = GetComponent<MapNode>();
}

void MapNodeSelectionEffects::OnApply(bool selected) {
    // Deselection leaves the indicator where it is; the next selected node moves it by calling
    // Show with itself.
    if (!selected || !owner || !owner->Panel() || !owner->Panel()->selectionIndicator)
        return;
    owner->Panel()->selectionIndicator->Show(*owner);
}

// The palette comes from the enclosing node, but the index is the decoration's own, so it can
// differ in colour from the node. The tint is applied once, whether or not the node is discovered.
void MapPanelDecoration::Awake() {
    if (!usePaletteColorTint)
        return;
    const Ref<MapNode> node = GetComponentInParent<MapNode>();
    const Ref<UiImage> img = GetComponent<UiImage>();
    if (node && node->palette && img)
        img->SetColor(node->palette->GetColor(paletteColorIndex));
}

} // namespace Velmora::Game

namespace Velmora {

using Common::SelectionEffect;
using Game::MapNode;
using Game::MapNodeSelectionEffects;
using Game::MapPanelDecoration;

VELMORA_TYPE(MapNode, MonoBehaviour) {
    type.Field("DebugDisplayName", &MapNode::DebugDisplayName);
    type.Field("locationName", &MapNode::locationName);
    type.Field("description", &MapNode::description);
    type.Field("content", &MapNode::content);
    type.Field("selectionPosOverride", &MapNode::selectionPosOverride);
    type.Field("palette", &MapNode::palette);
    type.Field("colorIndex", &MapNode::colorIndex);
    type.Field("disableDescription", &MapNode::disableDescription);
    type.Field("displayInfoButton", &MapNode::displayInfoButton);
    type.Method("OnButtonClick", &MapNode::OnButtonClick);
}

VELMORA_TYPE(MapNodeSelectionEffects, SelectionEffect) {
    type.Field("owner", &MapNodeSelectionEffects::owner);
}

VELMORA_TYPE(MapPanelDecoration, MonoBehaviour) {
    type.Field("usePaletteColorTint", &MapPanelDecoration::usePaletteColorTint);
    type.Field("paletteColorIndex", &MapPanelDecoration::paletteColorIndex);
}

} // namespace Velmora
