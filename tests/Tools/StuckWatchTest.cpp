/*
 * Feeds StuckWatch made-up screens on a simulated clock and checks when it first reports a failure
 * and what the text says. Watch drives the clock and stops at the first report; a function of the
 * time makes each screen, starting from Title. A StuckWatch remembers earlier looks, so each run
 * gets a fresh one.
 */
#include "Playtest/StuckWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Playtest {
namespace {

using testing::HasSubstr;

/// Looks every half second from `from` to `to`, giving the screen that `at` makes of the time; returns the first
/// failure and when it came.
std::optional<std::pair<float, std::string>> Watch(StuckWatch& watch, float from, float to,
                                                   const std::function<Screen(float)>& at) {
    // Steps of 0.5 are exact in a float, so no rounding error builds up and the tests can compare
    // the returned time with EXPECT_EQ.
    for (float time = from; time <= to; time += 0.5f)
        if (auto stuck = watch.Look(at(time), time))
            return std::pair(time, *stuck);
    return std::nullopt;
}

Screen Title(std::string selected = "Menu/New") {
    return {.scene = "title", .selected = std::move(selected), .texts = {"New Game", "Options"}};
}

TEST(StuckWatchTest, AScreenThatNothingChangesIsStuckOnceTheStillTimeIsOver) {
    StuckWatch watch;
    const auto stuck = Watch(watch, 0, 60, [](float) { return Title(); });
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck->first, StuckWatch::StillSeconds);
    EXPECT_THAT(stuck->second, HasSubstr("input has changed nothing"));
}

TEST(StuckWatchTest, AnyChangedFieldCountsAsLeavingTheState) {
    // Each function changes one field at 15 seconds and then holds it. If the watch overlooked
    // that field, the failure would come 15 seconds too early.
    const std::function<Screen(float)> changes[] = {
        [](float time) { return Title(time < 15 ? "Menu/New" : "Menu/Options"); },
        [](float time) {
            Screen screen = Title();
            screen.player = Vec2(time < 15 ? 0.0f : 1.0f, 0);
            return screen;
        },
        [](float time) {
            Screen screen = Title();
            if (time >= 15)
                screen.scene = "village";
            return screen;
        },
        [](float time) {
            Screen screen = Title();
            if (time >= 15)
                screen.texts.push_back("Saved");
            return screen;
        },
    };
    for (const auto& change : changes) {
        StuckWatch watch;
        const auto stuck = Watch(watch, 0, 60, change);
        ASSERT_TRUE(stuck);
        EXPECT_EQ(stuck->first, 15 + StuckWatch::StillSeconds) << "the still time counts from the last change";
    }
}

TEST(StuckWatchTest, PopupsThatStayOpenAreStuckThoughTheirSelectionMoves) {
    const auto inPopup = [](float time) {
        // The row flips on every look: time 0 gives 0, 0.5 gives 1, 1.0 gives 2 % 2 = 0. The still
        // time thus never runs out, which leaves the popup limit as the cause of the failure.
        Screen screen = Title(fmt::format("Options/Row{}", static_cast<int>(time * 2) % 2));
        screen.popups = {"Canvas/OptionsPopup"};
        return screen;
    };
    StuckWatch watch;
    const auto stuck = Watch(watch, 0, 120, inPopup);
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck->first, StuckWatch::PopupSeconds);
    EXPECT_THAT(stuck->second, HasSubstr("the same popups have been open"));

    // A moving selection with no popup open is play, however long it lasts.
    StuckWatch menu;
    EXPECT_FALSE(Watch(menu, 0, 300, [](float time) { return Title(time - std::floor(time) < 0.5f ? "A" : "B"); }));
}

} // namespace
} // namespace Velmora::Playtest
