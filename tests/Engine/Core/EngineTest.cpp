/*
 * Drives whole frames through Step and checks the order of phases, the clocks, focus and quitting,
 * per-engine storage and the log. FrameProbe and the phase subscribers write into one shared
 * journal, which the tests compare as text. Restart ends the current engine and begins another, so
 * the tests use it to see what is torn down and what starts afresh.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Time.h"

#include <filesystem>
#include <fstream>

namespace Velmora {

namespace {

std::vector<std::string> journal;

class FrameProbe : public MonoBehaviour {
public:
    // -1 marks a hook that has not run yet, as the clock does not go below 0.
    float updateNow = -1, lateNow = -1, stepNow = -1, stepDelta = -1;
    int frame = 0;

private:
    void FixedUpdate() override {
        journal.push_back("FixedUpdate");
        stepNow = Time::Now();
        stepDelta = Time::Delta();
    }
    void Update() override {
        journal.push_back("Update");
        updateNow = Time::Now();
        frame = Time::Frame();
    }
    void LateUpdate() override {
        journal.push_back("LateUpdate");
        lateNow = Time::Now();
    }
    void Start() override { journal.push_back("Start"); }
    void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { journal.push_back("Quit"); }
    void OnDisable() override { journal.push_back("OnDisable"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

struct Counter {
    static inline int made = 0;
    // Numbers the instances in the order they were made, across all engines.
    int value = ++made;
};

} // namespace

class EngineTest : public GameTest {
protected:
    // The journal is global, so entries from an earlier test must go first.
    EngineTest() { journal.clear(); }
};

TEST_F(EngineTest, AFrameRunsItsPhasesAndHooksInOrder) {
    const std::pair<Phase, const char*> phases[] = {
        {Phase::Input, "Input"},
        {Phase::FixedTweens, "FixedTweens"},
        {Phase::Physics, "Physics"},
        {Phase::Interpolation, "Interpolation"},
        {Phase::UiInput, "UiInput"},
        {Phase::BehaviourTrees, "BehaviourTrees"},
        {Phase::Tweens, "Tweens"},
        {Phase::Navigation, "Navigation"},
        {Phase::Timelines, "Timelines"},
        {Phase::Animation, "Animation"},
        {Phase::Cameras, "Cameras"},
        {Phase::Particles, "Particles"},
        {Phase::Text, "Text"},
        {Phase::Layout, "Layout"},
        {Phase::Visibility, "Visibility"},
        {Phase::Audio, "Audio"},
    };
    // Each subscriber keeps its own copy of the name and adds it when its phase runs.
    for (const auto& [phase, name] : phases)
        Engine::At(phase).Subscribe(owner, [name = std::string(name)] { journal.push_back(name); });
    Make<FrameProbe>();
    Step();
    std::string order;
    for (const std::string& entry : journal)
        order += entry + " ";
    // Start comes before the first FixedUpdate, and Update sits between the UiInput and
    // BehaviourTrees phases.
    EXPECT_EQ(order, "Input Start FixedUpdate FixedTweens Physics Interpolation UiInput Update BehaviourTrees Tweens "
                     "Navigation Timelines Animation LateUpdate Cameras Particles Text Layout Visibility Audio ");
}

TEST_F(EngineTest, ClocksHoldStillWithinAFrameAndTheScaleWaitsForTheNext) {
    Ref<FrameProbe> probe = Make<FrameProbe>();
    EXPECT_EQ(Time::Frame(), 1) << "frames count from 1, and setting up belongs to the first";
    Step();
    // The first Step runs frame 1, the same frame that setting up belonged to.
    EXPECT_EQ(probe->frame, 1);
    EXPECT_EQ(probe->updateNow, probe->lateNow);
    EXPECT_FLOAT_EQ(probe->stepDelta, Time::FixedDelta);
    // With the first step this makes 60 frames of 1/60 s, so the clock reads 1 s.
    Step(59);
    EXPECT_EQ(probe->frame, 60);
    EXPECT_NEAR(Time::Now(), 1, 1e-5f);
    EXPECT_NEAR(probe->stepNow, 1, 1e-5f) << "the step's own time";

    Time::SetScale(0);
    EXPECT_EQ(Time::Scale(), 0);
    // Scale already reads 0 here; the frames that follow must leave Now where it is.
    const float before = Time::Now();
    Step(10);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Time::Delta(), 0);
    // Ten more frames add 10/60 s to the clocks that ignore the scale.
    EXPECT_NEAR(Time::Unscaled(), 1 + 10.0f / 60, 1e-5f);
    EXPECT_NEAR(Time::Real(), 1 + 10.0f / 60, 1e-5f);
    Time::SetScale(0.5f);
    Step(60);
    // 60 frames of 1/60 s at half speed add 0.5 s.
    EXPECT_NEAR(Time::Now() - before, 0.5f, 1e-5f);
}

TEST_F(EngineTest, AStallIsCutShortAndTheStepFractionSaysWhereTimeStands) {
    Step(1, 5.0);
    // A frame of 5 s counts as only 1/3 s of game time, which is 20 physics steps with nothing
    // left over.
    EXPECT_NEAR(Time::Delta(), 1.0f / 3, 1e-6f);
    EXPECT_NEAR(Time::Real(), 5, 1e-6f) << "real time includes the stall";
    // One and a half steps' worth of time: one step runs and half of the next remains, hence the
    // fraction 0.5.
    Step(1, 1.5 / 60);
    EXPECT_NEAR(Time::StepFraction(), 0.5f, 1e-4f);
}

TEST_F(EngineTest, FocusIsToldOnChangeAndQuittingDisablesAndDestroysEverything) {
    Make<FrameProbe>();
    Step();
    journal.clear();
    Engine::Current().SetFocus(false);
    // Repeats the same state on purpose; it must add no second "Blur".
    Engine::Current().SetFocus(false);
    Engine::Current().SetFocus(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Blur", "Focus"}));
    journal.clear();
    Restart();
    EXPECT_EQ(journal, (std::vector<std::string>{"Quit", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(EngineTest, EachEngineHasItsOwnLocals) {
    // Static, so the handle outlives Restart while the value behind it belongs to one engine.
    static EngineLocal<Counter> counter;
    // IfMade must not create the value, whereas the arrow does so on first use.
    EXPECT_EQ(counter.IfMade(), nullptr);
    const int first = counter->value;
    EXPECT_EQ(counter->value, first);
    Restart();
    EXPECT_EQ(counter.IfMade(), nullptr);
    // Exactly one more Counter was made. Comparing with first, not with 1, holds even if the test
    // runs again in the same process.
    EXPECT_EQ(counter->value, first + 1);
}

TEST_F(EngineTest, TheLogGoesToTheSinkAndToAFileBesideTheSaves) {
    Log::Info("the bell rings {}", 3);
    Log::Warning("the bell cracks");
    EXPECT_EQ(Logged("the bell rings 3"), 1);
    const auto file = std::filesystem::path(Engine::Settings().saveFolder) / "log.txt";
    std::ifstream stream(file);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The newline in the searched text shows that the message ends its line.
    EXPECT_NE(text.find("the bell rings 3\n"), std::string::npos);
    EXPECT_NE(text.find("warning: the bell cracks\n"), std::string::npos);
}

TEST_F(EngineTest, ASilencedLogStillWritesErrorsAndANewRunSpeaksAgain) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Info("quiet note");
    Log::Warning("quiet warning");
    // Announced before the error is logged, since it is expected even while the log is off.
    ExpectError("loud fault");
    Log::Error("loud fault");
    EXPECT_EQ(Logged("quiet"), 0);
    EXPECT_EQ(Logged("loud fault"), 1);
    // The silence belongs to one run, so the next engine starts with the log on.
    Restart();
    EXPECT_TRUE(Log::IsEnabled());
}

} // namespace Velmora
