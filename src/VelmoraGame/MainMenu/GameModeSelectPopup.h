#pragma once

#include "Common/UI/Popup.h"
#include "VelmoraGame/Persistence/VelmoraGameMode.h"

namespace Velmora {
class Button;
}

namespace Velmora::Game {

/// Asks whether to play the story or a roguelike run; the answer becomes the run's game mode.
class GameModeSelectPopup : public Common::Popup {
public:
    Ref<Button> mainStoryButton;
    Ref<Button> roguelikeButton;

    void ChooseMainStory() { Choose(VelmoraGameMode::Regular); }
    void ChooseRoguelike() { Choose(VelmoraGameMode::Roguelike); }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Choose(VelmoraGameMode mode);
};

/// Asks for the difficulty of a new story slot. Closed any other way it calls nothing, so no game starts.
class DifficultySettingSelectPopup : public Common::Popup {
public:
    Ref<Button> regularModeButton;
    Ref<Button> easyModeButton;

    void Choose(Callback<VelmoraDifficultySetting> callback) { callback_ = std::move(callback); }
    void ChooseRegular() { Answer(VelmoraDifficultySetting::Regular); }
    void ChooseEasy() { Answer(VelmoraDifficultySetting::Easy); }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Answer(VelmoraDifficultySetting difficulty);

    Callback<VelmoraDifficultySetting> callback_;
};

} // namespace Velmora::Game
