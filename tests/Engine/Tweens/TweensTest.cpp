/*
 * Runs tweens frame by frame and checks the values they write, the order of their callbacks and
 * when they end. Most targets are plain floats reached through a getter and a setter; others are
 * scene objects, a sprite's color, a string and an integer. Step moves the game on by frames of
 * 1/60 s and Advance by seconds, so expected values follow from elapsed time over duration.
 * Tolerances leave room for about a frame where a tween is read midway, while end values are
 * mostly compared exactly.
 */
#include "Engine/Tweens/Tweens.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

using TweensTest = GameTest;

// A float with the getter and setter a tween needs. Both functions capture this object's address,
// so it must neither move nor die while a tween still uses them.
struct Value {
    float value = 0;

    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(const float&)> Set() {
        return [this](const float& v) { value = v; };
    }
};

TEST_F(TweensTest, LinearTweenReachesItsEndAfterItsDuration) {
    Value v;
    auto tween = Tweens::To<float>(owner, v.Get(), v.Set(), 10, 0.5f);
    tween->SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half of the duration, so the value is halfway to 10.
    Step(15);
    EXPECT_NEAR(v.value, 5, 0.01f);
    Step(15);
    EXPECT_FLOAT_EQ(v.value, 10);
    EXPECT_TRUE(tween->IsComplete());
    // A finished tween is dropped from the running ones by default, though the pointer held here
    // can still be asked for its state.
    EXPECT_FALSE(Tweens::IsTweening(owner));
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
    Value v;
    auto tween = Tweens::To<float>(owner, v.Get(), v.Set(), 10, 1);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    Step(10);
    // Changed 1/6 s into the delay of 0.5 s. After 40 frames in all the tween has run for 1/6 s,
    // so it stands at 4 + 6 / 6 = 5; a start read at creation would give about 1.7.
    v.value = 4;
    Step(30);
    EXPECT_NEAR(v.value, 4 + 6 * (1.0f / 6), 0.05f);
    EXPECT_FLOAT_EQ(tween->StartValue(), 4);
}

TEST_F(TweensTest, ZeroDurationCompletesOnTheNextUpdateAndCompleteCallsBackAtOnce) {
    Value v;
    int completed = 0;
    auto zero = Tweens::To<float>(owner, v.Get(), v.Set(), 3, 0);
    zero->OnComplete({owner, [&] { ++completed; }});
    // Even with no duration nothing is written or called inside To, which leaves time to attach
    // the callback.
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(v.value, 0);
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(v.value, 3);

    auto now = Tweens::To<float>(owner, v.Get(), v.Set(), 7, 2);
    now->OnComplete({owner, [&] { ++completed; }});
    EXPECT_TRUE(Tweens::IsTweening(owner));
    // Complete writes the end value and calls back before it returns. The Step further down shows
    // that the callback isn't repeated.
    now->Complete();
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Tweens::IsTweening(owner));
    EXPECT_FLOAT_EQ(v.value, 7);
    Step();
    EXPECT_EQ(completed, 2);
}

