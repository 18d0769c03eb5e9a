/*
 * Fills the title's save slot buttons and builds the list they stand in. SaveSlotGenerator
 * instantiates one slot for each used save of the active mode and hands it its index. The button
 * reads that slot's info from the PersistenceManager, and Refresh passes it on to the labels, the
 * roguelike progress and the scene picture, which the scene database looks up by scene name.
 * Selection and hasSave together drive the delete prompt, and a confirmed delete ends in another
 * Refresh. The index must be set before the button's OnStart, which is the first to read the slot.
 */
#include "VelmoraGame/MainMenu/SaveSlotButton.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/DescribedMembers.h"
#include "Common/UI/PopupManager.h"
#include "Common/UI/Widgets/Labels.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MainMenu/GameStarterTrigger.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"

#include <array>

namespace Velmora::Game {

namespace {
constexpr std::string_view SceneFileExtension = ".json";
// The largest value that still means no run was won; -1 and 0 already count as a won run.
constexpr std::int32_t NoRunWon = -2;

/// The entry filled with its two arguments: the table formats it, so the arguments go with the lookup.
std::string Formatted(const Common::LocalizedString& text, std::int32_t first, std::int32_t second) {
    const std::array<FormatArgument, 2> arguments{first, second};
    return Localization::Get(text.table, text.key, arguments);
}
} // namespace

// Turns "Levels/Coast/Harbor.json" into "Harbor". A path without a slash keeps its whole name, and
// an extension other than ".json" stays on.
std::string SaveSlotButtonSceneDatabase::SceneData::TrimScenePath(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (path.ends_with(SceneFileExtension))
        path.remove_suffix(SceneFileExtension.size());
    return std::string(path);
}

// Maps each scene name to its index in sceneData, so the list must not be reordered afterwards
// without another call. Clearing first lets a repeated load start anew instead of failing on its
// own entries. Since only the trimmed name counts, "A/Harbor.json" and "B/Harbor.json" collide and
// throw.
void SaveSlotButtonSceneDatabase::OnLoaded() {
    sceneDataDict_.clear();
    for (std::size_t index = 0; index < sceneData.size(); ++index)
        if (!sceneDataDict_.emplace(sceneData[index].SceneName(), index).second)
            throw ArgumentError("Two scene entries for {} in {}", sceneData[index].SceneName(), LogName());
}

const SaveSlotButtonSceneDatabase::SceneData&
SaveSlotButtonSceneDatabase::GetSceneData(const std::string& sceneName) const {
    // Expects the bare scene name, as SceneName() gives it; a full path finds nothing and yields
    // the default entry.
    const auto found = sceneDataDict_.find(sceneName);
    return found == sceneDataDict_.end() ? defaultSceneData : sceneData[found->second];
}

// The stored value is the zero-based index of the highest challenge beaten, hence the + 1 below.
// With challengeMax 6, a value of -1 shows 1 of 1 regular runs and 0 of 6 challenges, and a value
// of 2 shows 3 of 6. At -2 the object is hidden, though its texts are still written.
void RoguelikeSaveSlotProgressDisplay::Refresh(const VelmoraSaveSlotInfo& info) {
    const std::int32_t reached = info.roguelikeData.maxDefeatedChallenge;
    const bool won = reached > NoRunWon;
    // One slot template serves both modes, and a story record's challenge field holds 0, not "no run won".
    GetObject().SetActive(won && info.gameMode == VelmoraGameMode::Roguelike);
    if (textRegular)
        textRegular->SetText(Formatted(textRegularRun, won ? 1 : 0, 1));
    if (textChallenge)
        textChallenge->SetText(Formatted(textChallenges, reached + 1, challengeMax));
}

void SaveSlotButton::OnStart() {
    // Created before the first Refresh, because RefreshDeleteStatus skips its work while this is
    // null and the prompt would miss its initial state.
    showDeleteInput = std::make_unique<Basics::TrackedVariable<bool>>(
        false, Callback<bool, bool>{this, &SaveSlotButton::OnShowDeleteChanged});
    persistenceManager = PersistenceManager::Instance();
    Refresh();
    if (deleteInput)
        deleteSubscription_ = deleteInput->performed.Subscribe(this, &SaveSlotButton::OnDeleteInput);
    // Set last: from here on AfterOnEnable may refresh and OnDestroy has something to undo.
    initialized = true;
}

// Reads the slot again when the button is shown again. An enable that comes before OnStart is
// skipped, since persistenceManager is not set yet and OnStart refreshes by itself.
void SaveSlotButton::AfterOnEnable() {
    if (initialized)
        Refresh();
}

void SaveSlotButton::OnDestroy() {
    if (!initialized)
        return;
    // Ends the subscription made in OnStart, so the input action does not call a destroyed button.
    // Writing false afterwards lowers displayDeleteButton through OnShowDeleteChanged if this slot
    // had it raised; otherwise the prompt would outlive the button.
    if (deleteInput)
        deleteInput->performed.Unsubscribe(deleteSubscription_);
    *showDeleteInput = false;
}

// Takes a new copy of the slot's info and updates every part of the display from it. The parts are
// optional, and each one is skipped when it is not assigned.
void SaveSlotButton::Refresh() {
    slotInfo = persistenceManager->GetSaveSlotInfo(slotIndex);
    if (labels)
        labels->Refresh(Common::DescribedMembers(slotInfo));
    if (roguelikeProgressDisplay)
        roguelikeProgressDisplay->Refresh(slotInfo);
    // A save that names no scene is shown as empty too, as there is no place to present. The
    // delete prompt looks at hasSave alone, so such a slot can still be deleted.
    const bool empty = !slotInfo.currentScene || slotInfo.currentScene->empty() || !slotInfo.hasSave;
    if (RegularInfo)
        RegularInfo->SetActive(!empty);
    if (EmptySlotInfo)
        EmptySlotInfo->SetActive(empty);
    // An empty slot leaves the picture and the area texts at their former values; switching
    // RegularInfo and EmptySlotInfo is what changes the view.
    if (!empty)
        SetupSceneData();
    RefreshDeleteStatus();
}

void SaveSlotButton::SetupSceneData() {
    Log::Info("[SAVE SLOT BUTTON] Setup Scene Data for {0}, Game Mode is {1}", slotIndex,
              static_cast<int>(slotInfo.gameMode));
    if (!sceneDatabase)
        return;
    const std::string scene = slotInfo.currentScene.value_or("");
    // A roguelike slot uses one common entry whatever its scene; a story slot is looked up by
    // scene name and falls back to the default entry.
    const SaveSlotButtonSceneDatabase::SceneData& data = slotInfo.gameMode == VelmoraGameMode::Roguelike
                                                             ? sceneDatabase->roguelikeSceneData
                                                             : sceneDatabase->GetSceneData(scene);
    if (sceneScreenImg)
        sceneScreenImg->sprite = data.img;
    // Exactly one of the two labels is visible: the area name if there is one, else the raw scene
    // name in brackets, such as "[Harbor]". An entry without an area name is not looked up in the
    // localization at all.
    const std::string area = data.areaName.IsEmpty() ? std::string() : data.areaName.GetLocalizedString();
    const bool hasArea = !area.empty();
    if (sceneName) {
        sceneName->GetObject().SetActive(hasArea);
        sceneName->SetText(area);
    }
    if (debugSceneNameText) {
        debugSceneNameText->GetObject().SetActive(!hasArea);
        debugSceneNameText->SetText("[" + scene + "]");
    }
}

// Called after either input changes, the selection in OnApply or the save in Refresh. The null
// check covers a selection that arrives before OnStart has created the variable.
void SaveSlotButton::RefreshDeleteStatus() {
    if (showDeleteInput)
        *showDeleteInput = selected_ && slotInfo.hasSave;
}

void SaveSlotButton::OnApply(bool selected) {
    selected_ = selected;
    RefreshDeleteStatus();
}

void SaveSlotButton::OnShowDeleteChanged(bool, bool value) const {
    if (!displayDeleteButton)
        return;
    if (value)
        displayDeleteButton->Raise();
    else
        displayDeleteButton->Lower();
}

// Buttons that share the input action are all called, so only the selected one with a save may go
// on. Nothing is deleted here; the popup's answer arrives in OnDeleteAnswered.
void SaveSlotButton::OnDeleteInput(const ActionContext&) {
    if (!selected_ || !slotInfo.hasSave)
        return;
    const auto popup = Common::PopupManager::Instance()->SpawnPopup<Common::GenericConfirmationPopup>();
    popup->Setup(deleteMessage, {this, &SaveSlotButton::OnDeleteAnswered});
}

void SaveSlotButton::OnDeleteAnswered(bool yes) {
    if (!yes)
        return;
    // A slot index alone does not name a save, since each mode has its own slots; the active mode
    // goes with it.
    persistenceManager->DeleteSave(slotIndex, *persistenceManager->ActiveGameMode());
    // Listeners run once the save is gone but before this button shows it; the Refresh after them
    // switches to the empty view and withdraws the delete prompt.
    onDeleteEvent.Invoke();
    Refresh();
}

void SaveSlotGenerator::Start() {
    const std::vector<VelmoraSaveSlotInfo> infos = PersistenceManager::Instance()->ActiveModeSlotInfos();
    // Looked up before any slot is instantiated, so that the first button found is the one already
    // there and not one of the new slots.
    const Ref<Button> fixedEntry = GetObject().GetComponentInChildren<Button>();
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<SceneObject>> slots;
    for (const VelmoraSaveSlotInfo& info : infos) {
        if (!info.hasSave)
            continue;
        const Ref<SceneObject> slot = Instantiate(saveSlotTemplate, {.parent = Ref<SceneObject>(&GetObject())});
        if (const Ref<SaveSlotButton> button = slot->GetComponentInChildren<SaveSlotButton>())
            button->slotIndex = info.slotIndex;
        if (const Ref<GameStarterTrigger> trigger = slot->GetComponentInChildren<GameStarterTrigger>())
            trigger->slotIndex = info.slotIndex;
        // Pushed even when the slot has no Button, so that buttons and slots stay the same length;
        // the navigation loop skips the null ones.
        buttons.push_back(slot->GetComponentInChildren<Button>());
        slots.push_back(slot);
    }
    // With no used slot the fixed entry keeps the navigation it was authored with.
    if (buttons.empty())
        return;
    // The slots were collected in the order of infos; the buttons are turned round here, while the
    // slots vector keeps its order and is indexed from its end below.
    std::reverse(buttons.begin(), buttons.end());
    // Laid out in the order that navigation walks them: the highest slot right after the fixed entry.
    const bool fixedIsChild = fixedEntry && fixedEntry->GetObject().Parent() == Ref<SceneObject>(&GetObject());
    // With the fixed entry at sibling 0 and three slots, slots[2] goes to 1, slots[1] to 2 and
    // slots[0] to 3. If the fixed entry is missing or sits deeper in the hierarchy, the slots
    // start at 0.
    const int firstSlotSibling = fixedIsChild ? fixedEntry->GetObject().SiblingIndex() + 1 : 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[slots.size() - 1 - i]->SetSiblingIndex(firstSlotSibling + static_cast<int>(i));
    const auto explicitNavigation = [](Ref<Selectable> up, Ref<Selectable> down) {
        Navigation navigation;
        navigation.mode = Navigation::Mode::Explicit;
        navigation.selectOnUp = std::move(up);
        navigation.selectOnDown = std::move(down);
        return navigation;
    };
    // Up leads to the previous button and down to the next, with the fixed entry at both ends. For
    // two slots the ring is fixed entry, buttons[0], buttons[1] and back to the fixed entry; a
    // single slot has the fixed entry on both sides.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Ref<Selectable> up = i == 0 ? Ref<Selectable>(fixedEntry) : Ref<Selectable>(buttons[i - 1]);
        const Ref<Selectable> down =
            i + 1 == buttons.size() ? Ref<Selectable>(fixedEntry) : Ref<Selectable>(buttons[i + 1]);
        if (buttons[i])
            buttons[i]->navigation = explicitNavigation(up, down);
    }
    if (fixedEntry)
        fixedEntry->navigation = explicitNavigation(buttons.back(), buttons.front());
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SelectionEffect;
using Game::RoguelikeSaveSlotProgressDisplay;
using Game::SaveSlotButton;
using Game::SaveSlotButtonSceneDatabase;
using Game::SaveSlotGenerator;

VELMORA_TYPE(SaveSlotButtonSceneDatabase::SceneData) {
    type.Field("scene", &SaveSlotButtonSceneDatabase::SceneData::scene);
    type.Field("areaName", &SaveSlotButtonSceneDatabase::SceneData::areaName);
    type.Field("img", &SaveSlotButtonSceneDatabase::SceneData::img);
}

// sceneDataDict_ is not described, because OnLoaded derives it from sceneData.
VELMORA_TYPE(SaveSlotButtonSceneDatabase, Asset) {
    type.Field("sceneData", &SaveSlotButtonSceneDatabase::sceneData);
    type.Field("defaultSceneData", &SaveSlotButtonSceneDatabase::defaultSceneData);
    type.Field("roguelikeSceneData", &SaveSlotButtonSceneDatabase::roguelikeSceneData);
}

VELMORA_TYPE(RoguelikeSaveSlotProgressDisplay, MonoBehaviour) {
    type.Field("challengeMax", &RoguelikeSaveSlotProgressDisplay::challengeMax);
    type.Field("textRegular", &RoguelikeSaveSlotProgressDisplay::textRegular);
    type.Field("textChallenge", &RoguelikeSaveSlotProgressDisplay::textChallenge);
    type.Field("textRegularRun", &RoguelikeSaveSlotProgressDisplay::textRegularRun);
    type.Field("textChallenges", &RoguelikeSaveSlotProgressDisplay::textChallenges);
}

// Only the authored fields are described; the selection, the slot info and the subscription are
// built at run time. slotIndex is among them, although SaveSlotGenerator overwrites it on the
// slots it creates.
VELMORA_TYPE(SaveSlotButton, SelectionEffect) {
    type.Field("slotIndex", &SaveSlotButton::slotIndex);
    type.Field("labels", &SaveSlotButton::labels);
    type.Field("sceneName", &SaveSlotButton::sceneName);
    type.Field("debugSceneNameText", &SaveSlotButton::debugSceneNameText);
    type.Field("sceneScreenImg", &SaveSlotButton::sceneScreenImg);
    type.Field("roguelikeProgressDisplay", &SaveSlotButton::roguelikeProgressDisplay);
    type.Field("sceneDatabase", &SaveSlotButton::sceneDatabase);
    type.Field("RegularInfo", &SaveSlotButton::RegularInfo);
    type.Field("EmptySlotInfo", &SaveSlotButton::EmptySlotInfo);
    type.Field("deleteInput", &SaveSlotButton::deleteInput);
    type.Field("displayDeleteButton", &SaveSlotButton::displayDeleteButton);
    type.Field("deleteMessage", &SaveSlotButton::deleteMessage);
    type.Field("onDeleteEvent", &SaveSlotButton::onDeleteEvent);
}

VELMORA_TYPE(SaveSlotGenerator, MonoBehaviour) {
    type.Field("saveSlotTemplate", &SaveSlotGenerator::saveSlotTemplate);
}
} // namespace Velmora
