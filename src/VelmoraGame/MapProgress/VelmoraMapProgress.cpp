/*
 * Keeps the session's map state and mirrors parts of it into blackboard variables.
 * VelmoraMapProgress owns the visited scenes, the quest pins and the fast-travel part, which in
 * turn builds one info per station from the graph in the setup. Entering a scene adds it to the
 * visited set and may update the all-areas flag; unlocking a station updates the counter and then
 * raises the event. GetSaveData and LoadSaveData move the sets in and out as one record, without
 * touching those variables.
 */
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/Localization.h"
#include "VelmoraGame/MapProgress/FastTravelInfoGraph.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

constexpr std::string_view StationNamesTable = "GameStrings";

// The sets are plain vectors searched from the front, which lets them go into the save record as
// they are. Uniqueness comes from adding through AddToSet.
bool Contains(const std::vector<std::string>& set, std::string_view value) {
    return std::ranges::find(set, value) != set.end();
}

/// Adds `value` unless the set has it; true when it was added.
bool AddToSet(std::vector<std::string>& set, const std::string& value) {
    if (Contains(set, value))
        return false;
    set.push_back(value);
    return true;
}

} // namespace

// ---- a station ----

const std::string& FastTravelSceneInfo::SceneId() const {
    return infoNode_.scene;
}
bool FastTravelSceneInfo::StartsUnlocked() const {
    return infoNode_.startUnlocked;
}
std::int32_t FastTravelSceneInfo::UnlockPrice() const {
    return infoNode_.unlockPrice;
}
// Asks the progress on each call instead of storing the answer, so an info object stays right
// after an unlock or a load.
bool FastTravelSceneInfo::IsUnlocked() const {
    return fastTravelProgress_.IsSceneUnlocked(SceneId());
}
std::string FastTravelSceneInfo::SceneDisplayName() const {
    return Localization::Get(StationNamesTable, infoNode_.displayName);
}
bool FastTravelSceneInfo::IsActiveScene() const {
    return Scenes::CurrentName() == SceneId();
}
// Depends on the number of unlocked stations and not on this one: with a single station unlocked
// it is false for every info, with two it is true even for a locked one.
bool FastTravelSceneInfo::CanTravel() const {
    return fastTravelProgress_.HasTarget();
}

// ---- fast travel ----

VelmoraMapProgressFastTravel::VelmoraMapProgressFastTravel(VelmoraMapProgress& owner) : owner_(owner) {
    Initialize();
}

// Runs while the owner is still being constructed and reads its setup. That works because setup_
// is declared before fastTravel_ in VelmoraMapProgress; swapping the two members would have this
// read an unconstructed setup.
void VelmoraMapProgressFastTravel::Initialize() {
    if (const FastTravelInfoGraph* graph = owner_.GetSetup().fastTravelInfoGraph) {
        for (std::shared_ptr<FastTravelSceneInfo>& info : graph->GenerateSceneInfo(*this)) {
            // Two nodes for one scene are an authoring error; stopping here keeps the second from
            // silently replacing the first.
            if (sceneInfoDict_.Contains(info->SceneId()))
                throw ArgumentError("An item with the same key has already been added. Key: {}", info->SceneId());
            const std::string scene = info->SceneId();
            if (info->StartsUnlocked())
                AddToSet(enabledScenes_, scene);
            sceneInfoDict_[scene] = std::move(info);
        }
    }
    // Also done without a graph, so that the counter starts at 0 instead of keeping an earlier
    // value.
    RefreshFastTravelsVar();
}

bool VelmoraMapProgressFastTravel::FastTravelQuestComplete() const {
    const FastTravelInfoGraph* graph = owner_.GetSetup().fastTravelInfoGraph;
    return graph && graph->fastTravelQuest &&
           VelmoraGameStateManager::Instance()->Quests().IsQuestComplete(*graph->fastTravelQuest);
}