TEST_F(TweensTest, KilledTweensAndTweensOfDestroyedTargetsNeverComplete) {
    Value v;
    int completed = 0;
    auto killed = Tweens::To<float>(owner, v.Get(), v.Set(), 1, 0.1f);
    killed->OnComplete({owner, [&] { ++completed; }});
    Step();
    killed->Kill();
    EXPECT_FALSE(killed->IsActive());

    Ref<SceneObject> crate = SceneObject::Create("Crate");
    Tweens::Move(*crate, {5, 0, 0}, 0.1f)->OnComplete({owner, [&] { ++completed; }});
    EXPECT_TRUE(Tweens::IsTweening(crate));
    crate->Destroy();
    // 20 frames are 0.33 s, well past the 0.1 s both tweens would have needed.
    Step(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweensTest, OffsetMovesOnOneObjectAddUp) {
    Ref<SceneObject> body = SceneObject::Create("Body");
    body->SetPosition(Vec3(1, 1, 2));
    auto sequence = Tweens::NewSequence(body);
    // The joined move starts together with the appended one, and the third runs outside the
    // sequence. Each adds its own offset to the position; if they wrote absolute positions, the
    // last writer would wipe out the others. From (1, 1, 2) the sum is (4, 3, 3).
    sequence->Append(Tweens::MoveBy(*body, {3, 0, 0}, 0.5f)).Join(Tweens::MoveBy(*body, {0, 2, 0}, 0.25f));
    Tweens::MoveBy(*body, {0, 0, 1}, 0.1f);
    Step(40);
    EXPECT_NEAR(body->Position().x, 4, 1e-4f);
    EXPECT_NEAR(body->Position().y, 3, 1e-4f);
    EXPECT_NEAR(body->Position().z, 3, 1e-4f);
}

TEST_F(TweensTest, AHopOnACurveAddsToATravel) {
    Ref<SceneObject> pickup = SceneObject::Create("Pickup");
    AnimationCurve hop;
    // The curve goes 0, 1, 0 at the times 0, 0.5 and 1. Since it ends at 0, the hop leaves no
    // offset behind, even though its tween is given a move of 1.
    hop.keys = {{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, -2}};
    Tweens::MoveBy(*pickup, {4, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweens::MoveBy(*pickup, {0, 1, 0}, 1)->SetEase(hop);
    Advance(0.5);
    EXPECT_NEAR(pickup->Position().x, 2, 0.1f);
    EXPECT_NEAR(pickup->Position().y, 1, 0.05f);
    Advance(0.6);
    EXPECT_NEAR(pickup->Position().x, 4, 1e-4f);
    EXPECT_NEAR(pickup->Position().y, 0, 1e-4f);
}

TEST_F(TweensTest, MovesOnSeparateAxesCombine) {
    Ref<SceneObject> bird = SceneObject::Create("Bird");
    bird->SetPosition(Vec3(0, 0, 5));
    // Each tween writes its own axis alone, so neither undoes the other and z keeps its 5.
    Tweens::MoveX(*bird, 4, 0.5f);
    Tweens::MoveY(*bird, -2, 0.25f);
    Advance(0.6);
    EXPECT_EQ(bird->Position(), Vec3(4, -2, 5));
}

TEST_F(TweensTest, OverlappingShakesLeaveNoDrift) {
    struct Case {
        float randomness;
        bool fadeOut;
    };
    for (const Case c : {Case{0, false}, Case{90, true}, Case{180, false}}) {
        Ref<SceneObject> cam = SceneObject::Create("Cam");
        cam->SetPosition(Vec3(2, 3, -10));
        Tweens::Shake(*cam, 0.3f, {1, 1, 0}, 10, c.randomness, c.fadeOut);
        Step(5);
        // Starts 5 frames in, while the first shake has the object displaced. A shake that took
        // this position as its rest and returned to it would leave the object off its place.
        Tweens::Shake(*cam, 0.5f, {2, 0, 0}, 20, c.randomness, c.fadeOut);
        bool moved = false;
        // 40 frames are 0.67 s, enough for the second shake's 0.5 s to run out. The flag makes
        // sure that a shake that does nothing can't pass.
        for (int i = 0; i < 40; ++i) {
            Step();
            moved = moved || glm::length(cam->Position() - Vec3(2, 3, -10)) > 0.1f;
        }
        EXPECT_TRUE(moved) << c.randomness;
        EXPECT_NEAR(glm::length(cam->Position() - Vec3(2, 3, -10)), 0, 1e-4f) << c.randomness;
    }
}

TEST_F(TweensTest, ShakeWithoutRandomnessStaysOnItsDirection) {
    Ref<SceneObject> prop = SceneObject::Create("Prop");
    Tweens::Shake(*prop, 0.5f, {1, 0, 0}, 10, 0, false);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_NEAR(prop->Position().y, 0, 1e-5f);
        // The strength is 1, so x may not go further than that; the small excess allows for
        // rounding.
        EXPECT_LE(std::abs(prop->Position().x), 1.0001f);
    }
}

TEST_F(TweensTest, SequencePlacesAppendedJoinedAndInsertedPartsOnOneTimeline) {
    std::vector<std::string> order;
    Value a, b, c;
    // The text is copied into the callback, as it runs long after this call has returned; the list
    // is shared by reference.
    const auto note = [&](std::string what) { return Callback<>(owner, [&order, what] { order.push_back(what); }); };
    auto sequence = Tweens::NewSequence();
    // The first part runs from 0 to 0.2 and the joined one from 0 to 0.1. The interval moves the
    // end to 0.3, where the callback sits. The inserted part runs from 0.05 to 0.55 whatever was
    // appended, and as the latest end it sets the duration. SharedAs turns the tween that
    // OnComplete hands back into the shared pointer a sequence takes.
    sequence->Append(Tweens::To<float>(owner, a.Get(), a.Set(), 1, 0.2f)->OnComplete(note("a")).SharedAs<Tween>())
        .Join(Tweens::To<float>(owner, b.Get(), b.Set(), 1, 0.1f)->OnComplete(note("b")).SharedAs<Tween>())
        .AppendInterval(0.1f)
        .AppendCallback(note("call"))
        .Insert(0.05f, Tweens::To<float>(owner, c.Get(), c.Set(), 1, 0.5f)->OnComplete(note("c")).SharedAs<Tween>());
    sequence->OnComplete(note("sequence"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.55f);
    Advance(0.15);
    EXPECT_EQ(order, (std::vector<std::string>{"b"}));
    Advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "call"}));
    Advance(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "call", "c", "sequence"}));
    EXPECT_FLOAT_EQ(c.value, 1);

    auto late = Tweens::NewSequence();
    auto twice = Tweens::To<float>(owner, a.Get(), a.Set(), 1, 1);
    late->Append(twice);
    // A tween can be added to a sequence once.
    EXPECT_THROW(late->Append(twice), InvalidOperationError);
    auto bySpeed = Tweens::To<float>(owner, a.Get(), a.Set(), 1, 1);
    bySpeed->SetSpeedBased();
    // A speed-based tween is refused as well: its length depends on the distance from a start
    // value that is read when it begins.
    EXPECT_THROW(late->Append(bySpeed), InvalidOperationError);
}

