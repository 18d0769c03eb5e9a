/*
 * Passes music requests from the scene component to a state machine. MusicManager forwards to the
 * MusicManagerInternal it owns, which turns each call into an event for its state machine. Init
 * must come first, since it loads the settings and creates that internal object.
 */
#include "RilletTools/Music/MusicManager.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Music/MusicManagerInternal.h"
#include "RilletTools/Music/MusicManagerSettings.h"

namespace Velmora::RilletTools {

// Defined here, where MusicManagerInternal is a complete type, as the unique_ptr needs that to
// destroy it.
MusicManager::MusicManager() = default;
MusicManager::~MusicManager() = default;

void MusicManager::Init() {
    const auto* settings = Content::Load<MusicManagerSettings>(std::string(MusicManagerSettings::ResourcesPath));
    internal_ = std::make_unique<MusicManagerInternal>(Ref<MusicManager>(*this), settings);
    // Sent once internal_ is assigned; the constructor has already begun the state machine by
    // then.
    internal_->StateMachine().OnInitializeMusicManager();
}

void MusicManager::SetMusic(const MusicTrack* track) {
    internal_->SetMusic(track);
}

void MusicManager::SetMusic(const MusicTrack* track, const MusicTrack* stinger) {
    internal_->SetMusic(track, stinger);
}

MusicManagerInternal::MusicManagerInternal(Ref<MusicManager> facade, const MusicManagerSettings* settings)
    : facade_(std::move(facade)), settings_(settings) {
    // Begins in the body, after the facade and settings members are set, because the machine
    // receives `this` and may read them.
    stateMachine_.Begin(this);
}

float MusicManagerInternal::DefaultFadeTime() const {
    return settings_->DefaultFadeInTime;
}

void MusicManagerInternal::SetMusic(const MusicTrack* track) {
    stateMachine_.OnMusicRequest(track);
}

void MusicManagerInternal::SetMusic(const MusicTrack* track, const MusicTrack* stinger) {
    stateMachine_.OnMusicRequestWithStinger(track, stinger);
}

// Sends the same event that MusicManager::Init sends directly, so calling this after Init raises
// it a second time.
void MusicManagerInternal::Initialize() {
    stateMachine_.OnInitializeMusicManager();
}

} // namespace Velmora::RilletTools

namespace Velmora {
// Named in full: the game's own music manager takes the short name in content.
VELMORA_TYPE(RilletTools::MusicManager, MonoBehaviour) {}
} // namespace Velmora
