/*
 * Builds the dialogue box and the runner, and carries a conversation from its start to its release
 * of the player and the characters. StartChat and StartTimelineDialogue both drive the one runner,
 * so only one dialogue runs at a time, and the runner's completion event leads to
 * OnDialogueComplete, which undoes what the start and the commands set up. Scene objects sit in a
 * registry by id, through which script commands find them; it is cleared when a new scene is
 * created. The runner's variable storage holds the script variables, the palette's text colour and
 * what goes into a save. OnAwake has to run before anything else here, since it creates the box
 * and the runner.
 */
#include "Common/Dialogue/DialogueManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/Dialogue/TimelineDialogue.h"
#include "Common/Rendering/PalettePreset.h"
#include "Common/Rendering/PaletteSystem.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/Dialogue/Markup.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

namespace Velmora::Common {

namespace {
constexpr std::string_view LogCategory = "Dialogue";
}

// Wake and teardown.

void DialogueManager::OnAwake() {
    // Each step needs the one before: the canvas carries the box parent, which carries the box,
    // which becomes the runner's view.
    canvas = GlobalCanvasManager::Instance()->GetById(config->canvasId);
    dialogueObjects.clear();
    boxParent = Instantiate(config->boxParentTemplate, {.parent = canvas->GetObject()});
    dialogueBox = Instantiate(config->boxTemplate, {.parent = boxParent});
    dialogueBox->nextCommandInputs = config->nextInputs;
    dialogueRunner = Instantiate(config->runner, {.parent = GetObject()});
    dialogueRunner->views = {Ref<DialogueView>(dialogueBox.Get())};
    // The storage gets its initial variables before the palette colour is written at the end of
    // this method.
    dialogueRunner->SetInitialVariables(false);
    dialogueRunner->onDialogueComplete.Subscribe(this, &DialogueManager::OnDialogueComplete);
    dialogueRunner->onNodeComplete.Subscribe(this, &DialogueManager::OnNodeComplete);
    inspectParent = boxParent;
    inspectBoxes.clear();
    busyChars.clear();
    MonoSceneManager::Instance()->SceneCreated.Subscribe(this, &DialogueManager::OnSceneChange);
    Scenes::Unloaded().Subscribe(this, &DialogueManager::OnSceneUnloaded);
    const Ref<PaletteSystem> palettes = PaletteSystem::Instance();
    palettes->PaletteChanged.Subscribe(this, &DialogueManager::OnPaletteChanged);
    // The subscription tells only of later changes, so a palette that is already active is applied
    // by hand.
    if (const PalettePreset* palette = palettes->ActivePalette())
        RefreshPaletteColorVariable(palette->textHighlightColor);
}

void DialogueManager::OnDestroy() {
    Scenes::Unloaded().UnsubscribeAll(this);
    // The other singletons may be gone already at teardown, so each is asked for only if it still
    // exists.
    if (MonoSceneManager::HasInstance())
        MonoSceneManager::Instance()->SceneCreated.UnsubscribeAll(this);
    if (PaletteSystem::HasInstance())
        PaletteSystem::Instance()->PaletteChanged.UnsubscribeAll(this);
}

bool DialogueManager::IsDialogueRunning() const {
    // The empty check lets this be asked before OnAwake has created the runner; the answer is then
    // false.
    return dialogueRunner && dialogueRunner->IsDialogueRunning();
}

// Starting and completing.

void DialogueManager::StartChat(const std::string& node, Callback<> callback) {
    // The lock is taken before the start, and a failure sets it to whether a dialogue runs. Asking
    // for node B while node A runs throws but keeps the player locked for A; a B that fails with
    // nothing running frees the player.
    playerLocked_ = true;
    try {
        if (dialogueRunner->IsDialogueRunning())
            throw InvalidOperationError("Tried to run Dialogue Node {}, but  Node {} is already running", node,
                                        dialogueRunner->CurrentNodeName());
        dialogueRunner->StartDialogue(node);
        dialogueBox->SetToChatMode();
        // Stored only after the start succeeded, so a refused second chat does not replace the
        // callback of the one still running.
        activeDialogueCallback = std::move(callback);
        OnDialogueStart();
    } catch (const std::exception& error) {
        // A chat that cannot start never completes, so nothing would give the player back; the lock goes with it.
        playerLocked_ = IsDialogueRunning();
        HvxDebugging::LogError(fmt::format("{}\n{}", error.what(), ShortTypeName(typeid(error))), this, LogCategory);
        throw;
    }
}

std::shared_ptr<TimelineDialogue> DialogueManager::StartTimelineDialogue(const std::string& node,
                                                                         Ref<TimelinePlayer> director, bool locksPlayer,
                                                                         bool pauseForInput) {
    // The caller chooses whether the player is held. The lock is released in OnDialogueComplete,
    // as for a chat, but no completion callback is stored here.
    playerLocked_ = locksPlayer;
    auto dialogue = std::make_shared<TimelineDialogue>(std::move(director), dialogueBox, dialogueRunner, node);
    dialogue->Begin(pauseForInput);
    OnDialogueStart();
    return dialogue;
}

void DialogueManager::AfterChat(std::function<void()> action) {
    const Ref<MonoScene> scene = MonoScene::Current();
    // The action belongs to the current scene, so it goes with that scene if the scene is left
    // before the chat finishes. Without a scene the manager owns it.
    const Owner owner = scene ? Owner(scene) : Owner(this);
    // The callback has to know its own subscription, which exists only once Subscribe has
    // returned. The shared token is captured empty and filled by the assignment.
    auto token = std::make_shared<Subscription>();
    *token = ChatFinished.Subscribe(Callback<>(owner, [this, token, action = std::move(action)] {
        // Off the list first: the action may change the scene or start the next chat.
        ChatFinished.Unsubscribe(*token);
        action();
    }));
}

void DialogueManager::OnDialogueStart() {
    ChatStarted.Invoke();
    if (config->isRunningChatVariable)
        config->isRunningChatVariable->Raise();
}

void DialogueManager::OnDialogueComplete() {
    Log::Info("Dialogue Completed");
    playerLocked_ = false;
    // The list is swapped for an empty one before the loop, so a listener that marks a character
    // busy again adds to the new list and does not disturb this iteration.
    for (const Ref<DialogueCharacter>& character : std::exchange(busyChars, {}))
        if (character)
            character->SetBusy(false);
    ChatFinished.Invoke();
    // Cleared before it is called, so that it may start the next chat with a callback of its own.
    std::exchange(activeDialogueCallback, {})();
    if (config->isRunningChatVariable)
        config->isRunningChatVariable->Lower();
}

void DialogueManager::OnNodeComplete(std::string node) {
    DialogueNodeCompleted.Invoke(node);
}

void DialogueManager::OnSceneChange() {
    dialogueObjects.clear();
}

void DialogueManager::OnSceneUnloaded() {
    // A dialogue speaks through the objects of its scene: once they are gone, its next line or command would find
    // none of them. It ends here, before the next scene starts its own; what it meant to do afterwards in the old
    // scene went with that scene's objects, which owned it.
    if (!IsDialogueRunning())
        return;
    Log::Info("Dialogue Node {} stopped: its scene was left", dialogueRunner->CurrentNodeName());
    dialogueRunner->Stop();
}

void DialogueManager::OnPaletteChanged() {
    if (const PalettePreset* palette = PaletteSystem::Instance()->ActivePalette())
        RefreshPaletteColorVariable(palette->textHighlightColor);
}

// The registry.

void DialogueManager::RegisterDialogueObject(DialogueObject& object, const std::string& id) {
    // An existing entry is left untouched by try_emplace, so one lookup both adds a new id and
    // finds the holder of a taken one.
    const auto [entry, added] = dialogueObjects.try_emplace(id, object);
    if (added)
        return;
    // An entry whose object is gone names nothing any more, so a new object may take its id.
    if (entry->second)
        throw DuplicateKeyError("Object already registered with id {}", id);
    entry->second = object;
}

void DialogueManager::RemoveDialogueObject(const std::string& id) {
    // Quietly nothing for an id that is not there: objects of an unloaded scene leave after its registry was cleared.
    const bool removed = dialogueObjects.erase(id) > 0;
    HvxDebugging::Assert(removed, fmt::format("Object not found with id {}", id));
}

Ref<DialogueObject> DialogueManager::GetDialogueObject(const std::string& id) const {
    const auto found = dialogueObjects.find(id);
    // An entry whose object has been destroyed counts as missing, so callers get a live object or
    // an error.
    if (found == dialogueObjects.end() || !found->second)
        throw MissingKeyError("{}", GetErrorMsg("No Dialogue Object Registered with Id " + id));
    return found->second;
}

Ref<DialogueCharacter> DialogueManager::GetCharacter(const std::string& id) const {
    const auto found = dialogueObjects.find(id);
    if (found == dialogueObjects.end() || !found->second)
        throw MissingKeyError("{}", GetErrorMsg("No Character Registered with Id " + id));
    // The cast gives an empty reference for an object of another type; only a missing id throws.
    return found->second.As<DialogueCharacter>();
}

bool DialogueManager::DialogueObjectExists(const std::string& id) const {
    return dialogueObjects.contains(id);
}

std::string DialogueManager::GetErrorMsg(const std::string& text) const {
    // Adds the node only while one runs: inside node Intro, "No mover" becomes "Error During Node
    // Intro: No mover"; otherwise the text stays as it is.
    if (!IsDialogueRunning())
        return text;
    return "Error During Node " + dialogueRunner->CurrentNodeName() + ": " + text;
}

void DialogueManager::SetCharBusy(DialogueCharacter& character) {
    // Each character is listed once, and one already listed is left as it is. The list is what
    // OnDialogueComplete goes through to release them.
    if (std::ranges::find(busyChars, Ref<DialogueCharacter>(character)) != busyChars.end())
        return;
    character.SetBusy(true);
    busyChars.emplace_back(character);
}

// Variables.

void DialogueManager::SetBoolVariable(const std::string& id, bool value) {
    dialogueRunner->variableStorage->SetValue(id, value);
}

bool DialogueManager::WasNodeVisited(const std::string& nodeName) const {
    const std::optional<DialogueValue> count = dialogueRunner->GetVariable(Dialogue::VisitsVariable(nodeName));
    // A count that is unset or not a number means not visited, as does 0; a count of 2 gives true.
    const float* number = count ? std::get_if<float>(&*count) : nullptr;
    return number && *number > 0;
}

// Replaces each {name} with the value from the variable storage. For "Hi {$name}!" the braces are
// at 3 and 9: "Hi " is copied, "$name" is looked up, and the scan resumes at 10 with "!". Inserted
// values are not scanned again, so braces inside them stay.
std::string DialogueManager::ApplyVariablesToText(const std::string& text) const {
    // Only to report broken markup; the text keeps its markup.
    (void)ParseMarkup(text);
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // With no "{" left, close is npos as well and no second search is made; npos + 1 would
        // wrap to 0 and search from the start. An unclosed "{" ends up here too, and the rest is
        // copied verbatim.
        const std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
        if (close == std::string::npos) {
            result.append(text, at);
            break;
        }
        result.append(text, at, open - at);
        // The name is what lies between the braces, less any further "{" that opened before it ("{{$name}").
        std::string_view name = std::string_view(text).substr(open + 1, close - open - 1);
        // For "{{$name}" the cut-out part is "{$name" and one brace is dropped. If it holds
        // nothing but braces, the search gives npos, and the minimum limits the cut to the whole
        // name.
        name.remove_prefix(std::min(name.find_first_not_of('{'), name.size()));
        std::string value;
        dialogueRunner->variableStorage->TryGetValue(std::string(name), value);
        result += value;
        at = close + 1;
    }
    return result;
}