std::string VelmoraMapProgressFastTravel::ActiveSceneId() const {
    return Scenes::CurrentName();
}

bool VelmoraMapProgressFastTravel::IsSceneUnlocked(std::string_view sceneId) const {
    return Contains(enabledScenes_, sceneId);
}

FastTravelSceneInfo& VelmoraMapProgressFastTravel::GetSceneInfo(std::string_view sceneId) {
    if (std::shared_ptr<FastTravelSceneInfo>* info = sceneInfoDict_.Find(sceneId))
        return **info;
    Common::HvxDebugging::LogError(
        fmt::format("No Fast Travel Info Entry for {}. Verify the Fast Travel Info Graph", sceneId),
        owner_.GetSetup().fastTravelInfoGraph);
    throw MissingKeyError("The key \"{}\" is missing", sceneId);
}

// The pointers stay owned by sceneInfoDict_, so they must not be kept longer than this object.
std::vector<FastTravelSceneInfo*> VelmoraMapProgressFastTravel::GetAllSceneInfos() const {
    std::vector<FastTravelSceneInfo*> infos;
    for (const auto& [scene, info] : sceneInfoDict_)
        infos.push_back(info.get());
    return infos;
}

void VelmoraMapProgressFastTravel::UnlockFor(const std::string& sceneId) {
    AddToSet(enabledScenes_, sceneId);
    // The counter is written before the event, so listeners already read the new count. When a
    // second station is unlocked, they see 2 and HasTarget() is true.
    RefreshFastTravelsVar();
    AnyFastTravelUnlocked.Invoke(sceneId);
}

void VelmoraMapProgressFastTravel::RefreshFastTravelsVar() const {
    if (const Common::IntegerVariable* counter = owner_.GetSetup().unlockedFastTravelStationsVariable)
        counter->SetValue(static_cast<std::int32_t>(enabledScenes_.size()));
}

// ---- map progress ----

VelmoraMapProgress::VelmoraMapProgress(Setup setup)
    : setup_(std::move(setup)), fastTravel_(std::make_unique<FastTravel>(*this)) {
    // Gives the flag its starting value: false while there are areas and no visited scene, true if
    // the setup has no areas at all.
    RefreshAllAreasCheck();
}

bool VelmoraMapProgress::HasVisitedScene(std::string_view id) const {
    return Contains(visitedScenes_, id);
}

void VelmoraMapProgress::OnSceneVisited() {
    OnSceneVisited(Scenes::CurrentName(), true);
}

void VelmoraMapProgress::OnSceneVisited(const std::string& scene, bool triggerRefresh) {
    // Cleared on every entry, also into a scene visited before; otherwise the map would go on
    // pointing at a sub-area of the scene just left.
    sceneAreaId_ = std::string();
    // AddToSet has to stand first, as the scene must be recorded even when triggerRefresh is
    // false. A caller that passes false calls RefreshAllAreasCheck itself when the flag has to be
    // current.
    if (AddToSet(visitedScenes_, scene) && triggerRefresh)
        RefreshAllAreasCheck();
}

// One visited scene is enough for an area. With areas {A1, A2} and {B1}, visiting A2 and B1 gives
// true, while A1 and A2 alone give false. An area that lists no scenes can never count as visited
// and holds the flag at false.
void VelmoraMapProgress::RefreshAllAreasCheck() {
    visitedAllAreas_ = std::ranges::all_of(setup_.areas, [this](const Setup::AreaSetup& area) {
        return std::ranges::any_of(area.scenes, [this](const std::string& scene) { return HasVisitedScene(scene); });
    });
    if (setup_.visistedAllScenesVariable)
        setup_.visistedAllScenesVariable->ForceValueTo(visitedAllAreas_);
}

void VelmoraMapProgress::SetQuestPin(const std::string& id, std::string markerId, bool isSide, bool isStart) {
    activeQuestPins_[id] = QuestPin{std::move(markerId), isSide, isStart};
}

