/*
 * Checks a component that stops one object's Animator for a short stretch of game time and then
 * restores its speed. Both events and the callbacks write into one shared list of notes, so a
 * single comparison proves their order as well as their number.
 */
#include "Support/GameTest.h"

#include "Common/Timers/LocalFreezeFrame.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"

namespace Velmora {

using Common::LocalFreezeFrame;

class LocalFreezeFrameTest : public GameTest {
protected:
    LocalFreezeFrameTest() {
        // A frame is 1/60 s, so 0.05 s is three frames, and the freeze ends only on a frame past
        // that.
        freeze = Spawn<LocalFreezeFrame>(
            R"({"components": {"Animator": {"speed": 1.5}, "LocalFreezeFrame": {"freezeTime": 0.05}}})");
        animator = freeze->GetComponent<Animator>();
        freeze->FreezeFrameUp.Subscribe(&owner, [this] { notes.push_back("up"); });
        freeze->FreezeFrameDown.Subscribe(&owner, [this] { notes.push_back("down"); });
        Step();
    }
    Callback<> Note(std::string name) {
        return {&owner, [this, name] { notes.push_back(name); }};
    }

    Ref<LocalFreezeFrame> freeze;
    Ref<Animator> animator;
    std::vector<std::string> notes;
};

TEST_F(LocalFreezeFrameTest, ALaterRequestExtendsTheFreezeAndEveryCallbackRunsOnceAtTheEnd) {
    freeze->DoFreezeFrame(Note("first"));
    EXPECT_EQ(animator->speed, 0);
    Step(2); // 0.033 s
    // The end moves to 0.05 s from now instead of the two times adding up, and the up event fires
    // again although the object is already frozen.
    freeze->DoFreezeFrame(Note("second"));
    Step(3); // 0.05 s after the second request, not yet past it
    EXPECT_EQ(animator->speed, 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"up", "up"}));
    Step(2);
    EXPECT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"up", "up", "down", "first", "second"}));
    Step(10);
    EXPECT_EQ(notes.size(), 5u);
}

TEST_F(LocalFreezeFrameTest, AFreezeAskedForAtTheEndOfAnotherKeepsItsOwnCallback) {
    freeze->FreezeFrameDown.Subscribe(&owner, [this] {
        // The guard ends the chain: the list holds two notes at the first end and five at the
        // second, so only the first asks for a new freeze.
        if (notes.size() < 4)
            freeze->DoFreezeFrame(Note("again"));
    });
    freeze->DoFreezeFrame(Note("first"));
    Step(5);
    EXPECT_EQ(notes, (std::vector<std::string>{"up", "down", "up", "first"}));
    EXPECT_TRUE(freeze->IsFrozen());
    EXPECT_EQ(animator->speed, 0);
    Step(5);
    EXPECT_EQ(notes.back(), "again");
    EXPECT_EQ(animator->speed, 1.5f);
}

TEST_F(LocalFreezeFrameTest, AFreezeLastsWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Step();
    freeze->DoFreezeFrame(Note("done"));
    // Thirty frames are 0.5 s, ten times the freeze, but at scale 0 none of it counts.
    Step(30);
    EXPECT_TRUE(freeze->IsFrozen());
    Time::SetScale(1);
    Step(5);
    EXPECT_FALSE(freeze->IsFrozen());
}

} // namespace Velmora
