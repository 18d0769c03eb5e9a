#pragma once

#include <memory>
#include <string>

namespace Velmora {
class Light2D;
class Text;
class Tween;
class TweenSequence;
} // namespace Velmora

/// Text, number and light tweens. Their value tweens step with physics and read their start when they start.
namespace Velmora::Common::TweenExtensions {

/// Blanks the label, then writes the message into it at `charsPerSecond`, linearly.
std::shared_ptr<TweenSequence> DOText(Text& label, std::string message, float charsPerSecond, std::string blank = {});
/// Counts, linearly, from the whole number the label shows when the sequence starts to `finalValue`. A label that
/// shows no whole number then fails the count, which does not run.
std::shared_ptr<TweenSequence> DONumberText(Text& label, int finalValue, float time);
/// The same at `speed` units a second: its length follows from the start it reads, so it is the count itself, which
/// completes when the count has reached `finalValue`.
std::shared_ptr<Tween> DONumberTextBySpeed(Text& label, int finalValue, float speed);
std::shared_ptr<Tween> DoIntensity(Light2D& light, float intensity, float duration);

} // namespace Velmora::Common::TweenExtensions
