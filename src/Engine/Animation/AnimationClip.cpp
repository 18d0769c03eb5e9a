/*
 * Turns a clip's JSON tracks into typed keys, fires its events over a span of time and writes
 * sampled values to scene objects. Tracks() decodes on first use; a ClipBinding then ties each
 * decoded track to a live target, and ClipBindings keeps one binding per clip and root. Sample
 * writes through a binding, and AnimatedFields notes a field's value before the first write so
 * that RestoreUnkeyed can put it back. Bindings and saved values point into the clip's decoded
 * tracks, so those must stay in place while either is in use.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/ClipBinding.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(ClipTrack) {
    type.Field("path", &ClipTrack::path);
    type.Field("field", &ClipTrack::field).Required();
    type.Field("keys", &ClipTrack::keys);
    type.Field("frames", &ClipTrack::frames);
    type.Field("frameRate", &ClipTrack::frameRate);
    type.Field("step", &ClipTrack::step);
}

VELMORA_TYPE(ClipEvent) {
    type.Field("time", &ClipEvent::time);
    type.Field("call", &ClipEvent::call);
    type.Field("with", &ClipEvent::with);
    type.Field("trigger", &ClipEvent::trigger);
}

VELMORA_TYPE(AnimationClip, Asset) {
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
}

namespace {

/// Passes of a looping clip that one step may cross; more would only repeat the same events.
constexpr int MaxPassesPerStep = 64;

// All three pointers must refer to live values of T; InterpolatorFor picks T by the track's value
// type, which is what makes the casts valid. From 2 to 6 at t 0.25 the result is 3.
template <class T>
void InterpolateAs(const void* from, const void* to, float t, void* result) {
    const T& a = *static_cast<const T*>(from);
    const T& b = *static_cast<const T*>(to);
    *static_cast<T*>(result) = a + (b - a) * t;
}

// Value types are told apart by the address of their descriptor. A type not listed here, such as
// bool, gets null, and its track then holds each key until the next one.
DecodedTrack::Interpolator InterpolatorFor(const ValueType* type) {
    if (type == &ValueTypeOf<float>)
        return InterpolateAs<float>;
    if (type == &ValueTypeOf<Vec2>)
        return InterpolateAs<Vec2>;
    if (type == &ValueTypeOf<Vec3>)
        return InterpolateAs<Vec3>;
    if (type == &ValueTypeOf<Vec4>)
        return InterpolateAs<Vec4>;
    if (type == &ValueTypeOf<Color>)
        return InterpolateAs<Color>;
    return nullptr;
}

// A field that is read and written through an object's own functions instead of by address, with
// the value type its keys must have.
struct SpecialField {
    const char* name;
    DecodedTrack::Special special;
    const ValueType* type;
};

const SpecialField* FindSpecial(bool onSceneObject, std::string_view field) {
    using enum DecodedTrack::Special;
    static const SpecialField objectFields[] = {
        {"active", Active, &ValueTypeOf<bool>},
        {"position", LocalPosition, &ValueTypeOf<Vec3>},
        {"scale", LocalScale, &ValueTypeOf<Vec3>},
        {"rotation", LocalRotation, &ValueTypeOf<float>},
    };
    static const SpecialField componentField = {"enabled", Enabled, &ValueTypeOf<bool>};
    // "enabled" is special on components alone, and the four names above on scene objects alone.
    // The entries are static, so the returned pointer stays valid.
    if (!onSceneObject)
        return field == componentField.name ? &componentField : nullptr;
    for (const SpecialField& special : objectFields)
        if (field == special.name)
            return &special;
    return nullptr;
}

std::string_view WithoutLabel(std::string_view component) {
    // "Type#label" gives "Type"; without a '#', find returns npos and the whole name is kept. The
    // result is a view into the argument and must not outlive it.
    return component.substr(0, component.find('#'));
}

/// Finds what a track's "Type.field" names, or reports why it cannot.
bool DecodeField(const ClipTrack& track, DecodedTrack& decoded, const LoadContext& context) {
    // The last dot divides the text, so a type name may hold dots itself. Nothing before the dot
    // or nothing after it is refused.
    const std::size_t dot = track.field.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == track.field.size()) {
        context.Report(fmt::format("\"{}\" should be \"Type.field\"", track.field));
        return false;
    }
    decoded.path = track.path;
    // Any '#' label stays in the component name, because FindTarget later needs it to find the
    // component; just the type lookup below drops it.
    decoded.component = track.field.substr(0, dot);
    decoded.field = track.field.substr(dot + 1);
    const bool onObject = decoded.component == "SceneObject";
    // Special names are settled before the type is looked up, so their value type comes from the
    // table and not from a described field.
    if (const SpecialField* special = FindSpecial(onObject, decoded.field)) {
        decoded.special = special->special;
        decoded.type = special->type;
        return true;
    }
    const TypeInfo* type = TypeInfo::Find(WithoutLabel(decoded.component));
    if (!type) {
        context.Report(fmt::format("no type \"{}\"", WithoutLabel(decoded.component)));
        return false;
    }
    const BoundField field = type->FindField(nullptr, decoded.field);
    if (!field || !field.info->locate) {
        std::vector<std::string> known;
        type->ForEachField(nullptr, [&](BoundField each) { known.push_back(each.info->name); });
        context.ReportUnknown("field", decoded.field, known);
        return false;
    }
    decoded.type = field.info->type;
    return true;
}

// Fills times and values in step with each other and in time order, which the binary search in
// Sample relies on. Frames win over keys when a track has both. At a frameRate of 10, frame 3
// lands at 0.3; without a positive rate all frames land at 0.
void DecodeKeys(const ClipTrack& track, DecodedTrack& decoded, const LoadContext& context) {
    const auto add = [&](float time, const Json& value, const LoadContext& where) {
        std::shared_ptr<void> read = decoded.type->make();
        bool ok = true;
        LoadContext reader = where;
        where.Try([&] {
            // Stays false if the read is broken off, so a bad value loses its own key and the
            // others are kept.
            ok = false;
            decoded.type->read(value, read.get(), reader);
            ok = true;
        });
        if (!ok)
            return;
        // Equal times are let through: two keys at one moment make a jump, and Sample takes the
        // later of them from that moment on.
        if (!decoded.times.empty() && time < decoded.times.back()) {
            where.Report("keys must be in time order");
            return;
        }
        decoded.times.push_back(time);
        decoded.values.push_back(std::move(read));
    };
    if (track.frames.IsArray()) {
        const float step = track.frameRate > 0 ? 1 / track.frameRate : 0.0f;
        const auto& frames = track.frames.AsArray();
        for (std::size_t i = 0; i < frames.size(); ++i)
            add(static_cast<float>(i) * step, frames[i], context.At("frames").At(std::to_string(i)));
    } else if (track.keys.IsArray()) {
        const auto& keys = track.keys.AsArray();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const LoadContext where = context.At("keys").At(std::to_string(i));
            if (!keys[i].IsArray() || keys[i].AsArray().size() != 2 || !keys[i].AsArray()[0].IsNumber()) {
                where.Report("a key is [time, value]");
                continue;
            }
            add(keys[i].AsArray()[0].AsFloat(), keys[i].AsArray()[1], where);
        }
    }
    if (decoded.times.empty())
        context.Report("a track needs \"keys\" or \"frames\"");
}

// Works on the raw JSON, so asking for the length does not decode the clip. Gives 0 when nothing
// is timed.
float LastMoment(const AnimationClip& clip) {
    float last = 0;
    for (const ClipEvent& event : clip.events)
        last = std::max(last, event.time);
    for (const ClipTrack& track : clip.tracks) {
        // The count, not the last index, is divided, so the last frame is shown for its full time:
        // 4 frames at 10 per second end at 0.4, though the last begins at 0.3.
        if (track.frames.IsArray() && track.frameRate > 0)
            last = std::max(last, static_cast<float>(track.frames.AsArray().size()) / track.frameRate);
        if (track.keys.IsArray() && !track.keys.AsArray().empty()) {
            const Json& key = track.keys.AsArray().back();
            if (key.IsArray() && !key.AsArray().empty() && key.AsArray()[0].IsNumber())
                last = std::max(last, key.AsArray()[0].AsFloat());
        }
    }
    return last;
}

/// Whether the component is of the type that content calls `name`.
bool IsOfType(Component& component, std::string_view name) {
    const TypeInfo* wanted = TypeInfo::Find(name);
    // typeid on a reference gives the dynamic type, so the component is judged by its real class
    // and not as a plain Component.
    const TypeInfo* actual = TypeInfo::Find(typeid(component));
    return wanted && actual && actual->IsA(*wanted->id);
}

} // namespace

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;

float AnimationClip::Length() const {
    // A positive authored length wins, even if keys or events lie beyond it.
    return length > 0 ? length : LastMoment(*this);
}

// Maps a running time to a moment inside the clip. With a length of 2, a looping clip takes 5 to
// 1, 4 to 2 and 0 to 0; one that does not loop takes 5 to 2.
float AnimationClip::LocalTime(float time) const {
    const float clipLength = Length();
    if (clipLength <= 0)
        return 0;
    if (!loop)
        return std::clamp(time, 0.0f, clipLength);
    // The very end of a pass shows the last pose, as a clip held at its end must.
    const float wrapped = Repeat(time, clipLength);
    return wrapped == 0 && time > 0 ? clipLength : wrapped;
}

// Decodes on the first call and returns the same data afterwards, including the warned flags that
// Fire sets through it.
const AnimationClip::Decoded& AnimationClip::Tracks() const {
    if (!decoded_) {
        LoadContext context(ContentPath().empty() ? std::string("clip") : ContentPath() + ".json");
        Decode(&context);
    }
    return *decoded_;
}

// Decoding waits for the first call of Tracks().
void AnimationClip::OnLoaded() {}

void AnimationClip::Check(LoadContext& context) const {
    // Set aside and put back at the end, so the decoding done here serves its reports alone.
    // Bindings that point into the old data stay valid, and a clip not yet decoded remains so.
    auto keep = std::move(decoded_);
    Decode(&context);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const LoadContext where = context.At("events").At(std::to_string(i));
        const std::string& call = events[i].call;
        // Equal emptiness means that both are set or neither is.
        if (call.empty() == events[i].trigger.empty())
            where.Report("an event has either \"call\" or \"trigger\"");
        const std::size_t dot = call.rfind('.');
        // A bare method name cannot be checked here, since its receivers are known only once the
        // event fires on a root.
        if (dot == std::string::npos)
            continue;
        const TypeInfo* type = TypeInfo::Find(std::string_view(call).substr(0, dot));
        if (!type)
            where.Report(fmt::format("no type \"{}\"", call.substr(0, dot)));
        else if (!type->FindMethod(nullptr, std::string_view(call).substr(dot + 1)))
            where.Report(fmt::format("{} has no method \"{}\"", call.substr(0, dot), call.substr(dot + 1)));
    }
    decoded_ = std::move(keep);
}

// Builds the decoded data apart and stores it as the last step. A track that cannot be decoded is
// left out, so positions in the result may differ from those in tracks, while reports keep the
// authored index.
void AnimationClip::Decode(LoadContext* context) const {
    auto decoded = std::make_unique<Decoded>();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const LoadContext where = context->At("tracks").At(std::to_string(i));
        DecodedTrack track;
        if (!DecodeField(tracks[i], track, where))
            continue;
        DecodeKeys(tracks[i], track, where);
        if (track.times.empty())
            continue;
        if (!tracks[i].step)
            track.interpolate = InterpolatorFor(track.type);
        // One scratch value per track is shared by all bindings of the clip; Sample fills it and
        // writes it on before it is filled again for another.
        if (track.interpolate)
            track.scratch = track.type->make();
        decoded->tracks.push_back(std::move(track));
    }
    // One flag per event, at the same index as in events.
    decoded->warned.resize(events.size());
    decoded_ = std::move(decoded);
}

// Covers the span after from up to and including to, and from itself with includeFrom. Calls that
// each start where the last one ended therefore do not fire an event twice. Time running backwards
// fires nothing.
void AnimationClip::FireEvents(SceneObject& root, float from, float to, bool includeFrom) const {
    if (events.empty() || to < from || (to == from && !includeFrom))
        return;
    const float clipLength = Length();
    const auto fireBetween = [&](float start, float end, bool inclusive) {
        // Events that fall in the same span fire in list order, not in time order.
        for (std::size_t i = 0; i < events.size(); ++i)
            if ((events[i].time > start || (inclusive && events[i].time == start)) && events[i].time <= end)
                Fire(root, i);
    };
    if (!loop || clipLength <= 0) {
        // The span is cut at the clip's end, so a step that starts beyond the end fires nothing.
        const float end = clipLength > 0 ? std::min(to, clipLength) : to;
        if (from <= end)
            fireBetween(from, end, includeFrom);
        return;
    }
    // Splits the span into passes. With a length of 2, going from 1.5 to 4.5 covers passes 0 to 2:
    // after 1.5 up to 2, then 0 to 2, then 0 to 0.5.
    const int first = FloorToInt(from / clipLength);
    const int last = std::min(FloorToInt(to / clipLength), first + MaxPassesPerStep);
    for (int pass = first; pass <= last; ++pass) {
        const float passStart = static_cast<float>(pass) * clipLength;
        const float start = pass == first ? from - passStart : 0.0f;
        const float end = std::min(to - passStart, clipLength);
        // Reaching a pass's start meets its events at 0; leaving from there next time does not meet them again.
        const bool inclusive = pass == first ? includeFrom : true;
        if (end >= start)
            fireBetween(start, end, inclusive);
    }
}

void AnimationClip::Fire(SceneObject& root, std::size_t index) const {
    const ClipEvent& event = events[index];
    if (!event.trigger.empty()) {
        std::vector<Ref<AnimationTriggerListener>> listeners = root.GetComponents<AnimationTriggerListener>();
        // A listener above the root is asked only when the root has none of its own.
        if (listeners.empty())
            if (Ref<AnimationTriggerListener> above = root.GetComponentInParent<AnimationTriggerListener>())
                listeners.push_back(above);
        for (const Ref<AnimationTriggerListener>& listener : listeners)
            if (listener)
                Guarded(listener.As<Object>().Get(), [&] { listener->OnAnimationTrigger(event.trigger); });
    }
    if (event.call.empty())
        return;
    const std::size_t dot = event.call.rfind('.');
    // "Type.Method" limits the call to components of that type; a bare "Method" goes to each
    // component of the root that has it.
    const std::string_view typeName =
        dot == std::string::npos ? std::string_view() : std::string_view(event.call).substr(0, dot);
    const std::string_view method =
        dot == std::string::npos ? std::string_view(event.call) : std::string_view(event.call).substr(dot + 1);
    bool received = false;
    // The count is taken first, so components added by a call are not visited; the live size is
    // tested as well because a call may remove some.
    const std::size_t count = root.Components().size();
    for (std::size_t i = 0; i < count && i < root.Components().size(); ++i) {
        Ref<Component> component = *root.Components()[i];
        if (!component || (!typeName.empty() && !IsOfType(*component, typeName)))
            continue;
        const BoundMethod bound = FindMethod(*component, method);
        if (!bound)
            continue;
        received = true;
        Guarded(component.Get(), [&] {
            if (!bound.info->parameter)
                return bound.Call(nullptr);
            // Without "with", the method receives the freshly made value of its parameter type.
            // For a method that takes no parameter, "with" is not read.
            std::shared_ptr<void> argument = bound.info->parameter->make();
            if (!event.with.IsNull()) {
                LoadContext context = LoadContext::ForRecord();
                bound.info->parameter->read(event.with, argument.get(), context);
            }
            bound.Call(argument.get());
        });
    }
    // The flags belong to the clip's decoded data, so a missing receiver is logged once per event
    // and not once per root or pass.
    std::vector<bool>& warned = Tracks().warned;
    if (!received && !warned[index]) {
        warned[index] = true;
        Log::Warning("{}: the animation event \"{}\" of {} has no receiver", root.Path(), event.call, LogName());
    }
}

namespace {

/// The object and component that a track writes, or null.
Object* FindTarget(const DecodedTrack& track, const SceneObject& root, Ref<SceneObject>* foundObject = nullptr) {
    const bool onRoot = track.path.empty() || track.path == ".";
    // The cast is there because a Ref needs a mutable object; CheckTargets passes a const root and
    // does no more than look.
    Ref<SceneObject> object = onRoot ? Ref<SceneObject>(const_cast<SceneObject&>(root)) : root.Find(track.path);
    // Handed out even when null, so that the caller can tell a missing object from a missing
    // component.
    if (foundObject)
        *foundObject = object;
    if (!object)
        return nullptr;
    if (track.component == "SceneObject")
        return object.Get();
    return ObjectBuilder::FindComponent(*object, track.component);
}

} // namespace

void ClipBinding::CheckTargets(const AnimationClip& clip, const SceneObject& root, const LoadContext& context) {
    for (const DecodedTrack& track : clip.Tracks().tracks) {
        Ref<SceneObject> object;
        if (FindTarget(track, root, &object))
            continue;
        if (!object)
            context.Report(
                fmt::format("{}: no object \"{}\" below \"{}\"", clip.ContentPath(), track.path, root.Name()));
        else
            context.Report(fmt::format("{}: \"{}\" has no {}", clip.ContentPath(), track.path, track.component));
    }
}

ClipBinding::ClipBinding(const AnimationClip& clip, SceneObject& root) : clip_(&clip), root_(root) {
    for (const DecodedTrack& track : clip.Tracks().tracks) {
        const Ref<Object> target = FindTarget(track, root);
        // A track without a target is skipped and the rest still play; complete_ records that
        // something is missing.
        if (!target) {
            complete_ = false;
            continue;
        }
        Bound bound{target, &track};
        if (track.special == DecodedTrack::Special::None) {
            bound.field = FindField(*target, track.field);
            // Write copies with the track's value type straight to the field's address, so a field
            // of another type on the actual object must not be bound. Special fields need no
            // address and skip the test.
            if (!bound.field || bound.field.info->type != track.type) {
                complete_ = false;
                continue;
            }
        }
        bound_.push_back(std::move(bound));
    }
}

// False once a track failed to bind or the root or a target is gone. For then binds afresh, which
// also picks up objects added since.
bool ClipBinding::IsWhole() const {
    return complete_ && root_ && std::ranges::all_of(bound_, [](const Bound& bound) { return bool(bound.target); });
}

ClipBinding& ClipBindings::For(const AnimationClip& clip, SceneObject& root) {
    const auto found = std::ranges::find_if(bindings_, [&](const std::unique_ptr<ClipBinding>& binding) {
        return &binding->Clip() == &clip && binding->Root() == &root;
    });
    if (found == bindings_.end())
        return *bindings_.emplace_back(std::make_unique<ClipBinding>(clip, root));
    // Replaced in place, so a reference returned earlier still refers to the current binding; the
    // unique_ptr keeps its address while the list grows.
    if (!(*found)->IsWhole())
        **found = ClipBinding(clip, root);
    return **found;
}

bool ClipBinding::Writes(Handle target, const DecodedTrack& track) const {
    return std::ranges::any_of(bound_, [&](const Bound& bound) {
        return bound.target.Identity() == target && bound.track->IsSameField(track);
    });
}

// Holds the first key before its time and the last key after its time. With keys 10 at 0 and 20 at
// 1, a time of 0.25 writes 12.5.
void ClipBinding::Sample(float localTime, AnimatedFields* fields, bool force) {
    for (Bound& bound : bound_) {
        if (!bound.target)
            continue;
        const DecodedTrack& track = *bound.track;
        // Finds the first key later than localTime; the one before it is current. Before the first
        // key that would be -1, which is raised to 0.
        const auto after = std::upper_bound(track.times.begin(), track.times.end(), localTime);
        const int key = std::max(static_cast<int>(after - track.times.begin()) - 1, 0);
        const bool between = track.interpolate && key + 1 < static_cast<int>(track.times.size()) &&
                             localTime > track.times[static_cast<std::size_t>(key)];
        // A held key is written once, so changes made to the field by other code last until the
        // next key, unless force is set.
        if (!between && key == bound.lastKey && !force)
            continue;
        // A lastKey of -2 means not written since the last restore. The value has to be noted
        // before the write below, or the animated value would be saved as the original.
        if (fields && bound.lastKey == -2)
            fields->Remember(bound.target, track, bound.field);
        // -1 matches no key, so the next held key is written even if it is the one this stretch
        // began with.
        bound.lastKey = between ? -1 : key;
        const auto index = static_cast<std::size_t>(key);
        if (!between) {
            Write(bound, track.values[index].get());
            continue;
        }
        const float from = track.times[index];
        // The divisor is above 0: the next key is later than localTime, and localTime is later
        // than this key.
        const float t = (localTime - from) / (track.times[index + 1] - from);
        track.interpolate(track.values[index].get(), track.values[index + 1].get(), t, track.scratch.get());
        Write(bound, track.scratch.get());
    }
}

namespace {

// The casts are unchecked. They hold because "enabled" is found for components alone and the other
// names for "SceneObject", and because value has the type listed in FindSpecial.
void WriteSpecial(Object& target, DecodedTrack::Special special, const void* value) {
    using enum DecodedTrack::Special;
    if (special == Enabled) {
        static_cast<Component&>(target).SetEnabled(*static_cast<const bool*>(value));
        return;
    }
    auto& object = static_cast<SceneObject&>(target);
    switch (special) {
    case Active:
        object.SetActive(*static_cast<const bool*>(value));
        break;
    case LocalPosition:
        object.SetLocalPosition(*static_cast<const Vec3*>(value));
        break;
    case LocalScale:
        object.SetLocalScale(*static_cast<const Vec3*>(value));
        break;
    case LocalRotation:
        object.SetLocalRotation(*static_cast<const float*>(value));
        break;
    default:
        break;
    }
}

// The reading counterpart of WriteSpecial, under the same conditions; value must already hold an
// object of the field's type, as it is assigned to.
void ReadSpecial(Object& target, DecodedTrack::Special special, void* value) {
    using enum DecodedTrack::Special;
    if (special == Enabled) {
        *static_cast<bool*>(value) = static_cast<Component&>(target).IsEnabled();
        return;
    }
    auto& object = static_cast<SceneObject&>(target);
    switch (special) {
    case Active:
        *static_cast<bool*>(value) = object.ActiveSelf();
        break;
    case LocalPosition:
        *static_cast<Vec3*>(value) = object.LocalPosition();
        break;
    case LocalScale:
        *static_cast<Vec3*>(value) = object.LocalScale();
        break;
    case LocalRotation:
        *static_cast<float*>(value) = object.LocalRotation();
        break;
    default:
        break;
    }
}

} // namespace

void ClipBinding::Write(Bound& bound, const void* value) {
    Object& target = *bound.target;
    Guarded(&target, [&] {
        if (bound.track->special != DecodedTrack::Special::None) {
            WriteSpecial(target, bound.track->special, value);
            return;
        }
        bound.track->type->copy(value, bound.field.Address(), nullptr);
        // Comes after the copy, so whoever is told finds the new value in place.
        bound.field.NotifyChanged();
    });
}

void AnimatedFields::Remember(const Ref<Object>& target, const DecodedTrack& track, const BoundField& field) {
    // The first value noted for a field stays, so a second clip that writes the same field does
    // not replace the original with an animated value.
    for (const Saved& saved : saved_)
        if (saved.target == target && saved.track->IsSameField(track))
            return;
    std::shared_ptr<void> value = track.type->make();
    if (track.special != DecodedTrack::Special::None)
        ReadSpecial(*target, track.special, value.get());
    else
        track.type->copy(field.Address(), value.get(), nullptr);
    saved_.push_back({target, &track, std::move(value)});
}

// Puts back the fields that previous wrote and next does not; with a null next, all that were
// saved. Saved values are kept, so they can serve again.
void AnimatedFields::RestoreUnkeyed(ClipBinding& previous, const ClipBinding* next) {
    for (ClipBinding::Bound& bound : previous.bound_) {
        // Reset even for fields that next takes over, so that previous writes its keys again when
        // it is sampled later.
        bound.lastKey = -2;
        if (!bound.target || (next && next->Writes(bound.target.Identity(), *bound.track)))
            continue;
        for (const Saved& saved : saved_)
            if (saved.target == bound.target && saved.track->IsSameField(*bound.track))
                previous.Write(bound, saved.value.get());
    }
}

} // namespace Velmora