TEST_F(TweensTest, LoopsRestartOrRunBackAndTheDelayIsNotRepeated) {
    struct Case {
        LoopType type;
        float expectedAfterOneAndAQuarterPasses;
    };
    for (const Case c : {Case{LoopType::Restart, 2.5f}, Case{LoopType::Yoyo, 7.5f}}) {
        Value v;
        int steps = 0;
        auto tween = Tweens::To<float>(owner, v.Get(), v.Set(), 10, 1);
        tween->SetEase(Ease::Linear).SetDelay(1).SetLoops(3, c.type).OnStepComplete({owner, [&] { ++steps; }});
        // One second of delay, one whole pass and a quarter of the next: Restart is at 2.5 on the
        // way up, Yoyo at 7.5 on the way back. A delay repeated between passes would still be
        // waiting here.
        Advance(1 + 1.25);
        EXPECT_NEAR(v.value, c.expectedAfterOneAndAQuarterPasses, 0.2f);
        EXPECT_EQ(steps, 1);
        // 4.1 s in all, past the end at 1 + 3 * 1 s. The third pass runs forward in both modes, so
        // both end at 10.
        Advance(1.85);
        EXPECT_EQ(steps, 3);
        EXPECT_FLOAT_EQ(v.value, 10);
    }
}

TEST_F(TweensTest, YoyoRunsBackDownTheSameWay) {
    Value v;
    Tweens::To<float>(owner, v.Get(), v.Set(), 10, 1)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Three quarters through the pass back, so 10 - 7.5 = 2.5 is left.
    Advance(1.75);
    EXPECT_NEAR(v.value, 2.5f, 0.2f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(v.value, 0);
}

TEST_F(TweensTest, EndlessTweensCompleteTheirPassAndKeptTweensRestartWithTheirDelay) {
    Value v;
    int completed = 0;
    auto endless = Tweens::To<float>(owner, v.Get(), v.Set(), 10, 1);
    endless->SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Yoyo).OnComplete({owner, [&] { ++completed; }});
    Advance(1.25);
    EXPECT_EQ(endless->CompletedLoops(), 1);
    // An endless tween has no last pass, so Complete finishes the one under way. That is the
    // second, which runs back.
    endless->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(v.value, 0) << "a pass that runs back ends at the start";

    Value tiny;
    // A frame would hold millions of passes of this length, so Step has to return without running
    // them one by one.
    Tweens::To<float>(owner, tiny.Get(), tiny.Set(), 1, 1e-9f)->SetLoops(Tween::Endless);
    Step(3);

    Value w;
    auto kept = Tweens::To<float>(owner, w.Get(), w.Set(), 10, 0.5f);
    kept->SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    Advance(1.1);
    EXPECT_TRUE(kept->IsComplete());
    // Without auto kill a finished tween stays active, which is what allows the Restart.
    EXPECT_TRUE(kept->IsActive());
    kept->Restart();
    // Restart puts the start value back at once, before the delay has run.
    EXPECT_FLOAT_EQ(w.value, 0);
    Advance(0.4);
    EXPECT_FLOAT_EQ(w.value, 0) << "the delay is waited again";
    Advance(0.7);
    EXPECT_FLOAT_EQ(w.value, 10);
}

