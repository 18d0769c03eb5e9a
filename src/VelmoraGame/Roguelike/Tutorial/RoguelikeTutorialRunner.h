#pragma once

#include <string>
#include <vector>

namespace Velmora::Common {
class QuestAsset;
}

namespace Velmora::Game {

/// The session side of the roguelike tutorial, owned by the roguelike runner: it enters the tutorial scene, respawns
/// inside it, and leaves it for the hub when the final quest completes or the player walks out. While it is active,
/// a death respawns inside the tutorial instead of ending a run.
class RoguelikeTutorialRunner {
public:
    struct Settings {
        std::string TutorialScene;
        std::vector<const Common::QuestAsset*> tutorialQuests;
    };

    explicit RoguelikeTutorialRunner(Settings settings) : settings_(std::move(settings)) {}

    bool IsTutorialActive() const { return isTutorialActive_; }

    /// Forgets every tutorial quest and skips to the tutorial scene.
    void BeginTutorial();
    /// Clears the tutorial quests still active, then respawns at the tutorial's last checkpoint.
    void Respawn();
    /// The final quest completed: forgets the tutorial's fights and goes back to the hub.
    void FinishTutorial();
    /// The player left: clears the active tutorial quests, forgets the fights and goes back to the hub.
    void CancelTutorial();
    void OnTutorialSceneStarted() { isTutorialActive_ = true; }

private:
    void CancelActiveQuests() const;
    void LeaveToHub();

    Settings settings_;
    bool isTutorialActive_ = false;
};

} // namespace Velmora::Game
