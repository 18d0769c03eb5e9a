/*
 * Opens the hub with a dialogue that fits the quest, the last run and the tiers won, and shows the
 * hub's corruption through sprite layers and music. The flow is built in Awake and run in Start.
 * After a victory the runner's result is kept until the dialogue has completed, and only then
 * cleared and followed by a save. The corruption switcher works apart from this flow and takes its
 * level from outside.
 */
#include "VelmoraGame/Roguelike/RoguelikeHub.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/Traversal/Checkpoint.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora::Game {

namespace {
RoguelikeRunner& Runner() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("The hub needs a roguelike session");
    return *runner;
}
} // namespace

void RoguelikeHubIntroFlow::RunAsTask(const std::string& id, Callback<> done) {
    Common::DialogueManager::Instance()->StartChat(id, std::move(done));
}

void RoguelikeHubIntroFlow::Run() {
    RoguelikeRunner& runner = Runner();
    Common::QuestRunner& quests = VelmoraGameStateManager::Instance()->Quests();
    // A step index of -1 is taken as a quest not yet started. This test comes before the one on
    // the last result, so the first-visit dialogue wins over a victory. Without a quest asset that
    // dialogue never plays.
    if (config_.questAsset && quests.GetQuestStepIndex(*config_.questAsset) == -1) {
        quests.OnQuestTriggered(*config_.questAsset);
        RunAsTask(config_.introFirstTime, {});
        return;
    }
    if (runner.LastResult() && runner.LastResult()->WasVictory) {
        RunUnlockIntro(*runner.LastResult());
        return;
    }
    // A defeat, or no result at all, ends here with an empty callback, so nothing is cleared or
    // saved.
    RunRespawn({});
}

void RoguelikeHubIntroFlow::RunRespawn(Callback<> done) {
    // Any victory counts, even one without challenge: the highest won starts at -2 and such a win
    // raises it to -1, which meets the limit.
    const bool anyRunWon = Runner().ChallengesStatus().MaxDefeatedTier() >= RoguelikeChallengesStatus::NoChallengesTier;
    RunAsTask(anyRunWon ? config_.respawnRedeem : config_.respawnDefault, std::move(done));
}

void RoguelikeHubIntroFlow::RunUnlockIntro(const RoguelikeResult& runResult) {
    Common::HvxDebugging::Log(fmt::format("Last Run Result was {}, at Challenge Level {}, Cleared New? ({})",
                                          runResult.WasVictory ? "Victory" : "Defeat", runResult.ChallengeLevel,
                                          runResult.ClearedNewChallenge ? "True" : "False"),
                              nullptr, DebugCategoryTag);
    // Captures `this`, so the flow has to live until the dialogue completes. Both branches below
    // pass it on, so the result is cleared and the hub saved whichever dialogue plays.
    Callback<> then(owner_, [this] { ClearAndSave(); });
    // Null for a level without a dialogue of its own; even a newly cleared tier then gets the
    // ordinary return dialogue.
    const std::string* clearDialogue = config_.challengeClearDialogues.Find(runResult.ChallengeLevel);
    if (runResult.ClearedNewChallenge && clearDialogue)
        RunAsTask(*clearDialogue, std::move(then));
    else
        RunRespawn(std::move(then));
}

void RoguelikeHubIntroFlow::ClearAndSave() {
    // Cleared before saving, so that the checkpoint is written with the result already dealt with.
    Runner().OnResultShownInHub();
    if (config_.checkpoint)
        config_.checkpoint->Save();
}

void RoguelikeHubFlow::Awake() {
    // The flow keeps its own copy of `config`, so changes made to the component after Awake do not
    // reach it.
    introFlow_ = std::make_unique<RoguelikeHubIntroFlow>(config, *this);
}

void RoguelikeHubFlow::Start() {
    introFlow_->Run();
}

