#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Localization/LocalizedString.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Asset.h"
#include "VelmoraGame/Persistence/VelmoraSaveSlotInfo.h"

#include <memory>
#include <unordered_map>

namespace Velmora {
class InputAction;
class Sprite;
class Text;
class UiImage;
struct ActionContext;
namespace Common {
class FlagVariable;
class GenericLabelSet;
} // namespace Common
} // namespace Velmora

namespace Velmora::Game {

class PersistenceManager;

/// The picture and area name that a slot button shows for the scene a slot was saved in.
class SaveSlotButtonSceneDatabase : public Asset {
public:
    struct SceneData {
        /// The scene's asset path; its name is the part after the last "/" without the extension.
        std::string scene;
        Common::LocalizedString areaName;
        Sprite* img = nullptr;

        std::string SceneName() const { return TrimScenePath(scene); }
        static std::string TrimScenePath(std::string_view path);
    };

    std::vector<SceneData> sceneData;
    SceneData defaultSceneData;
    SceneData roguelikeSceneData;

    /// The entry of the scene, or the default one.
    const SceneData& GetSceneData(const std::string& sceneName) const;

    /// Builds the lookup; two entries of one scene name are an error.
    void OnLoaded() override;

private:
    VELMORA_DESCRIBED;

    std::unordered_map<std::string, std::size_t> sceneDataDict_;
};

/// The challenge progress of a roguelike slot: shown once a run was won, never for a story slot.
class RoguelikeSaveSlotProgressDisplay : public MonoBehaviour {
public:
    std::int32_t challengeMax = 6;
    Ref<Text> textRegular;
    Ref<Text> textChallenge;
    /// Two arguments each: runs won and runs possible; challenge reached and challenges there are.
    Common::LocalizedString textRegularRun;
    Common::LocalizedString textChallenges;

    void Refresh(const VelmoraSaveSlotInfo& info);

private:
    VELMORA_DESCRIBED;
};

/// One slot of the title's list: the slot's summary, the picture and area of the scene it was saved in, and, while
/// it is selected and holds a save, the delete action, which asks first and then empties the slot.
class SaveSlotButton : public Common::SelectionEffect {
public:
    std::int32_t slotIndex = 0;
    Ref<Common::GenericLabelSet> labels;
    Ref<Text> sceneName;
    Ref<Text> debugSceneNameText;
    Ref<UiImage> sceneScreenImg;
    Ref<RoguelikeSaveSlotProgressDisplay> roguelikeProgressDisplay;
    const SaveSlotButtonSceneDatabase* sceneDatabase = nullptr;
    Ref<SceneObject> RegularInfo;
    Ref<SceneObject> EmptySlotInfo;
    InputAction* deleteInput = nullptr;
    /// Raised while the delete prompt is to be shown.
    const Common::FlagVariable* displayDeleteButton = nullptr;
    Common::GenericConfirmationPopup::LocalizedMesage deleteMessage;
    Event<> onDeleteEvent;

    bool Selected() const { return selected_; }

    void Refresh();
    void SetupSceneData();
    void RefreshDeleteStatus();

protected:
    void OnApply(bool selected) override;
    void OnStart() override;
    void AfterOnEnable() override;

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;
    void OnDeleteInput(const ActionContext& context);
    void OnDeleteAnswered(bool yes);
    void OnShowDeleteChanged(bool previous, bool value) const;

    bool selected_ = false;
    bool initialized = false;
    VelmoraSaveSlotInfo slotInfo;
    Ref<PersistenceManager> persistenceManager;
    std::unique_ptr<Basics::TrackedVariable<bool>> showDeleteInput;
    Subscription deleteSubscription_;
};

/// Builds the title's list of used slots of the active mode under its object, highest slot first, and links them in
/// a ring of explicit navigation through the fixed entry (the first button already there, such as "New game").
class SaveSlotGenerator : public MonoBehaviour {
public:
    /// Carries a SaveSlotButton, a GameStarterTrigger and a Button.
    SceneObject* saveSlotTemplate = nullptr;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

} // namespace Velmora::Game
