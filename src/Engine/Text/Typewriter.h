#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmora {

class Text;

/// Shows the Text on its object a character or a word at a time. Characters appear with an effect and, when the text
/// is dismissed, disappear with one.
///
/// Tags of its own, which are neither shown nor counted as characters:
///     <wait=0.5>          holds typing for half a second
///     <speed=2>           types twice as fast from here on; <speed=1> returns to normal
///     <name a b ...>      runs the action registered under that name, and holds typing until its routine ends
class Typewriter : public MonoBehaviour {
public:
    enum class Unit { Character, Word };
    enum class Effect { None, Fade, Rise, Pop };
    using Action = std::function<Routine(std::vector<std::string> arguments)>;

    Unit unit = Unit::Character;
    /// Characters (or words) a second.
    float speed = 40;
    bool useRealTime = false;
    Effect appear = Effect::Fade;
    Effect disappear = Effect::Fade;
    /// Seconds that one character takes to appear or disappear.
    float effectTime = 0.12f;
    /// Types the Text's own text when it starts, for texts written in content.
    bool typeOnStart = false;
    /// Raised once all the text is shown, whether typed out or skipped.
    Event<> textShown;
    /// Raised when a dismissal has hidden the text; at once when there was nothing to hide.
    Event<> textDisappeared;
    /// Raised with the index of each character as it starts to appear.
    Event<int> characterShown;

    /// Takes a text and starts typing it from the beginning.
    void ShowText(std::string text);
    /// Takes a text without showing any of it, so that it can be measured whole before typing starts.
    void SetText(std::string text);
    /// Types the text that it holds from its beginning.
    void StartTyping();
    /// Shows everything at once; actions not yet reached do not run.
    void Skip();
    /// Hides the shown text with the disappearing effect.
    void StartDisappearing();
    bool IsTyping() const { return typing_; }
    bool IsDisappearing() const { return disappearing_; }
    /// Characters shown so far.
    int ShownCharacters() const { return shown_; }

    /// Registers an action tag for this typewriter's texts; register before the text is given. The action returns a
    /// routine (from a coroutine function, never a capturing lambda), which the typewriter runs and waits for.
    void AddAction(std::string name, Action action);

    /// The clock that its effects run on, in seconds.
    float Clock() const { return clock_; }
    /// Takes over another typewriter's text, progress and clock, as when one way of typing replaces another.
    void TakeOver(const Typewriter& other);

    Text& Target();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Advance(float seconds);
    void Reveal(int count);
    bool RunTagsAt(int character);
    void RefreshLooks();
    void Finish();
    float EffectProgress(float since) const;
    int UnitEnd(int unitIndex) const;
    int UnitCount() const;

    Ref<Text> text_;
    std::map<std::string, Action, std::less<>> actions_;
    float clock_ = 0;
    float progress_ = 0;
    float speedFactor_ = 1;
    float holdUntil_ = 0;
    int shown_ = 0;
    int shownUnits_ = 0;
    std::size_t nextTag_ = 0;
    RoutineHandle running_;
    std::vector<float> appearedAt_;
    float disappearStart_ = 0;
    bool typing_ = false;
    bool disappearing_ = false;
};
VELMORA_ENUM(Typewriter::Unit, Character, Word);
VELMORA_ENUM(Typewriter::Effect, None, Fade, Rise, Pop);

} // namespace Velmora
