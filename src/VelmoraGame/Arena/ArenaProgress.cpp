/*
 * Tracks which arena fights are completed, which one is being fought and which one a retry points
 * at, and mirrors this into flag variables. The constructor makes one fight object per GUID, and
 * the start, cancel, loss and win calls move shared pointers to these objects through activeFight_
 * and retryMarkedFight_. A win writes completion into the fight object itself, where the
 * completion flags and GetSaveData() read it back. A win needs a start before it.
 */
#include "VelmoraGame/Arena/ArenaProgress.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

void Force(const Common::FlagVariable* flag, bool up) {
    // Each flag in Setup is optional; an unset one is skipped.
    if (flag)
        flag->ForceValueTo(up);
}

} // namespace

ArenaProgress::ArenaFight::ArenaFight(const ArenaFightAsset& asset, ArenaFightProgress progress)
    : progress(std::move(progress)), asset_(&asset) {
    // The key comes from the asset whatever the given progress holds, so a default progress is
    // still saved under the right GUID.
    this->progress.arenaKey = asset.GUID();
}

bool ArenaProgress::ArenaFight::IsUnlocked() const {
    // A fight with no required idol stays locked.
    return asset_->requiredIdol && VelmoraUtils::GetCount(*asset_->requiredIdol) > 0;
}

std::string ArenaProgress::ArenaFight::Name() const {
    return asset_->Name();
}

std::string ArenaProgress::ArenaFight::LocalizationId() const {
    return asset_->localizationId;
}

Sprite* ArenaProgress::ArenaFight::Icon() const {
    return asset_->icon;
}

Common::DataValue ArenaProgress::ArenaFight::GetData(std::string_view id) const {
    if (id == "asset")
        return static_cast<const Velmora::Asset*>(asset_);
    return asset_->GetData(id);
}

ArenaProgress::ArenaProgress(Setup setup) : setup_(setup) {
    for (const ArenaFightAsset* asset : Content::LoadAll<ArenaFightAsset>(ArenaFightAsset::Folder))
        allFightAssets_.push_back(asset);
    for (const ArenaFightAsset* asset : allFightAssets_)
        fightsById_[asset->GUID()] = std::make_shared<ArenaFight>(*asset, ArenaFightProgress{});
}

std::shared_ptr<ArenaProgress::ArenaFight> ArenaProgress::GetFightByAsset(const ArenaFightAsset& asset) {
    if (const auto* found = fightsById_.Find(asset.GUID()))
        return *found;
    // Kept so that later calls return this same object and its completion gets saved.
    // GetAllFights() and the completion flags still leave it out, as they go by allFightAssets_.
    auto fight = std::make_shared<ArenaFight>(asset, ArenaFightProgress{});
    fightsById_[asset.GUID()] = fight;
    return fight;
}

std::vector<std::shared_ptr<ArenaProgress::ArenaFight>> ArenaProgress::GetAllFights() {
    std::vector<std::shared_ptr<ArenaFight>> fights;
    for (const ArenaFightAsset* asset : allFightAssets_)
        fights.push_back(GetFightByAsset(*asset));
    return fights;
}

void ArenaProgress::OnArenaFightStart(const ArenaFightAsset& asset) {
    activeFight_ = GetFightByAsset(asset);
    // Marked at the start, so that a loss, which clears only the active fight, still leaves a
    // fight to retry.
    retryMarkedFight_ = activeFight_;
    SetInProgress(true);
}

void ArenaProgress::OnArenaFightCanceled() {
    activeFight_ = nullptr;
    retryMarkedFight_ = nullptr;
    SetInProgress(false);
}

void ArenaProgress::OnArenaFightLost() {
    activeFight_ = nullptr;
    SetInProgress(false);
}

void ArenaProgress::OnArenaFightBeat() {
    if (!activeFight_)
        throw InvalidOperationError("An arena fight was won while none was active");
    // The mark takes over the pointer as the active fight is cleared, so the win below is recorded
    // on that fight and it stays marked until the panel closes.
    retryMarkedFight_ = std::exchange(activeFight_, nullptr);
    SetInProgress(false);
    retryMarkedFight_->progress.completedKirsa = true;
    RefreshCompletionFlags();
}

void ArenaProgress::OnArenaPanelClosed() {
    if (!activeFight_)
        retryMarkedFight_ = nullptr;
}

void ArenaProgress::RefreshCompletionFlags() const {
    const auto allCompleted = [this](bool golden) {
        return std::ranges::all_of(allFightAssets_, [this, golden](const ArenaFightAsset* asset) {
            // Fights of the other set pass, so each flag depends on its own set alone: with the
            // only regular fight won and a golden one still open, the regular flag goes up and the
            // golden one down. A set with no assets counts as complete.
            if (asset->isGolden != golden)
                return true;
            const auto* fight = fightsById_.Find(asset->GUID());
            return fight && (*fight)->IsCompletedAny();
        });
    };
    Force(setup_.regularsCompletedVariable, allCompleted(false));
    Force(setup_.goldenCompleteddVariable, allCompleted(true));
}

void ArenaProgress::SetInProgress(bool inProgress) const {
    Force(setup_.fightInProgressVariable, inProgress);
}

ArenaProgress::SaveData ArenaProgress::GetSaveData() const {
    SaveData data;
    for (const auto& [key, fight] : fightsById_)
        data.fightProgresses.push_back(fight->progress);
    data.fightProgresses.insert(data.fightProgresses.end(), orphanProgress_.begin(), orphanProgress_.end());
    return data;
}

void ArenaProgress::LoadSaveData(const SaveData& saveData) {
    // Cleared first, so that loading twice does not double the orphans.
    orphanProgress_.clear();
    for (const ArenaFightProgress& saved : saveData.fightProgresses) {
        const auto asset = std::ranges::find_if(
            allFightAssets_, [&saved](const ArenaFightAsset* candidate) { return candidate->GUID() == saved.arenaKey; });
        if (asset == allFightAssets_.end()) {
            orphanProgress_.push_back(saved);
            continue;
        }
        // A new object replaces the old one, so fight pointers fetched before the load no longer
        // show the current progress. Fights that the save does not mention keep theirs.
        fightsById_[saved.arenaKey] = std::make_shared<ArenaFight>(**asset, saved);
    }
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ArenaProgress;

VELMORA_TYPE(ArenaProgress::Setup) {
    type.Field("regularsCompletedVariable", &ArenaProgress::Setup::regularsCompletedVariable);
    type.Field("goldenCompleteddVariable", &ArenaProgress::Setup::goldenCompleteddVariable);
    type.Field("fightInProgressVariable", &ArenaProgress::Setup::fightInProgressVariable);
}

VELMORA_TYPE(ArenaProgress::ArenaFightProgress) {
    type.Field("arenaKey", &ArenaProgress::ArenaFightProgress::arenaKey);
    type.Field("completedKirsa", &ArenaProgress::ArenaFightProgress::completedKirsa);
}

VELMORA_TYPE(ArenaProgress::SaveData) {
    type.Field("fightProgresses", &ArenaProgress::SaveData::fightProgresses);
}

} // namespace Velmora
