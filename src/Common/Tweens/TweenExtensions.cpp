/*
 * Builds tweens for a label's text, a number shown in a label and a light's intensity, and returns
 * them so that the caller can set them up further or wait for them. Each captures a Ref to its
 * target and reads and writes it through a pair of callbacks. Both number tweens share one
 * counting helper and differ in whether its last argument ends up as a time or a speed.
 */
#include "Common/Tweens/TweenExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tweens.h"

#include <charconv>

namespace Velmora::Common::TweenExtensions {

namespace {
// Accepts a label only if the number is the whole text: "12" and "-3" pass, while an empty text, "
// 12", "+5", "12 gold" or a number too large for int throws.
int ParseWholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test is needed because from_chars stops without an error at the first character
    // that does not fit.
    if (error != std::errc() || end != text.data() + text.size())
        throw InvalidCastError("\"{}\" is no whole number", text);
    return value;
}

// The count reads its start from the label when it starts; a label without a whole number fails it there, and it
// then writes nothing.
std::shared_ptr<ValueTween<int>> Count(Text& label, int finalValue, float duration) {
    Ref<Text> target(&label);
    // Shared by pointer because the two callbacks are separate closures: a plain bool would be
    // copied into each, and the writer would not see what the reader set.
    auto failed = std::make_shared<bool>(false);
    auto count = Tweens::To<int>(
        &label,
        [target, failed] {
            try {
                return ParseWholeNumber(target->GetText());
            } catch (...) {
                *failed = true;
                // Thrown on after the flag is set, so the tween engine still learns of the
                // failure.
                throw;
            }
        },
        [target, failed](const int& value) {
            if (!*failed)
                target->SetText(std::to_string(value));
        },
        finalValue, duration);
    count->SetEase(Ease::Linear).SetStep(TweenStep::Physics);
    return count;
}
} // namespace

std::shared_ptr<TweenSequence> DOText(Text& label, std::string message, float charsPerSecond, std::string blank) {
    Ref<Text> target(&label);
    // Read before the message is moved away below. "Hello" at 10 a second takes 0.5 seconds.
    // size() counts bytes, so a character stored in several counts several times. charsPerSecond
    // must not be 0.
    const float duration = static_cast<float>(message.size()) / charsPerSecond;
    auto write = Tweens::To<std::string>(
        &label, [target] { return target->GetText(); }, [target](const std::string& text) { target->SetText(text); },
        std::move(message), duration);
    write->SetEase(Ease::Linear).SetStep(TweenStep::Physics);
    auto sequence = Tweens::NewSequence(&label);
    sequence->SetStep(TweenStep::Physics);
    // Comes before the write in the sequence, so that the write reads the blank as its start and
    // not the label's old text.
    sequence->AppendCallback({&label, [target, blank = std::move(blank)] { target->SetText(blank); }});
    sequence->Append(write);
    return sequence;
}

std::shared_ptr<TweenSequence> DONumberText(Text& label, int finalValue, float time) {
    auto sequence = Tweens::NewSequence(&label);
    sequence->SetStep(TweenStep::Physics);
    sequence->Append(Count(label, finalValue, time));
    return sequence;
}

std::shared_ptr<Tween> DONumberTextBySpeed(Text& label, int finalValue, float speed) {
    auto count = Count(label, finalValue, speed);
    // Turns the value passed as a duration into units a second: from 10 to 30 at a speed of 5
    // takes 4 seconds.
    count->SetSpeedBased();
    return count;
}

std::shared_ptr<Tween> DoIntensity(Light2D& light, float intensity, float duration) {
    Ref<Light2D> target(&light);
    auto tween = Tweens::To<float>(
        &light, [target] { return target->intensity; }, [target](const float& value) { target->intensity = value; },
        intensity, duration);
    tween->SetStep(TweenStep::Physics);
    return tween;
}

} // namespace Velmora::Common::TweenExtensions
