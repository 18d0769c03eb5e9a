/*
 * Wraps a clip playable in a component that owns the graph, so that clips can be started by id,
 * paused and resumed. Init builds the graph from a setup and must come before any play request,
 * which goes through Playable() and throws otherwise. Pausing stops the whole graph, and either a
 * play request or Resume starts it again. Cleanup returns the player to the state where it needs a
 * new Init.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Velmora::Common {

void CallbackAnimationPlayer::Init(AnimationSetup* animationSetup) {
    if (hasInit_)
        Cleanup();
    if (!animationSetup)
        throw MissingObjectError("{}: the animation player has no setup", GetObject().Path());
    playableGraph_ = PlayableGraph("Callback Animator - " + Name(), this);
    clipPlayable_ = std::make_shared<CallbackClipPlayable>();
    clipPlayable_->Initialize(animationSetup->entries, playableGraph_);
    playableGraph_.AddBehaviour(clipPlayable_);
    // The mixer is the only one in the graph, and its inputs are the setup's entries.
    playableGraph_.SetOutput(GetObject(), *clipPlayable_->Mixer());
    playableGraph_.Play();
    paused_ = false;
    // Set last: if Initialize throws on a bad entry, Playable() keeps refusing the half-built
    // player.
    hasInit_ = true;
}

void CallbackAnimationPlayer::Init() {
    Init(setup);
    // Awake tests this flag, so an Init made before Awake is not repeated by it.
    autoInit = false;
}

CallbackClipPlayable& CallbackAnimationPlayer::Playable() const {
    if (!clipPlayable_ || !hasInit_)
        throw InvalidOperationError("{}: the animation player has not been initialised", GetObject().Path());
    return *clipPlayable_;
}

void CallbackAnimationPlayer::PlayOnce(const std::string& id, Callback<> callback) {
    Log::Info("{} - Play Once: {}", Name(), id);
    // Comes before the unpausing, so an unknown id throws while the player is still paused.
    Playable().PlayOnce(id, std::move(callback));
    PlayAgainIfPaused();
}

void CallbackAnimationPlayer::PlayLooped(const std::string& id, Callback<> callback) {
    Log::Info("{} - Play Looped: {}", Name(), id);
    Playable().PlayLooped(id, std::move(callback));
    PlayAgainIfPaused();
}

void CallbackAnimationPlayer::PlayAgainIfPaused() {
    if (!paused_)
        return;
    paused_ = false;
    if (playableGraph_.IsValid())
        playableGraph_.Play();
}

bool CallbackAnimationPlayer::HasAnimation(const std::string& id) const {
    // Asks the setup field, not the built graph, so it also answers before Init.
    return setup && setup->Find(id);
}

float CallbackAnimationPlayer::GetDuration(const std::string& id) const {
    const AnimationSetup::Entry* entry = setup ? setup->Find(id) : nullptr;
    if (!entry)
        throw MissingKeyError("{}: there is no animation \"{}\"", GetObject().Path(), id);
    // A 3 s clip at speed 1.5 lasts 2 s.
    return entry->clip->Length() / entry->speed;
}

void CallbackAnimationPlayer::Pause() {
    paused_ = true;
    if (playableGraph_.IsValid())
        playableGraph_.Stop();
}

void CallbackAnimationPlayer::Resume() {
    PlayAgainIfPaused();
}

void CallbackAnimationPlayer::Cleanup() {
    // Tests the graph rather than hasInit_, because an Init that threw halfway can leave a graph
    // behind with the flag still down.
    if (playableGraph_.IsValid()) {
        playableGraph_.Stop();
        playableGraph_.Destroy();
    }
    clipPlayable_.reset();
    hasInit_ = false;
}

void CallbackAnimationPlayer::ForceEvaulate() {
    // Unlike the play methods, a call before Init is ignored instead of throwing.
    if (hasInit_)
        playableGraph_.Evaluate(Time::Delta());
}

void CallbackAnimationPlayer::Awake() {
    if (!autoInit)
        return;
    Init(setup);
    // Must follow Init, as PlayLooped throws without it.
    if (!autoPlayLooped.empty())
        PlayLooped(autoPlayLooped, {});
}

} // namespace Velmora::Common

namespace Velmora {
using Common::CallbackAnimationPlayer;

VELMORA_TYPE(CallbackAnimationPlayer, MonoBehaviour) {
    type.Field("autoInit", &CallbackAnimationPlayer::autoInit);
    type.Field("setup", &CallbackAnimationPlayer::setup);
    type.Field("autoPlayLooped", &CallbackAnimationPlayer::autoPlayLooped);
    type.Method("Pause", &CallbackAnimationPlayer::Pause);
    type.Method("Resume", &CallbackAnimationPlayer::Resume);
    type.Method("Cleanup", &CallbackAnimationPlayer::Cleanup);
}
} // namespace Velmora
