/*
 * Keeps the board's table of named spots and turns a spot id and a style id into a pin on the map.
 * Each spot finds its node and enters itself on the board as it wakes, then runs its own OnAwake,
 * where a scene spot may discover the node. That order matters because PinPosition depends on the
 * node's discovery at the moment a pin is spawned. Bell spots read the unlocked stations later, in
 * Start, and afterwards react to selection calls.
 */
#include "VelmoraGame/UI/Map/MapPins.h"

#include "Common/Rendering/PaletteAsset.h"
#include "Common/Tweens/MotionLoops.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/UI/Map/MapNode.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {

// Null outside a play session; the spots below then count as not visited and not unlocked.
VelmoraMapProgress* SessionMapProgress() {
    return VelmoraGameStateManager::HasInstance() ? &VelmoraGameStateManager::Instance()->MapProgress() : nullptr;
}

} // namespace

MapPinSpotBase& MapPinBoard::operator[](std::string_view id) const {
    return *pinSpots_.At(id);
}

// The id is tested before anything is stored, so the spot that registered first stays in place
// when a second one throws. No method takes a spot out again, which is why SpawnPin tests the ref
// as well as the key.
void MapPinBoard::RegisterPinSpot(MapPinSpotBase& spot) {
    const std::string id = spot.Id();
    if (pinSpots_.Contains(id))
        throw ArgumentError("{}: a second map spot has the id \"{}\"", spot.LogName(), id);
    pinSpots_[id] = Ref<MapPinSpotBase>(&spot);
}

Ref<MapNode> MapPinBoard::GetMapNodeFor(std::string_view id) const {
    return (*this)[id].Node();
}

// Style and spot are both checked before anything is instantiated, so a failed call leaves no
// object behind. The style comes first: when both ids are unknown, only the style is logged.
Ref<SceneObject> MapPinBoard::SpawnPin(std::string_view spotID, std::string_view styleID) {
    const SceneObject* style = nullptr;
    if (!pinStyles.TryGetValue(std::string(styleID), style) || !style) {
        Log::Error("Tried to create a pin of style {}, but the Id was not found", styleID);
        return {};
    }
    const Ref<MapPinSpotBase>* spot = pinSpots_.Find(spotID);
    if (!spot || !*spot) {
        Log::Error("Tried to create a pin at spot {}, but the Id was not found", spotID);
        return {};
    }
    const Ref<SceneObject> parent = content ? Ref<SceneObject>(content->GetObject()) : Ref<SceneObject>(GetObject());
    const Ref<SceneObject> pin = Instantiate(style, {.parent = parent});
    // Laid out once first, so that the layout takes the move below as a move of its anchored position.
    if (const Ref<RectTransform> rect = pin->GetComponent<RectTransform>())
        RectTransform::RebuildNow(*rect);
    pin->SetPosition((*spot)->PinPosition());
    // Remembered so that Clear can destroy it; a pin made elsewhere is not touched by Clear.
    allPins_.push_back(pin);
    return pin;
}

// Removes the pins but keeps spots and styles, so SpawnPin works again straight away. Entries
// whose pin is already gone are skipped.
void MapPinBoard::Clear() {
    for (const Ref<SceneObject>& pin : allPins_)
        if (pin)
            pin->Destroy();
    allPins_.clear();
}

// Final, so a derived spot cannot skip the registration; its own work goes in OnAwake. node_ is
// set before that hook, which may therefore use Node(), and the hook runs even when no board is
// found above.
void MapPinSpotBase::Awake() {
    node_ = GetComponentInParent<MapNode>();
    if (const Ref<MapPinBoard> board = GetComponentInParent<MapPinBoard>())
        board->RegisterPinSpot(*this);
    OnAwake();
}

// A spot without a node above it uses its own position.
Vec2 MapPinSpotBase::PinPosition() const {
    if (node_ && !node_->IsDiscovered())
        return node_->GetObject().Position2D();
    return GetObject().Position2D();
}

