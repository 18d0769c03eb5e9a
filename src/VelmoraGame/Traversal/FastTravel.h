#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Popup.h"
#include "Common/UI/Selection/SelectionEffect.h"
#include "RilletTools/Interactables/ObjectTrigger.h"

#include <vector>

namespace Velmora {
class Animator;
class Button;
class Text;
} // namespace Velmora

namespace Velmora::Game {

class FastTravelSceneInfo;
class FastTravelSelectionEl;
class MapBellPinSpot;
class MapPanel;
class MapPanelManualSelection;
class PlayerCharacter;
class VelmoraGameStateManager;
class VelmoraMapProgressFastTravel;

/// The bird of a station scene. It sits idle where it always stays, waits empty at a locked station (or, once the
/// fast-travel quest is done, flies in on the player's first touch) and sits "empty-unlocked" at an unlocked one.
class FastTravelBirdStation : public RilletTools::ObjectTrigger<PlayerCharacter> {
public:
    static constexpr std::string_view IdleState = "idle";
    static constexpr std::string_view EmptyState = "empty";
    static constexpr std::string_view EmptyUnlockedState = "empty-unlocked";
    static constexpr std::string_view ArriveState = "arrive";

    Ref<Animator> animator;
    bool animateArrive = false;
    bool alwaysStay = false;

protected:
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUpAnimations();
    void Play(std::string_view state);

    Ref<VelmoraGameStateManager> session;
    bool started = false;
};

/// Shows its own object exactly while the scene's station is unlocked. It keeps listening while hidden, so an unlock
/// in the scene shows it.
class FastTravelToggle : public MonoBehaviour {
public:
    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    Ref<VelmoraGameStateManager> session;
};

/// The list of stations beside the map: the player picks an unlocked one and confirms it. ChosenScene stays none
/// when the popup closes without a choice.
class FastTravelSelectionPopup : public Common::Popup {
public:
    /// From the confirmation to the close, in seconds of game time.
    static constexpr float CloseDelay = 2.0f;

    Ref<SceneObject> selectionElPanel;
    const FastTravelSelectionEl* selectionElTemplate = nullptr;
    /// The map beside the list, in display mode, and its manual selection.
    Ref<MapPanel> mapPanel;
    Ref<MapPanelManualSelection> mapPanelSelection;

    void SetTarget(Ref<FastTravelSelectionEl> target) { targetVar.SetValue(std::move(target)); }
    Ref<FastTravelSelectionEl> ActiveTarget() const { return targetVar.Value(); }
    void OnSelectionConfirmed(FastTravelSceneInfo* item);
    FastTravelSceneInfo* ChosenScene() const { return chosenScene; }
    const std::vector<Ref<FastTravelSelectionEl>>& Entries() const { return entries; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnSelectionChanged(Ref<FastTravelSelectionEl> previous, Ref<FastTravelSelectionEl> next);
    Routine CloseAfterChoice();
    /// The bell of the scene's station on the map; none without a map or a bell.
    Ref<MapBellPinSpot> BellOf(std::string_view sceneId) const;

    Basics::TrackedVariable<Ref<FastTravelSelectionEl>> targetVar;
    FastTravelSceneInfo* chosenScene = nullptr;
    std::vector<Ref<FastTravelSelectionEl>> entries;
};

/// One station of the selection popup.
class FastTravelSelectionEl : public MonoBehaviour {
public:
    /// The name of a station whose scene the player has not seen.
    static constexpr std::string_view UnknownName = "???";

    Ref<Button> bttn;
    Ref<Text> nameText;
    Common::LocalizedString fastTravelPopupTitle;
    /// A format with the station's name as {0}.
    Common::LocalizedString fastTravelPopupContent;
    Ref<SceneObject> currentLocationIndicator;
    std::vector<Ref<Common::SelectionEffect>> bttnDisabledEffects;

    void Init(Ref<FastTravelSelectionPopup> owner, FastTravelSceneInfo& item);
    Ref<FastTravelSelectionPopup> Owner() const { return owner; }
    FastTravelSceneInfo* Item() const { return item; }
    void OnClick();
    void OnResult(bool confirmed);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;

    Ref<FastTravelSelectionPopup> owner;
    FastTravelSceneInfo* item = nullptr;
};

/// Makes the selected station the popup's target.
class FastTravelSelectionElSelectionEffects : public Common::SelectionEffect {
public:
    Ref<FastTravelSelectionEl> el;

protected:
    void OnApply(bool on) override;
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