void RoguelikeCorruptionSwitcher::Awake() {
    activation_.emplace(entries,
                        Callback<const Entry&, bool, bool>(this, &RoguelikeCorruptionSwitcher::SetEntryActivation));
    // An index past the last entry shows every layer.
    activation_->SetActiveIndex(static_cast<int>(entries.size()), false);
}

// Sprites and music use different indices. With 3 entries, value 2 activates up to index 1,
// showing entries 0 and 1, while the music takes its number from entry 2. Value 0 gives index -1,
// which hides every layer, with the music of entry 0. Value 3 shows all three and leaves the music
// alone.
void RoguelikeCorruptionSwitcher::SetCorruption(int value, bool animate) {
    Log::Info("Corruption set to {}, activation index will be {}", value, value - 1);
    activation_->SetActiveIndex(value - 1, animate);
    if (value >= 0 && value < static_cast<int>(entries.size()))
        Audio::SetGlobalParameter(audioParam, entries[static_cast<std::size_t>(value)].musicLayers);
}

void RoguelikeCorruptionSwitcher::SetEntryActivation(const Entry& entry, bool shown, bool animate) {
    for (const Ref<SpriteRenderer>& sprite : entry.sprites) {
        if (!sprite)
            continue;
        if (animate) {
            // Enabled even for a fade out, since a disabled sprite would not draw the fade.
            // Afterwards it stays enabled at alpha 0.
            sprite->SetEnabled(true);
            Tweens::Fade(*sprite, shown ? 1.0f : 0.0f, fadeTime);
        } else {
            // A layer hidden by a fade kept alpha 0: showing it at once must make it opaque as well.
            sprite->SetEnabled(shown);
            if (shown)
                sprite->color.a = 1;
        }
    }
}

Routine RoguelikeCorruptionSwitcher::SetHubCorruption(int value) {
    const Ref<RoguelikeCorruptionSwitcher> switcher = Scenes::FindFirst<RoguelikeCorruptionSwitcher>();
    if (!switcher) {
        Log::Warning("There is no corruption switcher to set to {}", value);
        co_return;
    }
    switcher->SetCorruption(value, true);
    // Waits as long as the fades started above, so a caller that awaits this resumes when they are
    // due to end. The switcher is not touched after the wait, during which its scene may go away.
    co_await Seconds(switcher->fadeTime);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeHubIntroFlow::Config) {
    type.Field("introFirstTime", &RoguelikeHubIntroFlow::Config::introFirstTime);
    type.Field("questAsset", &RoguelikeHubIntroFlow::Config::questAsset);
    type.Field("respawnDefault", &RoguelikeHubIntroFlow::Config::respawnDefault);
    type.Field("respawnRedeem", &RoguelikeHubIntroFlow::Config::respawnRedeem);
    type.Field("challengeClearDialogues", &RoguelikeHubIntroFlow::Config::challengeClearDialogues);
    type.Field("checkpoint", &RoguelikeHubIntroFlow::Config::checkpoint);
}

VELMORA_TYPE(RoguelikeHubFlow, MonoBehaviour) {
    type.Field("config", &RoguelikeHubFlow::config);
}

VELMORA_TYPE(RoguelikeCorruptionSwitcher::Entry) {
    type.Field("sprites", &RoguelikeCorruptionSwitcher::Entry::sprites);
    type.Field("musicLayers", &RoguelikeCorruptionSwitcher::Entry::musicLayers);
}

VELMORA_TYPE(RoguelikeCorruptionSwitcher, MonoBehaviour) {
    type.Field("fadeTime", &RoguelikeCorruptionSwitcher::fadeTime);
    type.Field("entries", &RoguelikeCorruptionSwitcher::entries);
    type.Field("audioParam", &RoguelikeCorruptionSwitcher::audioParam);
    // Registered under the name of the two-argument method, but bound to the variant that takes
    // only the level and does not fade.
    type.Method("SetCorruption", &RoguelikeCorruptionSwitcher::SetCorruptionNow);
}

} // namespace Velmora