TEST_F(TweensTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    Ref<SceneObject> mover = SceneObject::Create("Mover");
    // With SetSpeedBased the last argument is a speed: the distance is 10, as 36 + 64 = 100, and
    // at 5 a second it takes 2 s. The duration is read after a step, once the tween has begun.
    auto tween = Tweens::Move(*mover, {6, 8, 0}, 5);
    tween->SetSpeedBased().SetEase(Ease::Linear);
    Step();
    EXPECT_FLOAT_EQ(tween->Duration(), 2);
    Advance(1);
    EXPECT_NEAR(mover->Position().x, 3, 0.1f);
    Advance(1.1);
    EXPECT_FLOAT_EQ(mover->Position().y, 8);
}

TEST_F(TweensTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Value scaled, unscaled;
    Tweens::To<float>(owner, scaled.Get(), scaled.Set(), 1, 0.5f);
    Tweens::To<float>(owner, unscaled.Get(), unscaled.Set(), 1, 0.5f)->SetUnscaled();
    Time::SetScale(0);
    Advance(1);
    EXPECT_FLOAT_EQ(scaled.value, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 1);
    Time::SetScale(1);
}

TEST_F(TweensTest, PhysicsStepTweensMoveWithTheSteps) {
    Value v;
    int updates = 0;
    // The long duration keeps the tween running throughout, so the callbacks count physics steps:
    // 60 a second give 30 in half a second, one more or less at the edges.
    Tweens::To<float>(owner, v.Get(), v.Set(), 1, 10)->SetStep(TweenStep::Physics).OnUpdate({owner, [&] {
                                                                                                 ++updates;
                                                                                             }});
    Advance(0.5);
    EXPECT_NEAR(updates, 30, 1);
}

TEST_F(TweensTest, FromTweenJumpsAtCreationAndReturns) {
    Value v{3};
    // From swaps the ends: the value jumps to 9 now and runs back to the 3 it had.
    Tweens::To<float>(owner, v.Get(), v.Set(), 9, 0.2f)->From();
    EXPECT_FLOAT_EQ(v.value, 9);
    Advance(0.3);
    EXPECT_FLOAT_EQ(v.value, 3);
}

