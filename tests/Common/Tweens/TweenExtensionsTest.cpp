/*
 * Plays each text, number and light tween on a freshly made component, moves game time forward and
 * reads the component back. A tween is sampled partway where its rate matters, and again a little
 * past its nominal end, so the final checks don't hang on one frame's rounding.
 */
#include "Common/Tweens/TweenExtensions.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tween.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common::TweenExtensions;

class TweenExtensionsTest : public GameTest {
protected:
    Ref<Text> Label(const std::string& text) {
        // fmt reads doubled braces as literal ones, so only the innermost {} takes the text. It
        // lands in the JSON unescaped, so a label with a quote or backslash would break the spawn.
        return Spawn<Text>(fmt::format(R"({{"name": "Label", "components": {{"Text": {{"text": "{}"}}}}}})", text));
    }
};

TEST_F(TweenExtensionsTest, TextIsWrittenAtItsSpeedAfterTheBlank) {
    const Ref<Text> label = Label("old");
    // At 4 characters a second the 4 letters take 1 second, so after 0.5 seconds 2 of them are
    // written.
    DOText(*label, "abcd", 4, "-");
    Step();
    EXPECT_EQ(label->GetText().substr(0, 1), "-");
    Advance(0.5);
    EXPECT_EQ(label->GetText().substr(0, 2), "ab");
    Advance(0.6);
    EXPECT_EQ(label->GetText(), "abcd");
}

TEST_F(TweenExtensionsTest, NumbersCountFromWhatTheLabelShows) {
    const Ref<Text> label = Label("10");
    DONumberText(*label, 20, 1);
    Step();
    label->SetText("0"); // too late: the start was read when the sequence started
    Advance(0.5);
    EXPECT_NEAR(std::stoi(label->GetText()), 15, 1);
    Advance(0.6);
    EXPECT_EQ(label->GetText(), "20");
}

TEST_F(TweenExtensionsTest, ACountBySpeedTakesItsLengthFromTheDistance) {
    const Ref<Text> label = Label("30");
    const auto count = DONumberTextBySpeed(*label, 10, 10); // 20 units at 10 a second
    Advance(1);
    EXPECT_NEAR(std::stoi(label->GetText()), 20, 1);
    EXPECT_FALSE(count->IsComplete()); // what it returns ends with the count, not when the count begins
    Advance(1.1);
    EXPECT_EQ(label->GetText(), "10");
    EXPECT_TRUE(count->IsComplete());
}

TEST_F(TweenExtensionsTest, ALabelWithoutANumberDoesNotCount) {
    const Ref<Text> label = Label("lots");
    // Announced before the tween starts, because the error is raised while the count runs.
    ExpectError("no whole number");
    DONumberText(*label, 20, 0.5f);
    Advance(1);
    EXPECT_EQ(label->GetText(), "lots");
}

TEST_F(TweenExtensionsTest, LightsFadeToAnIntensity) {
    const Ref<Light2D> light = Make<Light2D>();
    DoIntensity(*light, 3, 1);
    Advance(1.1);
    EXPECT_FLOAT_EQ(light->intensity, 3);
}

} // namespace
} // namespace Velmora
