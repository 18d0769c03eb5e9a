#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class LoadContext;
class SceneObject;
struct ValueType;

/// One animated value of a clip: a field of the object at `path` below the animated object, keyed over time.
///
///     { "path": "Body", "field": "SpriteRenderer.sprite", "frames": ["hero#walk0", "hero#walk1"], "frameRate": 12 }
///     { "path": "Hitbox", "field": "SceneObject.active", "keys": [[0, false], [0.1, true], [0.3, false]] }
///     { "field": "SceneObject.position", "keys": [[0, [0, 0, 0]], [0.4, [0, 1, 0]]] }
///     { "path": "Volume", "field": "BoxCollider2D#hit.enabled", "keys": [[0, true]] }
///
/// `field` is a described type (or "SceneObject") and one of its fields. The object's "active" and local "position",
/// "rotation" and "scale", and every component's "enabled", are written through their setters, so that they run the
/// same hooks. Numbers, vectors and colours are interpolated unless `step`; everything else holds each key
/// until the next. Before its first key a track shows the first key.
struct ClipTrack {
    std::string path;
    std::string field;
    /// [time, value] pairs in time order.
    Json keys;
    /// Values one after another at `frameRate` keys a second, in place of `keys`.
    Json frames;
    float frameRate = 12;
    bool step = false;
};

/// Something that happens when the clip passes `time`: a described method called by name ("OnDashKeyframe", or
/// "PlayerCharacter.OnDashKeyframe") on every component of the animated object that has it, with `with` as its
/// argument; or a trigger id handed to the animated object's AnimationTriggerListener components.
struct ClipEvent {
    float time = 0;
    std::string call;
    Json with;
    std::string trigger;
};

/// Gets the trigger ids of the clips played on its object (or, when the object has none, on the nearest parent).
class AnimationTriggerListener {
public:
    virtual ~AnimationTriggerListener() = default;
    virtual void OnAnimationTrigger(const std::string& id) = 0;
};

/// Keyed values and events over time, played by animators, clip players and timelines. In content:
///     { "type": "AnimationClip", "length": 0.5, "loop": true, "tracks": [...], "events": [...] }
/// Without a length it lasts until its last key or event.
class AnimationClip : public Asset {
public:
    struct Decoded;

    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    AnimationClip();
    ~AnimationClip() override;

    float Length() const;
    /// The clip's place at `time` seconds from its start: wrapped when it loops, else held at the end. The end of a
    /// pass is the end, not the start of the next.
    float LocalTime(float time) const;
    /// The tracks with their values read, once, reporting mistakes to the log.
    const Decoded& Tracks() const;

    /// Calls the events met going from `from` to `to` seconds after the start, across loops; with `includeFrom`, an
    /// event at exactly `from` too. Handlers that throw are logged.
    void FireEvents(SceneObject& root, float from, float to, bool includeFrom) const;
    /// Calls one event now.
    void Fire(SceneObject& root, std::size_t event) const;

    void OnLoaded() override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    void Decode(LoadContext* context) const;

    mutable std::unique_ptr<Decoded> decoded_;
};

} // namespace Velmora