void DialogueManager::RefreshPaletteColorVariable(Color colour) {
    // Adding 0.5 rounds to the nearest step: 0.5 gives 128, or 80 in hex. The clamp keeps two
    // digits per channel, as 1.2 would give 306, which is 132 in hex. Alpha is not written, so (1,
    // 0.5, 0) becomes "#FF8000".
    const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    dialogueRunner->variableStorage->SetValue(
        config->paletteTextColorID,
        fmt::format("#{:02X}{:02X}{:02X}", channel(colour.r), channel(colour.g), channel(colour.b)));
}

// Bubbles.

void DialogueManager::ShowFlavour(Ref<SceneObject> target, const std::string& text, float duration, bool instant) {
    // Each call makes a new bubble that is not recorded, so one target may have several, unlike
    // with ShowInspect.
    const Ref<SimpleTextBox> bubble = Instantiate(config->flavourTemplate, {.parent = inspectParent});
    bubble->SnapTo(std::move(target));
    bubble->ShowTextForTime(text, duration, instant);
}

void DialogueManager::ShowInspect(Ref<SceneObject> target, const std::string& text, bool instant, bool isChatbox) {
    // Entries whose target or bubble is gone are dropped first, so a bubble that no longer exists
    // does not block a new one for its target.
    std::erase_if(inspectBoxes, [](const auto& entry) { return !entry.first || !entry.second; });
    if (std::ranges::find(inspectBoxes, target, &decltype(inspectBoxes)::value_type::first) != inspectBoxes.end())
        throw DuplicateKeyError("{} already has an inspect bubble", target->Path());
    const Ref<SimpleTextBox> bubble = Instantiate(config->inspectTemplate, {.parent = inspectParent});
    // Passed by copy, because the target is still needed for the entry made at the end.
    bubble->SnapTo(target);
    bubble->ShowTextIndefinetly(text, instant);
    bubble->SetPinActive(isChatbox);
    inspectBoxes.emplace_back(std::move(target), bubble);
}

