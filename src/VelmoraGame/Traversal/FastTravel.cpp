/*
 * Covers fast travel from the bird in the scene to the choice of a destination. The station and
 * the toggle read the session's map progress to decide what is visible in the current scene. The
 * selection popup builds one entry for each scene the progress knows; highlighting an entry makes
 * it the popup's target, which moves the bell and node selection on the map. A click asks for
 * confirmation, and a yes stores the chosen scene and closes the popup after a short delay. No
 * travel happens here: the popup only records the choice.
 */
#include "VelmoraGame/Traversal/FastTravel.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/Format.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Map/MapNode.h"
#include "VelmoraGame/UI/Map/MapPanel.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <array>

namespace Velmora::Game {

namespace {
VelmoraMapProgressFastTravel& FastTravelOf(const Ref<VelmoraGameStateManager>& session) {
    return session->MapProgress().fastTravel();
}

} // namespace

void FastTravelBirdStation::Start() {
    session = VelmoraGameStateManager::Instance();
    if (!animator)
        animator = GetComponentInChildren<Animator>(Inactive::Include);
    SetUpAnimations();
    started = true;
}

// Does nothing until Start has fetched the session and the animator; from then on each enabling
// works out the state afresh, since the progress may have changed meanwhile.
void FastTravelBirdStation::OnEnable() {
    if (started)
        SetUpAnimations();
}

void FastTravelBirdStation::OnDisable() {
    // Looked up here as well, because the object can be disabled before Start has found the
    // animator.
    if (!animator)
        animator = GetComponentInChildren<Animator>(Inactive::Include);
    Play(EmptyState);
}

void FastTravelBirdStation::SetUpAnimations() {
    const bool unlocked = session && FastTravelOf(session).IsActiveSceneUnlocked();
    // The arrival is armed only when the quest is complete, this scene is still locked and the
    // bird does not stay permanently. Any value set before is overwritten.
    animateArrive = session && FastTravelOf(session).FastTravelQuestComplete() && !unlocked && !alwaysStay;
    // Staying wins over unlocked: a permanent bird idles even in an unlocked scene. A locked scene
    // starts empty, also when an arrival is armed, so the bird is seen coming in on contact.
    Play(alwaysStay ? IdleState : unlocked ? EmptyUnlockedState : EmptyState);
}

void FastTravelBirdStation::OnTriggered(const Ref<PlayerCharacter>& /*player*/) {
    if (!animateArrive)
        return;
    // Disarmed first, so further touches do not restart the arrival. It can be armed again by the
    // next enabling if the scene is still locked.
    animateArrive = false;
    Play(ArriveState);
}

void FastTravelBirdStation::Play(std::string_view state) {
    if (animator)
        animator->Play(state);
}

void FastTravelToggle::Start() {
    session = VelmoraGameStateManager::Instance();
    // Subscribed from Start to OnDestroy rather than while enabled: Refresh may switch this very
    // object off, and it must still hear the unlock that switches it on again.
    FastTravelOf(session).AnyFastTravelUnlocked.Subscribe(this, &FastTravelToggle::Refresh);
    Refresh();
}

void FastTravelToggle::OnDestroy() {
    if (session)
        FastTravelOf(session).AnyFastTravelUnlocked.Unsubscribe(this, &FastTravelToggle::Refresh);
}

void FastTravelToggle::Refresh() {
    GetObject().SetActive(session && FastTravelOf(session).IsActiveSceneUnlocked());
}

void FastTravelSelectionPopup::Awake() {
    // Set up before the entries are created, because their selection effects write to this target.
    targetVar =
        Basics::TrackedVariable<Ref<FastTravelSelectionEl>>({}, {this, &FastTravelSelectionPopup::OnSelectionChanged});
    const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
    for (FastTravelSceneInfo* info : FastTravelOf(session).GetAllSceneInfos()) {
        const Ref<FastTravelSelectionEl> entry = Instantiate(selectionElTemplate, {.parent = selectionElPanel});
        entry->Init(Ref<FastTravelSelectionPopup>(this), *info);
        entries.push_back(entry);
    }
}

// Empty when there is no map or pin board, when the board has no spot for the scene, or when the
// spot is not a bell. Callers treat all of these as nothing to highlight.
Ref<MapBellPinSpot> FastTravelSelectionPopup::BellOf(std::string_view sceneId) const {
    if (!mapPanel || !mapPanel->pinBoard)
        return {};
    const std::string id = MapBellPinSpot::IdForScene(sceneId);
    // Checked before the lookup below, which expects a spot with this id.
    if (!mapPanel->pinBoard->HasSpot(id))
        return {};
    return Ref<MapBellPinSpot>(dynamic_cast<MapBellPinSpot*>(&(*mapPanel->pinBoard)[id]));
}

void FastTravelSelectionPopup::OnSelectionChanged(Ref<FastTravelSelectionEl> previous,
                                                  Ref<FastTravelSelectionEl> next) {
    // The old bell is released before the new one is selected, so moving from scene A to scene B
    // leaves only B's bell selected. With no next entry, the old bell is released and the map node
    // selection stays as it was.
    if (previous && previous->Item())
        if (const Ref<MapBellPinSpot> bell = BellOf(previous->Item()->SceneId()))
            bell->OnDeselect();
    if (!next || !next->Item())
        return;
    const std::string& scene = next->Item()->SceneId();
    if (const Ref<MapBellPinSpot> bell = BellOf(scene))
        bell->OnSelect();
    // Independent of the bell: a scene without one still gets its node selected.
    if (mapPanel && mapPanelSelection)
        mapPanelSelection->Select(mapPanel->GetNodeForScene(scene));
}

void FastTravelSelectionPopup::OnSelectionConfirmed(FastTravelSceneInfo* item) {
    // Stored before the routine starts, so the choice is in place throughout the closing.
    chosenScene = item;
    StartRoutine(CloseAfterChoice());
}

Routine FastTravelSelectionPopup::CloseAfterChoice() {
    // The popup stays on screen during the delay, so both the group and every entry's button are
    // switched off to keep a second choice from being made.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->interactable = false;
    for (const Ref<FastTravelSelectionEl>& entry : entries)
        if (entry && entry->bttn)
            entry->bttn->interactable = false;
    // The bell of the scene being left, not of the chosen one. A bell found here also proves that
    // mapPanel is set, which the next line relies on.
    if (const Ref<MapBellPinSpot> bell = BellOf(Scenes::CurrentName())) {
        mapPanel->CenterOn(bell->Id(), false);
        bell->DoSelectAnimation();
    }
    co_await Seconds(CloseDelay);
    Close();
}

void FastTravelSelectionEl::Awake() {
    if (bttn)
        bttn->onClick.Subscribe(this, &FastTravelSelectionEl::OnClick);
}

void FastTravelSelectionEl::OnDestroy() {
    if (bttn)
        bttn->onClick.Unsubscribe(this, &FastTravelSelectionEl::OnClick);
}

void FastTravelSelectionEl::Init(Ref<FastTravelSelectionPopup> popup, FastTravelSceneInfo& info) {
    const VelmoraMapProgress& mapProgress = VelmoraGameStateManager::Instance()->MapProgress();
    // The owner is needed to report a highlight or a confirmed choice. The scene info is only
    // pointed to, so it has to outlive the entry.
    owner = std::move(popup);
    item = &info;
    // An unlocked scene the player is already in cannot be chosen, nor can a locked one.
    const bool interactable = info.IsUnlocked() && !info.IsActiveScene();
    if (bttn)
        bttn->interactable = interactable;
    // The name depends on having visited the scene, not on its unlock: a visited but locked scene
    // shows its name on a disabled button.
    if (nameText)
        nameText->SetText(mapProgress.HasVisitedScene(info.SceneId()) ? info.SceneDisplayName()
                                                                      : std::string(UnknownName));
    if (currentLocationIndicator)
        currentLocationIndicator->SetActive(info.IsActiveScene());
    // These effects are on exactly when the button is off.
    for (const Ref<Common::SelectionEffect>& effect : bttnDisabledEffects)
        if (effect)
            effect->SetSelected(!interactable);
}

void FastTravelSelectionEl::OnClick() {
    if (!item)
        return;
    Common::HvxDebugging::Assert(item->IsUnlocked(), "Using Fast Travel to Invalid Location", this);
    // OnClick is also described as a callable method, so the current scene is ruled out here again
    // and not just by the disabled button.
    if (item->IsActiveScene())
        return;
    const std::array<FormatArgument, 1> name{FormatArgument(item->SceneDisplayName())};
    Common::Popup::Spawn<Common::GenericConfirmationPopup>()->Setup(
        fastTravelPopupTitle.GetLocalizedString(),
        Localization::Get(fastTravelPopupContent.table, fastTravelPopupContent.key, name),
        {this, &FastTravelSelectionEl::OnResult});
}

void FastTravelSelectionEl::OnResult(bool confirmed) {
    // Declining leaves the popup open and unchanged. The owner is tested because it may be gone by
    // the time the confirmation is answered.
    if (confirmed && owner)
        owner->OnSelectionConfirmed(item);
}

void FastTravelSelectionElSelectionEffects::OnAwake() {
    if (!el)
        el = GetComponent<FastTravelSelectionEl>();
}

// Only gaining the selection is passed on. Losing it keeps the last entry as target, so the map
// does not lose its highlight while nothing is selected.
void FastTravelSelectionElSelectionEffects::OnApply(bool on) {
    if (on && el && el->Owner())
        el->Owner()->SetTarget(el);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::Popup;
using Common::SelectionEffect;
using Game::FastTravelBirdStation;
using Game::FastTravelSelectionEl;
using Game::FastTravelSelectionElSelectionEffects;
using Game::FastTravelSelectionPopup;
using Game::FastTravelToggle;

VELMORA_TYPE(FastTravelBirdStation, MonoBehaviour) {
    // Adds the trigger's fields, which the MonoBehaviour base does not bring along.
    RilletTools::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
    type.Field("animator", &FastTravelBirdStation::animator);
    type.Field("animateArrive", &FastTravelBirdStation::animateArrive);
    type.Field("alwaysStay", &FastTravelBirdStation::alwaysStay);
}

VELMORA_TYPE(FastTravelToggle, MonoBehaviour) {}

// The entries, the target and the chosen scene are built at runtime and stay undescribed.
VELMORA_TYPE(FastTravelSelectionPopup, Popup) {
    type.Field("selectionElPanel", &FastTravelSelectionPopup::selectionElPanel);
    type.Field("selectionElTemplate", &FastTravelSelectionPopup::selectionElTemplate);
    type.Field("mapPanel", &FastTravelSelectionPopup::mapPanel);
    type.Field("mapPanelSelection", &FastTravelSelectionPopup::mapPanelSelection);
}

VELMORA_TYPE(FastTravelSelectionEl, MonoBehaviour) {
    type.Field("bttn", &FastTravelSelectionEl::bttn);
    type.Field("nameText", &FastTravelSelectionEl::nameText);
    type.Field("fastTravelPopupTitle", &FastTravelSelectionEl::fastTravelPopupTitle);
    type.Field("fastTravelPopupContent", &FastTravelSelectionEl::fastTravelPopupContent);
    type.Field("currentLocationIndicator", &FastTravelSelectionEl::currentLocationIndicator);
    type.Field("bttnDisabledEffects", &FastTravelSelectionEl::bttnDisabledEffects);
    type.Method("OnClick", &FastTravelSelectionEl::OnClick);
}

VELMORA_TYPE(FastTravelSelectionElSelectionEffects, SelectionEffect) {
    type.Field("el", &FastTravelSelectionElSelectionEffects::el);
}
} // namespace Velmora
