#pragma once

#include "Common/Utils/IndexedActivationHelper.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {
class QuestAsset;
}

namespace Velmora::Game {

class ManualCheckpoint;
struct RoguelikeResult;

/// Plays the hub's opening dialogue, chosen from the mode's state: the first visit (which starts the hub's quest),
/// a newly won tier, or the return after a run. After a won run it clears the result and saves at the hub.
class RoguelikeHubIntroFlow {
public:
    static constexpr std::string_view DebugCategoryTag = "Hub Intro";

    struct Config {
        std::string introFirstTime = "introduction_base";
        const Common::QuestAsset* questAsset = nullptr;
        std::string respawnDefault = "hub_respawn_base";
        std::string respawnRedeem = "hub_respawn_redeem";
        OrderedMap<int, std::string> challengeClearDialogues;
        Ref<ManualCheckpoint> checkpoint;
    };

    RoguelikeHubIntroFlow(Config config, Object& owner) : config_(std::move(config)), owner_(owner) {}

    /// Each step resumes on the main thread when its dialogue has completed.
    void Run();
    void RunRespawn(Callback<> done);
    void RunUnlockIntro(const RoguelikeResult& runResult);
    void RunAsTask(const std::string& id, Callback<> done);

private:
    void ClearAndSave();

    Config config_;
    Object& owner_;
};

class RoguelikeHubFlow : public MonoBehaviour {
public:
    RoguelikeHubIntroFlow::Config config;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Start() override;

    std::unique_ptr<RoguelikeHubIntroFlow> introFlow_;
};

/// Layers of sprites and a music parameter that show how corrupted the hub is. Every hub scene starts with all
/// layers shown; dialogue and continuity set the level.
class RoguelikeCorruptionSwitcher : public MonoBehaviour {
public:
    struct Entry {
        std::vector<Ref<SpriteRenderer>> sprites;
        /// The music parameter's value at this level.
        float musicLayers = 0;
    };

    float fadeTime = 0.5f;
    std::vector<Entry> entries;
    std::string audioParam;

    /// Shows the entries below `value` and hides the rest, fading when `animate`. A value past the last entry shows
    /// every layer and keeps the music parameter as it is.
    void SetCorruption(int value, bool animate);
    /// On the current scene's switcher, then waits its fade time; what the "SetCorruption" command runs.
    static Routine SetHubCorruption(int value);
    /// For wired events: the level at once, without fading.
    void SetCorruptionNow(int value) { SetCorruption(value, false); }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void SetEntryActivation(const Entry& entry, bool shown, bool animate);

    std::optional<Common::IndexedActivationHelper<Entry, bool>> activation_;
};

} // namespace Velmora::Game
