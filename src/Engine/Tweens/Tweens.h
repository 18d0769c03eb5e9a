#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tween.h"

// Tweens change values over time; the engine steps them after Update (or after each physics step), on game or
// unscaled time.
//
//     auto fade = Tweens::Fade(image, 0.0f, 0.5f);                  // any object with a described "color"
//     auto seq = Tweens::NewSequence(this);
//     seq->Append(Tweens::MoveBy(body, {0, 1, 0}, 0.2f)).Join(Tweens::Scale(body, {1.2f, 1.2f, 1}, 0.2f));
//     seq->AppendCallback({this, [this] { Land(); }});
//
// Moves by an offset (MoveBy, ScaleBy, RotateBy, Shake, Punch) add their change each step, so that several on one
// object add up and leave no drift, and whatever else moves the object keeps its effect. The other forms set the
// value. A tween dies silently with its target; the game keeps a shared_ptr only to control it later.

namespace Velmora::Tweens {

namespace Detail {
void Add(std::shared_ptr<Tween> tween);
}

/// Starts a tween of any value, read and written through a getter and a setter, that dies with `target`.
/// T is float, int, std::string, Vec2, Vec3 or Color.
template <class T>
std::shared_ptr<ValueTween<T>> To(Owner target, std::function<T()> get, std::function<void(const T&)> set, T end,
                                  float duration) {
    auto tween = Recycler::MakeShared<ValueTween<T>>(target, std::move(get), std::move(set), std::move(end), duration);
    Detail::Add(tween);
    return tween;
}

/// Starts a tween that adds `offset(progress)` to a value, as the moves by an offset do.
template <class T>
std::shared_ptr<AddingTween<T>> Add(Owner target, std::function<T()> get, std::function<void(const T&)> set,
                                    std::function<T(float)> offset, float duration) {
    auto tween =
        Recycler::MakeShared<AddingTween<T>>(target, std::move(get), std::move(set), std::move(offset), duration);
    Detail::Add(tween);
    return tween;
}

/// An empty sequence; fill it before the next step.
std::shared_ptr<TweenSequence> NewSequence(Owner target = nullptr);

// Transforms. Positions are in the world unless the name says Local; rotations are degrees about the depth axis.
std::shared_ptr<Tween> Move(SceneObject& object, Vec3 to, float duration);
std::shared_ptr<Tween> MoveX(SceneObject& object, float to, float duration);
std::shared_ptr<Tween> MoveY(SceneObject& object, float to, float duration);
std::shared_ptr<Tween> LocalMove(SceneObject& object, Vec3 to, float duration);
std::shared_ptr<Tween> MoveBy(SceneObject& object, Vec3 offset, float duration);
std::shared_ptr<Tween> LocalMoveBy(SceneObject& object, Vec3 offset, float duration);
std::shared_ptr<Tween> Scale(SceneObject& object, Vec3 to, float duration);
std::shared_ptr<Tween> ScaleBy(SceneObject& object, Vec3 offset, float duration);
std::shared_ptr<Tween> Rotate(SceneObject& object, float degrees, float duration);
std::shared_ptr<Tween> RotateBy(SceneObject& object, float degrees, float duration);

/// Shakes the position about where it is, `vibrato` times a second, and ends where it began. With `randomness` 0
/// it goes back and forth along `strength`; otherwise each swing turns by up to that many degrees.
std::shared_ptr<Tween> Shake(SceneObject& object, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
/// A jolt along `punch` that swings back and forth about the start, `vibrato` times a second, and settles there.
/// `elasticity` from 0 to 1 is how far each swing goes past the start.
std::shared_ptr<Tween> Punch(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Tween> PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);

/// Tweens a described field of `target` ("intensity" of a light), calling its change hook after each write.
/// Throws ArgumentError when it has no such field of type T.
template <class T>
std::shared_ptr<ValueTween<T>> Field(Object& target, std::string_view field, T to, float duration);
/// Tweens the alpha of the described "color" field of `target`: a sprite, an image, a text.
std::shared_ptr<Tween> Fade(Object& target, float alpha, float duration);
std::shared_ptr<Tween> FadeColor(Object& target, Color to, float duration);

/// Whether a tween that is still alive (playing or paused) changes `target`, also inside a sequence.
bool IsTweening(Owner target);
/// Kills the tweens whose target it is; with `complete` they jump to their end first and call back.
int Kill(Owner target, bool complete = false);
/// Completes the tweens whose target it is, calling back. Returns how many.
int Complete(Owner target);
/// How many tweens are alive.
int Count();

/// A routine's wait for a tween to complete or die: `co_await Tweens::Finished(fade);`
class Finished : public Yield {
public:
    explicit Finished(const std::shared_ptr<Tween>& tween) : tween_(tween) {}
    bool IsOver() override {
        const auto tween = tween_.lock();
        return !tween || !tween->IsActive();
    }

private:
    std::weak_ptr<Tween> tween_;
};

namespace Detail {
/// Finds the field or throws.
void* FieldAddress(Object& target, std::string_view field, const std::type_info& type,
                   std::function<void()>& notifyChanged);
} // namespace Detail

template <class T>
std::shared_ptr<ValueTween<T>> Field(Object& target, std::string_view field, T to, float duration) {
    std::function<void()> changed;
    auto* address = static_cast<T*>(Detail::FieldAddress(target, field, typeid(T), changed));
    Ref<Object> alive(target);
    return To<T>(
        target, [alive, address] { return alive ? *address : T{}; },
        [alive, address, changed](const T& value) {
            if (!alive)
                return;
            *address = value;
            if (changed)
                changed();
        },
        std::move(to), duration);
}

} // namespace Velmora::Tweens
