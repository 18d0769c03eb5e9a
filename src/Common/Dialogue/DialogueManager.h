#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora {
class Canvas;
class DialogueRunner;
class DialogueProject;
class InputAction;
class SceneObject;
class TimelinePlayer;
} // namespace Velmora

namespace Velmora::Common {

class DialogueBox;
class DialogueCharacter;
class DialogueObject;
class FlagVariable;
class SimpleTextBox;
class TimelineDialogue;

/// The dialogue service's tuning, in "SingletonConfigs".
class DialogueManagerSettings : public Asset {
public:
    /// The template of the runner, with its script project and the input that advances lines.
    const DialogueRunner* runner = nullptr;
    /// The parent of the box and of every bubble, made under the dialogue canvas.
    const SceneObject* boxParentTemplate = nullptr;
    const DialogueBox* boxTemplate = nullptr;
    const SimpleTextBox* inspectTemplate = nullptr;
    const SimpleTextBox* flavourTemplate = nullptr;
    /// Authored for the look of the box; the service does not read it.
    Vec2 boxOffset{0, 0};
    /// Handed to the box as the inputs that advance a line.
    std::vector<InputAction*> nextInputs;
    /// Up while any dialogue runs.
    const FlagVariable* isRunningChatVariable = nullptr;
    const DialogueProject* project = nullptr;
    /// The string variable that holds the palette's text highlight colour, as "#RRGGBB".
    std::string paletteTextColorID = "$color_highlight";
    std::string canvasId = "dialogue";
};

/// Every dialogue variable, as one save block.
struct DialogueSaveData {
    static constexpr std::string_view RecordKey = "Harrowdeck.Common.Dialogue.DialogueSaveData";

    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, std::string> strings;
    OrderedMap<std::string, bool> bools;
};

/// The one dialogue service of a play session: it runs the scripts through its runner, shows their lines in its box,
/// knows the scene objects that scripts name by id, and keeps the dialogue variables.
///
///     DialogueManager::Instance()->StartChat("village_elder", {this, [this] { OpenGate(); }});
///
/// A chat locks the player until the dialogue completes; `ChatFinished` comes first, then the chat's one-shot
/// callback, which may start the next chat. The script commands of the common library are its static members.
class DialogueManager : public Basics::ConfigurableSingleton<DialogueManager, DialogueManagerSettings> {
public:
    /// A chat or a timeline dialogue has started.
    Event<> ChatStarted;
    /// The running dialogue has completed, or was stopped because its scene was left; handlers may unsubscribe and
    /// change the scene.
    Event<> ChatFinished;
    Event<std::string> DialogueNodeCompleted;

    bool PlayerLocked() const { return playerLocked_; }
    bool IsDialogueRunning() const;

    Ref<DialogueBox> Box() const { return dialogueBox; }
    Ref<DialogueRunner> Runner() const { return dialogueRunner; }

    // Starting dialogue.

    /// Locks the player and runs the node in the box. An error is logged under "Dialogue" and thrown again.
    void StartChat(const std::string& node, Callback<> callback = {});
    /// Runs the node along a cutscene; the mixer of its dialogue track drives it.
    std::shared_ptr<TimelineDialogue> StartTimelineDialogue(const std::string& node, Ref<TimelinePlayer> director,
                                                            bool locksPlayer, bool pauseForInput);
    /// Runs the action once, when the running dialogue completes: what a script command does after the chat, such
    /// as a scene change or a save. The action belongs to the current scene: leaving it first drops the action.
    void AfterChat(std::function<void()> action);

    // The registry of scene objects that scripts name.

    /// Throws DuplicateKeyError for an id that is taken; the earlier object keeps it.
    void RegisterDialogueObject(DialogueObject& object, const std::string& id);
    /// Nothing for an id that is not registered.
    void RemoveDialogueObject(const std::string& id);
    /// Throws MissingKeyError for an id that is not registered, or whose object is gone.
    Ref<DialogueObject> GetDialogueObject(const std::string& id) const;
    /// Null when the object is no character; throws MissingKeyError as GetDialogueObject does.
    Ref<DialogueCharacter> GetCharacter(const std::string& id) const;
    bool DialogueObjectExists(const std::string& id) const;
    /// Prefixes the text with the running node, so that an error tells where it happened.
    std::string GetErrorMsg(const std::string& text) const;

    /// Marks a character busy until the running dialogue completes.
    void SetCharBusy(DialogueCharacter& character);

    // Variables, named as the scripts name them, with their "$".

    void SetBoolVariable(const std::string& id, bool value);
    bool WasNodeVisited(const std::string& nodeName) const;
    /// Replaces each "{$name}" by that string variable, or by nothing when there is no such string.
    std::string ApplyVariablesToText(const std::string& text) const;
    void RefreshPaletteColorVariable(Color colour);

