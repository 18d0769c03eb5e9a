/*
 * Holds the engine's list of free-standing tweens, steps it, and offers ready-made tweens for
 * position, scale, rotation and color. TweenRunner goes over the list in two engine phases, one
 * for frame tweens and one for physics tweens, and clears out the dead ones after each pass. The
 * builder functions supply the getters, setters and offset functions that the tweens work through.
 * IsTweening, Kill, Complete and Count look at the same list, in which a sequence stands for the
 * tweens nested in it.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Velmora {

/// Steps every tween that is not nested in a sequence. Tweens made during a step wait for the next one.
class TweenRunner : public Object {
public:
    TweenRunner() : random_(Engine::Settings().seed ^ RandomSalt) {
        Engine::At(Phase::Tweens).Subscribe(this, [this] { Step(TweenStep::Frame); });
        Engine::At(Phase::FixedTweens).Subscribe(this, [this] { Step(TweenStep::Physics); });
    }

    void Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }
    RandomSource& Random() { return random_; }

    template <class Visit>
    int ForEachOn(Handle target, Visit visit) {
        int count = 0;
        // The visitor may run callbacks that make tweens, and the list may then grow and move.
        // Hence the index, the size taken beforehand and the copied pointer.
        for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
            const std::shared_ptr<Tween> tween = tweens_[i];
            if (tween->IsActive() && !tween->nested_ && tween->Involves(target)) {
                ++count;
                visit(*tween);
            }
        }
        return count;
    }

    int Count() const {
        return static_cast<int>(
            std::ranges::count_if(tweens_, [](const auto& tween) { return tween->IsActive() && !tween->nested_; }));
    }

private:
    static constexpr std::uint64_t RandomSalt = 0x7a3e'5c19'd2b4'8f61;

    void Step(TweenStep step) {
        const bool physics = step == TweenStep::Physics;
        const float scaled = Time::Delta();
        // In the physics phase unscaled time is the fixed step, not the length of the frame.
        const float unscaled = physics ? Time::FixedDelta : Time::UnscaledDelta();
        for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
            const std::shared_ptr<Tween> tween = tweens_[i];
            if (tween->nested_ || tween->killed_ || tween->step_ != step)
                continue;
            if (!tween->TargetsAreAlive()) {
                // Set directly and not through Kill, so that onKill is not called for a target
                // that is gone.
                tween->killed_ = true;
                continue;
            }
            Guarded(tween->target_.Get(), [&] { tween->Advance(tween->unscaled_ ? unscaled : scaled); });
        }
        // Erasing waits until the loop is over, as it would shift the indices. A nested tween
        // leaves the list here; its sequence still owns it.
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
            if (tween->completed_ && tween->autoKill_)
                tween->killed_ = true;
            return tween->nested_ || tween->killed_;
        });
    }

    std::vector<std::shared_ptr<Tween>> tweens_;
    RandomSource random_;
};

namespace {

EngineLocal<TweenRunner> runner;

std::function<Vec3()> PositionOf(Ref<SceneObject> object) {
    return [object] { return object->Position(); };
}

std::function<void(const Vec3&)> SetPositionOf(Ref<SceneObject> object) {
    return [object](const Vec3& position) { object->SetPosition(position); };
}

std::function<Vec3()> LocalPositionOf(Ref<SceneObject> object) {
    return [object] { return object->LocalPosition(); };
}

std::function<void(const Vec3&)> SetLocalPositionOf(Ref<SceneObject> object) {
    return [object](const Vec3& position) { object->SetLocalPosition(position); };
}

std::function<Vec3()> ScaleOf(Ref<SceneObject> object) {
    return [object] { return object->LocalScale(); };
}

std::function<void(const Vec3&)> SetScaleOf(Ref<SceneObject> object) {
    return [object](const Vec3& scale) { object->SetLocalScale(scale); };
}

std::function<float()> RotationOf(Ref<SceneObject> object) {
    return [object] { return object->Rotation(); };
}

std::function<void(const float&)> SetRotationOf(Ref<SceneObject> object) {
    return [object](const float& degrees) { object->SetRotation(degrees); };
}

/// The turning points of a shake, each an offset from the start, ending at zero.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. Two is the least: one out and one back to
    // zero.
    const int swings = std::max(2, RoundToInt(static_cast<float>(vibrato) * duration));
    RandomSource& random = runner->Random();
    const float reach = glm::length(strength);
    const Vec3 unit = reach > 0 ? strength / reach : Vec3();
    std::vector<Vec3> points;
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // With 5 swings the points shrink to 1, 0.8, 0.6 and 0.4 of the strength before the last
        // one at zero.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        if (randomness <= 0) {
            // Without randomness the swings go back and forth on the line of `strength`, z
            // included; the random ones below stay in x and y.
            points.push_back(unit * reach * fade * (i % 2 == 0 ? 1.0f : -1.0f));
            continue;
        }
        // Each swing heads roughly away from the last one, turned by up to `randomness` degrees.
        angle += 180 + random.Range(-randomness, randomness);
        const Vec2 direction = DirectionAt(angle);
        points.push_back(Vec3(direction.x * strength.x, direction.y * strength.y, 0) * fade);
    }
    // Brings the object back to where it was, and keeps the list from being empty, which
    // AlongPoints relies on.
    points.push_back(Vec3());
    return points;
}

std::function<Vec3(float)> AlongPoints(std::vector<Vec3> points) {
    return [points = std::move(points)](float progress) {
        // With 5 points, a progress of 0.5 gives place 2.5: halfway from points[1] to points[2].
        // The legs take equal time, whatever their length.
        const float place = Clamp01(progress) * static_cast<float>(points.size());
        // At progress 1 the place equals the number of points, so the index is held at the last
        // one, whose leg is then shown at its end.
        const auto index = std::min(static_cast<std::size_t>(place), points.size() - 1);
        const Vec3 from = index == 0 ? Vec3() : points[index - 1];
        return Interpolate(from, points[index], place - static_cast<float>(index));
    };
}

// The offset is a sine of `swings` half waves that starts towards `punch` and fades out evenly.
// With 5 swings and an elasticity of 0.5, a progress of 0.3 is the bottom of the second half wave:
// -1 * 0.5 * 0.7 = -0.35 of the punch.
std::function<Vec3(float)> PunchOffset(Vec3 punch, float duration, int vibrato, float elasticity) {
    const float swings = std::max(1.0f, static_cast<float>(vibrato) * duration);
    const float overshoot = Clamp01(elasticity);
    return [punch, swings, overshoot](float progress) {
        if (progress >= 1)
            return Vec3();
        const float wave = std::sin(progress * swings * Pi);
        const float swing = wave >= 0 ? wave : wave * overshoot;
        return punch * swing * (1 - progress);
    };
}

} // namespace

namespace Tweens {

void Detail::Add(std::shared_ptr<Tween> tween) {
    runner->Add(std::move(tween));
}

// An empty sequence has no length and completes on its first step, so its tweens have to be placed
// before that.
std::shared_ptr<TweenSequence> NewSequence(Owner target) {
    auto sequence = Recycler::MakeShared<TweenSequence>(target);
    Detail::Add(sequence);
    return sequence;
}

std::shared_ptr<Tween> Move(SceneObject& object, Vec3 to, float duration) {
    return To<Vec3>(object, PositionOf(object), SetPositionOf(object), to, duration);
}

std::shared_ptr<Tween> MoveX(SceneObject& object, float to, float duration) {
    Ref<SceneObject> ref(object);
    return To<float>(
        object, [ref] { return ref->Position().x; },
        [ref](const float& x) {
            // The whole position is read afresh and just x replaced, so a MoveY or other movement
            // in y and z can go on alongside.
            Vec3 position = ref->Position();
            position.x = x;
            ref->SetPosition(position);
        },
        to, duration);
}

std::shared_ptr<Tween> MoveY(SceneObject& object, float to, float duration) {
    Ref<SceneObject> ref(object);
    return To<float>(
        object, [ref] { return ref->Position().y; },
        [ref](const float& y) {
            Vec3 position = ref->Position();
            position.y = y;
            ref->SetPosition(position);
        },
        to, duration);
}

std::shared_ptr<Tween> LocalMove(SceneObject& object, Vec3 to, float duration) {
    return To<Vec3>(object, LocalPositionOf(object), SetLocalPositionOf(object), to, duration);
}

// Adds `offset` in shares, so it can run together with other movement. When a Restart loop begins
// again, what the last one added is taken back.
std::shared_ptr<Tween> MoveBy(SceneObject& object, Vec3 offset, float duration) {
    return Add<Vec3>(
        object, PositionOf(object), SetPositionOf(object), [offset](float t) { return offset * t; }, duration);
}

std::shared_ptr<Tween> LocalMoveBy(SceneObject& object, Vec3 offset, float duration) {
    return Add<Vec3>(
        object, LocalPositionOf(object), SetLocalPositionOf(object), [offset](float t) { return offset * t; },
        duration);
}

std::shared_ptr<Tween> Scale(SceneObject& object, Vec3 to, float duration) {
    return To<Vec3>(object, ScaleOf(object), SetScaleOf(object), to, duration);
}

std::shared_ptr<Tween> ScaleBy(SceneObject& object, Vec3 offset, float duration) {
    return Add<Vec3>(
        object, ScaleOf(object), SetScaleOf(object), [offset](float t) { return offset * t; }, duration);
}

// Goes through the plain numbers and not the shorter way round: from 350 to 10 it turns back by
// 340 degrees.
std::shared_ptr<Tween> Rotate(SceneObject& object, float degrees, float duration) {
    return To<float>(object, RotationOf(object), SetRotationOf(object), degrees, duration);
}

std::shared_ptr<Tween> RotateBy(SceneObject& object, float degrees, float duration) {
    return Add<float>(
        object, RotationOf(object), SetRotationOf(object), [degrees](float t) { return degrees * t; }, duration);
}

std::shared_ptr<Tween> Shake(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                             bool fadeOut) {
    auto tween = Add<Vec3>(object, PositionOf(object), SetPositionOf(object),
                           AlongPoints(ShakePoints(duration, strength, vibrato, randomness, fadeOut)), duration);
    // The points are already spread over the time; the default ease would crowd the swings into
    // the beginning.
    tween->SetEase(Ease::Linear);
    return tween;
}

std::shared_ptr<Tween> Punch(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto tween = Add<Vec3>(object, PositionOf(object), SetPositionOf(object),
                           PunchOffset(punch, duration, vibrato, elasticity), duration);
    tween->SetEase(Ease::Linear);
    return tween;
}

std::shared_ptr<Tween> PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto tween = Add<Vec3>(object, ScaleOf(object), SetScaleOf(object),
                           PunchOffset(punch, duration, vibrato, elasticity), duration);
    tween->SetEase(Ease::Linear);
    return tween;
}

// The type has to match exactly because the address comes back untyped and the caller casts it.
// `notifyChanged` is left as it was when the field has no change hook, so it must be tested before
// it is called.
void* Detail::FieldAddress(Object& target, std::string_view field, const std::type_info& type,
                           std::function<void()>& notifyChanged) {
    const BoundField bound = FindField(target, field);
    if (!bound || !bound.info->locate)
        throw ArgumentError("{} has no field \"{}\" to tween", target.LogName(), field);
    if (bound.info->type->id != type)
        throw ArgumentError("The field \"{}\" of {} is of another type", field, target.LogName());
    if (bound.info->changed)
        notifyChanged = [bound] { bound.NotifyChanged(); };
    return bound.Address();
}

std::shared_ptr<Tween> Fade(Object& target, float alpha, float duration) {
    std::function<void()> changed;
    auto* color = static_cast<Color*>(Detail::FieldAddress(target, "color", typeid(Color), changed));
    // `color` is a bare pointer that does not keep the target alive, so the getter and setter
    // check this Ref before they use it.
    Ref<Object> alive(target);
    return To<float>(
        target, [alive, color] { return alive ? color->a : 0.0f; },
        [alive, color, changed](const float& value) {
            if (!alive)
                return;
            color->a = value;
            if (changed)
                changed();
        },
        alpha, duration);
}

std::shared_ptr<Tween> FadeColor(Object& target, Color to, float duration) {
    return Field<Color>(target, "color", to, duration);
}

bool IsTweening(Owner target) {
    return runner->ForEachOn(target.Identity(), [](Tween&) {}) > 0;
}

// Kills tweens made for `target` itself. A sequence that merely contains one is passed over and
// goes on, that nested tween included.
int Kill(Owner target, bool complete) {
    int killed = 0;
    runner->ForEachOn(target.Identity(), [&](Tween& tween) {
        if (tween.Target() == target.Identity()) {
            tween.Kill(complete);
            ++killed;
        }
    });
    return killed;
}

// Unlike Kill, this takes in a sequence with a nested tween on `target` and completes the whole of
// it, tweens on other targets included.
int Complete(Owner target) {
    return runner->ForEachOn(target.Identity(), [](Tween& tween) { tween.Complete(); });
}

int Count() {
    return runner->Count();
}

} // namespace Tweens
} // namespace Velmora
