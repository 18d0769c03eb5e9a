/*
 * Two popups that each turn a button click into one answer. The game mode goes straight to the
 * persistence manager, while the difficulty goes to a callback that the opener hands over through
 * Choose after spawning the popup.
 */
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"

namespace Velmora::Game {

void GameModeSelectPopup::Awake() {
    // Each button is optional: a missing one is skipped and the other still works.
    if (mainStoryButton)
        mainStoryButton->onClick.Subscribe(this, &GameModeSelectPopup::ChooseMainStory);
    if (roguelikeButton)
        roguelikeButton->onClick.Subscribe(this, &GameModeSelectPopup::ChooseRoguelike);
}

void GameModeSelectPopup::Choose(VelmoraGameMode mode) {
    // The mode is stored before closing, because the title's selection routine waits for the close
    // and then asks again if no mode is set.
    PersistenceManager::Instance()->SetGameMode(mode);
    Close();
}

void DifficultySettingSelectPopup::Awake() {
    if (regularModeButton)
        regularModeButton->onClick.Subscribe(this, &DifficultySettingSelectPopup::ChooseRegular);
    if (easyModeButton)
        easyModeButton->onClick.Subscribe(this, &DifficultySettingSelectPopup::ChooseEasy);
}

void DifficultySettingSelectPopup::Answer(VelmoraDifficultySetting difficulty) {
    // Taken first: the callback may start the game, and the popup must not answer twice.
    const Callback<VelmoraDifficultySetting> callback = std::exchange(callback_, {});
    Close();
    // Empty when no callback was given or it was already used; the popup then just closes.
    if (callback)
        callback(difficulty);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::Popup;
using Game::DifficultySettingSelectPopup;
using Game::GameModeSelectPopup;

VELMORA_TYPE(GameModeSelectPopup, Popup) {
    type.Field("mainStoryButton", &GameModeSelectPopup::mainStoryButton);
    type.Field("roguelikeButton", &GameModeSelectPopup::roguelikeButton);
}

VELMORA_TYPE(DifficultySettingSelectPopup, Popup) {
    type.Field("regularModeButton", &DifficultySettingSelectPopup::regularModeButton);
    type.Field("easyModeButton", &DifficultySettingSelectPopup::easyModeButton);
}
} // namespace Velmora