    // Bubbles over scene objects.

    /// Shows the text over the target for `duration` seconds; the bubble then hides and destroys itself.
    void ShowFlavour(Ref<SceneObject> target, const std::string& text, float duration, bool instant);
    /// Shows the text over the target until HideInspect; throws DuplicateKeyError when it already has one.
    void ShowInspect(Ref<SceneObject> target, const std::string& text, bool instant, bool isChatbox);
    void HideInspect(Ref<SceneObject> target);

    DialogueSaveData GetSaveData() const;
    /// Replaces every variable by those of the save.
    void LoadSaveData(const DialogueSaveData& state);

    // The commands and functions of the common library, registered under the names in ActionRegistration.cpp.

    static Ref<DialogueCharacter> FindCharacter(const std::string& id);
    static Ref<DialogueObject> FindDialogueObject(const std::string& id);

    static void SetCharacter(std::string id);
    static void CloseDialogBoxInstant();
    static void CloseDialogBox();
    static void AutoText(float time);
    static void FixedText(float time);
    static void SetCharacterName(std::string id, std::string name);
    static void SetCharacterNameHidden(std::string id, bool hidden);
    static void PlaySoundEffect(std::string id, std::string character);
    static void SetToWriteByWord(bool value);
    static void AnimateFree(std::string charId, std::string animation, std::string p1, std::string p2);
    static void AnimationReset(std::string id);
    static Routine Animate(std::string charId, std::string animation, std::string p1, std::string p2);
    static void LookCharacter(std::string id, std::string target);
    static void LookAwayCharacter(std::string id, std::string target);
    static void LookLeft(std::string id);
    static void LookRight(std::string id);
    static Routine FadeOutSprite(std::string targetID, float time, bool allChildren, std::string p1);
    static Routine FadeInSprite(std::string targetID, float time, bool allChildren);
    static void FadeOutSpriteNonInterrupting(std::string targetID, float time, bool allChildren, std::string p1);
    static void FadeInSpriteNonInterrupting(std::string targetID, float time, bool allChildren);
    static Routine FadeOutDisableSprite(std::string targetID, float time, bool allChildren);
    static void FadeOutDisableSpriteNonInterrupting(std::string targetID, float time, bool allChildren);
    static void SetMonoToggleActivation(std::string targetID, bool value);
    static void SetMonoToggleActivationMultiple(std::string targetID, bool value);
    static Routine MoveCharacterNonInterrupting(std::string charId, std::string targetId, float speed,
                                                std::string animation, std::string p1);
    static Routine MoveCharacter(std::string charId, std::string targetId, float speed, std::string animation,
                                 std::string p1);
    static Routine MoveCharacterToClosest(std::string charId, std::string targetId1, std::string targetId2, float speed,
                                          std::string animation, std::string p1);
    static Routine MoveCharacterToClosestNonInterrupting(std::string charId, std::string targetId1,
                                                         std::string targetId2, float speed, std::string animation,
                                                         std::string p1);
    static Routine MoveObject(std::string objectId, std::string targetId, float speed);
    static void MoveObjectNonInterrupting(std::string objectId, std::string targetId, float speed);
    static void WarpCharacter(std::string id, std::string target, std::string p1);
    static Routine WaitOneFrame();
    static Routine WaitMovement(std::string id);
    static Routine WaitObjectMovement(std::string id);
    static void DisableObject(std::string id);
    static void EnableObject(std::string id);
    static void FireEvent(std::string id);
    static Routine FireEventAndWait(std::string id);
    static void FireLocalEvent(std::string charID, std::string eventID);
    static void SetCharBusyCommand(std::string id, bool value);
    static void FlipObject(std::string id);
    static void Save(std::string id);
    static float GetDistance(std::string objectIdA, std::string objectIdB);
    static bool ObjectExists(std::string objectId);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void OnDestroy() override;

    void OnDialogueStart();
    void OnDialogueComplete();
    void OnNodeComplete(std::string node);
    void OnSceneChange();
    void OnSceneUnloaded();
    void OnPaletteChanged();

    Ref<DialogueBox> dialogueBox;
    Ref<DialogueRunner> dialogueRunner;
    std::unordered_map<std::string, Ref<DialogueObject>> dialogueObjects;
    Ref<SceneObject> boxParent;
    Ref<Canvas> canvas;
    Ref<SceneObject> inspectParent;
    std::vector<std::pair<Ref<SceneObject>, Ref<SimpleTextBox>>> inspectBoxes;
    std::vector<Ref<DialogueCharacter>> busyChars;
    Callback<> activeDialogueCallback;
    bool playerLocked_ = false;
};

} // namespace Velmora::Common
