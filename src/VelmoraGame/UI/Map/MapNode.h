#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"

#include <string>
#include <vector>

namespace Velmora {
class RectTransform;
class UiImage;
namespace Common {
class FlagVariable;
class PaletteAsset;
} // namespace Common
} // namespace Velmora

namespace Velmora::Game {

class MapPanel;
class MapPanelManualSelection;

/// One area of the world on the map. Its drawing shows only once the player has been there; then it takes its
/// palette colour. In navigate mode a describable node raises `displayInfoButton` while selected and opens its
/// description when clicked.
class MapNode : public MonoBehaviour, public SelectHandler {
public:
    /// For authors only.
    std::string DebugDisplayName;
    Common::LocalizedString locationName;
    Common::LocalizedString description;
    /// Active only while the area is discovered.
    Ref<RectTransform> content;
    /// Where the selection indicator goes; the node itself when not set.
    Ref<SceneObject> selectionPosOverride;
    const Common::PaletteAsset* palette = nullptr;
    int colorIndex = 0;
    bool disableDescription = false;
    /// Raised while a describable node is selected, so the info prompt shows.
    const Common::FlagVariable* displayInfoButton = nullptr;

    Ref<MapPanel> Panel() const { return panel_; }
    bool IsDiscovered() const { return isDiscovered_; }
    bool Initialized() const { return initialized_; }
    const Common::PaletteAsset* Palette() const { return palette; }

    /// Hides the drawing of an undiscovered area, colours a discovered one.
    void Init();
    /// In navigate mode makes it the UI selection; in display mode nothing.
    void Select();
    void SetToDiscovered();
    Vec2 SelectionPosition() const;
    void OnButtonClick();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnManualSelectionChanged();
    void OnEnableFlagChanged(bool previous, bool next);
    bool IsDescribable() const { return isDiscovered_ && !disableDescription; }
    bool IsNavigated() const;

    Basics::TrackedVariable<bool> enableFlag_;
    Ref<UiImage> img_;
    std::vector<Ref<Common::SelectionEffect>> selectionEffects_;
    Ref<MapPanelManualSelection> manualSelection_;
    Ref<MapPanel> panel_;
    bool initialized_ = false;
    bool isDiscovered_ = false;
};

/// Shows the selection indicator on its node when the node is selected; deselection leaves it where it is.
class MapNodeSelectionEffects : public Common::SelectionEffect {
public:
    Ref<MapNode> owner;

protected:
    void OnApply(bool selected) override;
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;
};

/// A drawing on a node that takes a colour of the node's palette.
class MapPanelDecoration : public MonoBehaviour {
public:
    bool usePaletteColorTint = false;
    int paletteColorIndex = 2;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
};

} // namespace Velmora::Game