void VelmoraMapProgress::DisableQuestPin(std::string_view id) {
    activeQuestPins_.Remove(id);
}

// The pin itself stays in activeQuestPins_ and is only filtered out by ActiveQuestPinIds. The
// filter compares this value with the id given to SetQuestPin, so both must name the quest in the
// same way.
void VelmoraMapProgress::CancelPinsOfQuest(const std::string& questGuid) {
    AddToSet(canceledPinQuests_, questGuid);
}

std::vector<std::pair<std::string, VelmoraMapProgress::QuestPin>> VelmoraMapProgress::ActiveQuestPinIds() const {
    std::vector<std::pair<std::string, QuestPin>> shown;
    for (const auto& [quest, pin] : activeQuestPins_)
        if (!Contains(canceledPinQuests_, quest) && !pin.placement.empty())
            shown.emplace_back(quest, pin);
    return shown;
}

VelmoraMapProgress::SaveData VelmoraMapProgress::GetSaveData() const {
    // The values follow the field order of SaveData, with the pin list left empty for the loop
    // below. Canceled pins and those without a placement are saved as well, unlike in
    // ActiveQuestPinIds.
    SaveData data{visitedScenes_, fastTravel_->GetSaveData(), {}, canceledPinQuests_};
    for (const auto& [quest, pin] : activeQuestPins_)
        data.activeQuestPinsInfo.emplace_back(quest, pin);
    return data;
}

void VelmoraMapProgress::LoadSaveData(const SaveData& data) {
    visitedScenes_ = data.visitedScenes;
    // The loaded list replaces the one Initialize filled, so a station that starts unlocked stays
    // so only if the record names it.
    fastTravel_->LoadSaveData(data.enabledFastTravelScenes);
    // Emptied first, because the loop only adds or overwrites and pins from before the load would
    // remain.
    activeQuestPins_ = {};
    for (const auto& [quest, pin] : data.activeQuestPinsInfo)
        activeQuestPins_[quest] = pin;
    canceledPinQuests_ = data.canceledPinQuests;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::VelmoraMapProgress;
using MapAreaSetup = VelmoraMapProgress::Setup::AreaSetup;

VELMORA_TYPE(MapAreaSetup) {
    type.Field("debugName", &MapAreaSetup::debugName);
    type.Field("scenes", &MapAreaSetup::scenes);
}

VELMORA_TYPE(VelmoraMapProgress::Setup) {
    type.Field("fastTravelInfoGraph", &VelmoraMapProgress::Setup::fastTravelInfoGraph);
    type.Field("visistedAllScenesVariable", &VelmoraMapProgress::Setup::visistedAllScenesVariable);
    type.Field("unlockedFastTravelStationsVariable", &VelmoraMapProgress::Setup::unlockedFastTravelStationsVariable);
    type.Field("areas", &VelmoraMapProgress::Setup::areas);
}

// Described as a type of its own because the saved record holds pins inside activeQuestPinsInfo.
VELMORA_TYPE(VelmoraMapProgress::QuestPin) {
    type.Field("placement", &VelmoraMapProgress::QuestPin::placement);
    type.Field("isSide", &VelmoraMapProgress::QuestPin::isSide);
    type.Field("isStart", &VelmoraMapProgress::QuestPin::isStart);
}

// The sub-area and the all-areas flag are not part of the record: the first is reset on entering a
// scene, the second is worked out from visitedScenes.
VELMORA_TYPE(VelmoraMapProgress::SaveData) {
    type.Field("visitedScenes", &VelmoraMapProgress::SaveData::visitedScenes);
    type.Field("enabledFastTravelScenes", &VelmoraMapProgress::SaveData::enabledFastTravelScenes);
    type.Field("activeQuestPinsInfo", &VelmoraMapProgress::SaveData::activeQuestPinsInfo);
    type.Field("canceledPinQuests", &VelmoraMapProgress::SaveData::canceledPinQuests);
}

} // namespace Velmora