TEST_F(TweensTest, FadeAndFieldTweensWriteDescribedFields) {
    Ref<SpriteRenderer> sprite = Make<SpriteRenderer>();
    sprite->color = {1, 0.5f, 0, 1};
    Tweens::Fade(*sprite, 0.25f, 0.5f);
    Advance(0.6);
    // The fade changes alpha and leaves the other three channels as they were.
    EXPECT_EQ(sprite->color, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_THROW(Tweens::Field<float>(*sprite, "glow", 1, 1), ArgumentError);
    // The field exists but holds a Color, not a float, so this throws just like the unknown name
    // above, and does so on creation.
    EXPECT_THROW(Tweens::Field<float>(*sprite, "color", 1, 1), ArgumentError);
}

TEST_F(TweensTest, TextAndNumbersTween) {
    std::string text = "";
    int number = 10;
    Tweens::To<std::string>(
        owner, [&] { return text; }, [&](const std::string& t) { text = t; }, std::string("abcd"), 1)
        ->SetEase(Ease::Linear);
    Tweens::To<int>(
        owner, [&] { return number; }, [&](const int& n) { number = n; }, 20, 1)
        ->SetEase(Ease::Linear);
    Advance(0.5);
    // Half the time gives half of the four characters.
    EXPECT_EQ(text, "ab");
    EXPECT_NEAR(number, 15, 1);
    Advance(0.6);
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(number, 20);
}

TEST_F(TweensTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enumerators by number up to InOutBounce, so an ease placed after it would go
    // unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0) << EnumName(ease);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1) << EnumName(ease);
        // A value just before the end must already be close to 1, so that no ease jumps in its
        // last frame.
        EXPECT_NEAR(EaseValue(ease, 0.999f), 1, 0.05f) << EnumName(ease);
    }
    EXPECT_GT(EaseValue(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_LT(EaseValue(Ease::InQuad, 0.5f), 0.5f);
}

TEST_F(TweensTest, CallbacksMayKillTheirTweenOrStartTheNextOne) {
    Value v;
    // Declared before the tween is made, since the callback refers to this variable and reads it
    // later to kill its own tween.
    std::shared_ptr<Tween> self;
    self = Tweens::To<float>(owner, v.Get(), v.Set(), 10, 1);
    self->SetEase(Ease::Linear).OnUpdate({owner, [&] {
                                              if (v.value > 2)
                                                  self->Kill();
                                          }});
    Advance(1);
    EXPECT_NEAR(v.value, 2, 0.2f);
    EXPECT_FALSE(Tweens::IsTweening(owner));

    Value w;
    int legs = 0;
    // Spelled out as std::function because the lambda names itself, which auto wouldn't allow. It
    // is captured by reference, so it must live until the last leg ends.
    std::function<void()> next = [&] {
        if (++legs < 3)
            Tweens::To<float>(owner, w.Get(), w.Set(), w.value + 1, 0.1f)->OnComplete({owner, next});
    };
    Tweens::To<float>(owner, w.Get(), w.Set(), 1, 0.1f)->OnComplete({owner, next});
    // The callback runs at the end of each leg and starts the next while fewer than three are
    // done. Three legs of 0.1 s fit in 0.5 s even if each loses a frame at the handover, and take
    // the value from 0 to 3.
    Advance(0.5);
    EXPECT_EQ(legs, 3);
    EXPECT_FLOAT_EQ(w.value, 3);
}

class Fader : public MonoBehaviour {
public:
    std::vector<std::string> steps;
    // Static with the object as a parameter, so the coroutine keeps its own copy of the pointer;
    // the object itself must outlive the routine. Each tween is held in a local across the wait
    // for its end.
    static Routine FadeTwice(Fader* self) {
        self->steps.push_back("start");
        const auto first = Tweens::MoveBy(self->GetObject(), {1, 0, 0}, 0.2f);
        co_await Tweens::Finished(first);
        self->steps.push_back("first");
        const auto second = Tweens::MoveBy(self->GetObject(), {1, 0, 0}, 0.2f);
        co_await Tweens::Finished(second);
        self->steps.push_back("second");
    }
};

TEST_F(TweensTest, ARoutineCanWaitForATween) {
    Ref<Fader> fader = Make<Fader>();
    fader->StartRoutine(Fader::FadeTwice(fader.Get()));
    Advance(0.1);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"start"}));
    // 0.3 s in all: the first move ended at about 0.2 and the second is under way.
    Advance(0.2);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"start", "first"}));
    Advance(0.3);
    EXPECT_EQ(fader->steps, (std::vector<std::string>{"start", "first", "second"}));
    EXPECT_NEAR(fader->Position().x, 2, 1e-4f);
}

TEST_F(TweensTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Value v;
    ExpectError("boom");
    // Throws on each update, not just once, and the value still has to arrive at 1.
    Tweens::To<float>(owner, v.Get(), v.Set(), 1, 0.1f)->OnUpdate({owner, [] { throw Error("boom"); }});
    Advance(0.2);
    EXPECT_FLOAT_EQ(v.value, 1);
}

} // namespace
} // namespace Velmora