void MapScenePinSpot::OnAwake() {
    const VelmoraMapProgress* progress = SessionMapProgress();
    // Replaces whatever value was authored. With several scene spots on one node, one visited
    // scene is enough to discover it, and the test below spares the node a repeated call.
    visited = progress && progress->HasVisitedScene(sceneId);
    if (visited && Node() && !Node()->IsDiscovered())
        Node()->SetToDiscovered();
}

// The prefix keeps a bell apart from the scene spot of the same scene: for "Mill" the scene spot
// registers as "Mill" and the bell as "FT_Mill", so both fit on one board.
std::string MapBellPinSpot::IdForScene(std::string_view sceneId) {
    return std::string(FastTravelIdPrefix) + std::string(sceneId);
}

// Authored tweens win; an unset one is looked up on the spot's own object. The pulse is switched
// off here and waits for OnSelect.
void MapBellPinSpot::OnAwake() {
    if (!shakeTweener)
        shakeTweener = GetComponent<Common::PeriodShake>();
    if (!scaleTween)
        scaleTween = GetComponent<Common::PulsateScaleWhileEnabled>();
    if (scaleTween)
        scaleTween->SetEnabled(false);
    img_ = GetComponent<UiImage>();
}

void MapBellPinSpot::Start() {
    VelmoraMapProgress* progress = SessionMapProgress();
    // Read once: a station unlocked after this keeps its locked colour and hidden outline until
    // the spot is created anew. Before Start, IsUnlocked() is false.
    unlocked_ = progress && progress->fastTravel().IsSceneUnlocked(sceneId);
    const Ref<MapNode> node = Node();
    if (img_ && node && node->palette)
        img_->SetColor(node->palette->GetColor(unlocked_ ? colorIndexUnlocked : colorIndexLocked));
    if (outline)
        outline->SetActive(unlocked_);
}

void MapBellPinSpot::OnSelect() {
    if (scaleTween)
        scaleTween->SetEnabled(true);
}

void MapBellPinSpot::OnDeselect() {
    if (scaleTween)
        scaleTween->SetEnabled(false);
}

void MapBellPinSpot::DoSelectAnimation() {
    if (shakeTweener)
        shakeTweener->SetEnabled(true);
    // Raised even when there is no shakeTweener, so listeners need not depend on the tween.
    shakeStartedEvent.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::MapBellPinSpot;
using Game::MapManualPinSpot;
using Game::MapPinBoard;
using Game::MapPinSpotBase;
using Game::MapScenePinSpot;

// The spots and the spawned pins are not listed, as the board collects them at run time.
VELMORA_TYPE(MapPinBoard, MonoBehaviour) {
    type.Field("content", &MapPinBoard::content);
    type.Field("pinStyles", &MapPinBoard::pinStyles);
}

VELMORA_TYPE(MapPinSpotBase, MonoBehaviour) {}

VELMORA_TYPE(MapScenePinSpot, MapPinSpotBase) {
    type.Field("sceneId", &MapScenePinSpot::sceneId);
    type.Field("visited", &MapScenePinSpot::visited);
}

VELMORA_TYPE(MapManualPinSpot, MapPinSpotBase) {
    type.Field("id", &MapManualPinSpot::id);
}

VELMORA_TYPE(MapBellPinSpot, MapPinSpotBase) {
    type.Field("sceneId", &MapBellPinSpot::sceneId);
    type.Field("shakeTweener", &MapBellPinSpot::shakeTweener);
    type.Field("scaleTween", &MapBellPinSpot::scaleTween);
    type.Field("shakeStartedEvent", &MapBellPinSpot::shakeStartedEvent);
    type.Field("colorIndexLocked", &MapBellPinSpot::colorIndexLocked);
    type.Field("colorIndexUnlocked", &MapBellPinSpot::colorIndexUnlocked);
    type.Field("outline", &MapBellPinSpot::outline);
    type.Field("visited", &MapBellPinSpot::visited);
    // These names are plain strings, so renaming a method does not change the name it is
    // registered under.
    type.Method("OnSelect", &MapBellPinSpot::OnSelect);
    type.Method("OnDeselect", &MapBellPinSpot::OnDeselect);
    type.Method("DoSelectAnimation", &MapBellPinSpot::DoSelectAnimation);
}

} // namespace Velmora