void DialogueManager::HideInspect(Ref<SceneObject> target) {
    const auto found = std::ranges::find(inspectBoxes, target, &decltype(inspectBoxes)::value_type::first);
    if (found == inspectBoxes.end())
        return;
    // The bubble may be gone before its entry. The entry is erased in either case, which frees the
    // target for a new ShowInspect.
    if (found->second)
        found->second->Hide(0);
    inspectBoxes.erase(found);
}

// The save block.

DialogueSaveData DialogueManager::GetSaveData() const {
    // The snapshot is a local copy, so moving its parts out leaves the storage intact. The parts
    // are matched by position: floats, strings, bools, as in LoadSaveData.
    VariableStorage::Snapshot all = dialogueRunner->variableStorage->GetAll();
    return {std::move(all.floats), std::move(all.strings), std::move(all.bools)};
}

void DialogueManager::LoadSaveData(const DialogueSaveData& state) {
    dialogueRunner->variableStorage->SetAll({state.floats, state.strings, state.bools}, true);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueManager;
using Common::DialogueManagerSettings;
using Common::DialogueSaveData;

VELMORA_TYPE(DialogueManagerSettings, Asset) {
    type.Field("runner", &DialogueManagerSettings::runner);
    type.Field("boxParentTemplate", &DialogueManagerSettings::boxParentTemplate);
    type.Field("boxTemplate", &DialogueManagerSettings::boxTemplate);
    type.Field("inspectTemplate", &DialogueManagerSettings::inspectTemplate);
    type.Field("flavourTemplate", &DialogueManagerSettings::flavourTemplate);
    type.Field("boxOffset", &DialogueManagerSettings::boxOffset);
    type.Field("nextInputs", &DialogueManagerSettings::nextInputs);
    type.Field("isRunningChatVariable", &DialogueManagerSettings::isRunningChatVariable);
    type.Field("project", &DialogueManagerSettings::project);
    type.Field("paletteTextColorID", &DialogueManagerSettings::paletteTextColorID);
    type.Field("canvasId", &DialogueManagerSettings::canvasId);
}

VELMORA_TYPE(DialogueSaveData) {
    type.Field("floats", &DialogueSaveData::floats);
    type.Field("strings", &DialogueSaveData::strings);
    type.Field("bools", &DialogueSaveData::bools);
}

VELMORA_TYPE(DialogueManager, MonoBehaviour) {}
} // namespace Velmora
