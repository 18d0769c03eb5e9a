/*
 * Reveals a Text over time by raising its count of visible characters. Update moves a clock of its
 * own, Advance turns the time into whole units to reveal, and tags run as typing reaches their
 * positions, where they may hold it. The time at which each character appeared is stored by index,
 * and the looks are worked out from those times on each update, so effects play on after typing
 * has ended. The stored times fit one text only, so a new text has to come in through SetText or
 * ShowText.
 */
#include "Engine/Text/Typewriter.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"

#include <charconv>

namespace Velmora {

VELMORA_TYPE(Typewriter, MonoBehaviour) {
    type.Field("unit", &Typewriter::unit);
    type.Field("speed", &Typewriter::speed);
    type.Field("useRealTime", &Typewriter::useRealTime);
    type.Field("appear", &Typewriter::appear);
    type.Field("disappear", &Typewriter::disappear);
    type.Field("effectTime", &Typewriter::effectTime);
    type.Field("typeOnStart", &Typewriter::typeOnStart);
    type.Field("textShown", &Typewriter::textShown);
    type.Field("textDisappeared", &Typewriter::textDisappeared);
    type.Field("characterShown", &Typewriter::characterShown);
    type.Method("ShowText", &Typewriter::ShowText);
    type.Method("Skip", &Typewriter::Skip);
    type.Method("StartDisappearing", &Typewriter::StartDisappearing);
}

namespace {

constexpr const char* WaitTag = "wait";
constexpr const char* SpeedTag = "speed";
/// Pixels that rising characters travel.
constexpr float RiseDistance = 4;
constexpr float PopStart = 0.5f;
// Marks a character that has not appeared. It must be tested with std::isnan, as NaN equals
// nothing, itself included.
constexpr float NotYet = std::numeric_limits<float>::quiet_NaN();

float ReadNumber(const std::vector<std::string>& arguments, float fallback) {
    if (arguments.empty())
        return fallback;
    float value = 0;
    const std::string& text = arguments.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole argument must be a number: "0.5" is read, while "0.5s" gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// `shown` runs from 0, hidden, to 1, the plain look. At 0.25, Rise is offset by -(0.75) * 4 = -3
// pixels; at 0.5, Pop has a scale of 0.75.
CharacterLook LookOf(Typewriter::Effect effect, float shown) {
    switch (effect) {
    case Typewriter::Effect::None:
        return {};
    case Typewriter::Effect::Fade:
        return {shown, {}, 1};
    case Typewriter::Effect::Rise:
        return {shown, {0, -(1 - shown) * RiseDistance}, 1};
    case Typewriter::Effect::Pop:
        return {shown, {}, PopStart + (1 - PopStart) * shown};
    }
    return {};
}

} // namespace

// Finds the Text on first use and adds one when the object has none, so the other methods can be
// called before Awake has run.
Text& Typewriter::Target() {
    if (!text_)
        text_ = GetComponent<Text>();
    if (!text_)
        text_ = GetObject().AddComponent<Text>();
    return *text_;
}

void Typewriter::Awake() {
    // Hides the text between Awake and Start, so that it does not flash up whole before typing
    // begins.
    if (typeOnStart)
        Target().SetVisibleCharacters(0);
    // Looks the name up when it is asked, so actions added after Awake count for texts set after
    // them.
    Target().ownTags = [this](std::string_view name) {
        return name == WaitTag || name == SpeedTag || actions_.find(name) != actions_.end();
    };
}

void Typewriter::Start() {
    if (typeOnStart)
        StartTyping();
}

void Typewriter::AddAction(std::string name, Action action) {
    actions_[std::move(name)] = std::move(action);
}

void Typewriter::SetText(std::string text) {
    Text& target = Target();
    target.SetText(std::move(text));
    target.SetVisibleCharacters(0);
    typing_ = disappearing_ = false;
    shown_ = shownUnits_ = 0;
    appearedAt_.clear();
    RefreshLooks();
}

void Typewriter::ShowText(std::string text) {
    SetText(std::move(text));
    StartTyping();
}

void Typewriter::StartTyping() {
    shown_ = shownUnits_ = 0;
    progress_ = 0;
    nextTag_ = 0;
    speedFactor_ = 1;
    // Drops what is left of a wait from an earlier run.
    holdUntil_ = clock_;
    appearedAt_.assign(static_cast<std::size_t>(Target().CharacterCount()), NotYet);
    typing_ = true;
    disappearing_ = false;
    Target().SetVisibleCharacters(0);
}

void Typewriter::Skip() {
    if (!typing_)
        return;
    const int count = Target().CharacterCount();
    // Dates the remaining characters back by a whole effect, so they stand finished at once. This
    // has to precede Reveal, which would otherwise stamp them with the present time and play the
    // effect.
    for (int i = shown_; i < count; ++i)
        appearedAt_[static_cast<std::size_t>(i)] = clock_ - effectTime;
    Reveal(count);
    Finish();
}

void Typewriter::StartDisappearing() {
    typing_ = false;
    // With nothing to animate, the text is hidden and the event raised within this call, without
    // waiting for an Update.
    if (shown_ == 0 || disappear == Effect::None || effectTime <= 0 || !IsActiveAndEnabled()) {
        shown_ = 0;
        Target().SetVisibleCharacters(0);
        disappearing_ = false;
        InvokeGuarded(textDisappeared);
        return;
    }
    disappearing_ = true;
    disappearStart_ = clock_;
}

void Typewriter::TakeOver(const Typewriter& other) {
    Text& target = Target();
    target.SetText(other.text_ ? other.text_->GetText() : std::string());
    // The stored times are readings of the other's clock, so the clock has to come over with them.
    clock_ = other.clock_;
    progress_ = other.progress_;
    speedFactor_ = other.speedFactor_;
    holdUntil_ = other.holdUntil_;
    nextTag_ = other.nextTag_;
    typing_ = other.typing_;
    disappearing_ = other.disappearing_;
    disappearStart_ = other.disappearStart_;
    appearedAt_ = other.appearedAt_;
    appearedAt_.resize(static_cast<std::size_t>(target.CharacterCount()), clock_);
    shown_ = std::min(other.shown_, target.CharacterCount());
    // The two may type by different units, so the count is worked out anew from the characters.
    // With 5 of "abc def" shown, that is 5 units by character but 1 by word; the half-shown word
    // is completed by the next step.
    shownUnits_ = 0;
    while (shownUnits_ < UnitCount() && UnitEnd(shownUnits_) <= shown_)
        ++shownUnits_;
    target.SetVisibleCharacters(typing_ || disappearing_ || shown_ > 0 ? shown_ : 0);
    RefreshLooks();
}

void Typewriter::Update() {
    const float delta = useRealTime ? Time::UnscaledDelta() : Time::Delta();
    clock_ += delta;
    if (typing_)
        Advance(delta);
    if (disappearing_ && clock_ - disappearStart_ >= effectTime) {
        disappearing_ = false;
        shown_ = 0;
        Target().SetVisibleCharacters(0);
        InvokeGuarded(textDisappeared);
    }
    // Comes last, so that characters revealed in this update have their look before they are
    // drawn.
    RefreshLooks();
}

void Typewriter::Advance(float seconds) {
    // Time spent on hold adds no progress, so typing does not leap ahead afterwards.
    if (running_.IsRunning() || clock_ < holdUntil_)
        return;
    progress_ += seconds * std::max(0.0f, speed) * speedFactor_;
    const int units = UnitCount();
    // One update may reveal several units: 40 a second over 0.0625 seconds gives 2.5, so two are
    // shown and 0.5 is kept. `typing_` is checked each time round, since an action or a listener
    // may call Skip.
    while (typing_) {
        // Tags come before the test for the end, so one behind the last character still runs, and
        // holds typing, before textShown is raised.
        if (RunTagsAt(shown_)) {
            progress_ = 0;
            return;
        }
        if (shownUnits_ >= units) {
            Finish();
            return;
        }
        if (progress_ < 1)
            return;
        progress_ -= 1;
        Reveal(UnitEnd(shownUnits_));
        ++shownUnits_;
    }
}

bool Typewriter::RunTagsAt(int character) {
    const auto& tags = Target().Layout().rich.tags;
    // In word mode, a tag inside a word waits until the whole word is shown, because positions are
    // only compared between units.
    while (nextTag_ < tags.size() && tags[nextTag_].position <= character) {
        // Steps past the tag before running it, so it does not run again when the hold ends.
        const RichTag& tag = tags[nextTag_++];
        if (tag.name == WaitTag) {
            holdUntil_ = clock_ + ReadNumber(tag.arguments, 0);
            return true;
        }
        if (tag.name == SpeedTag) {
            speedFactor_ = std::max(0.0f, ReadNumber(tag.arguments, 1));
            continue;
        }
        const auto action = actions_.find(tag.name);
        if (action == actions_.end())
            continue;
        Guarded(this, [&] { running_ = StartRoutine(action->second(tag.arguments)); });
        if (running_.IsRunning())
            return true;
    }
    return false;
}

void Typewriter::Reveal(int count) {
    // Listeners are called before the count is raised, so ShownCharacters still gives the old
    // value to them. Times that Skip has already set are left alone.
    for (int i = shown_; i < count; ++i) {
        if (static_cast<std::size_t>(i) < appearedAt_.size() && std::isnan(appearedAt_[static_cast<std::size_t>(i)]))
            appearedAt_[static_cast<std::size_t>(i)] = clock_;
        InvokeGuarded(characterShown, i);
    }
    shown_ = std::max(shown_, count);
    Target().SetVisibleCharacters(shown_);
}

void Typewriter::Finish() {
    typing_ = false;
    InvokeGuarded(textShown);
}

float Typewriter::EffectProgress(float since) const {
    // An effect time of 0 or less counts as finished and avoids the division.
    return effectTime > 0 ? Clamp01(since / effectTime) : 1;
}

void Typewriter::RefreshLooks() {
    Text& target = Target();
    std::vector<CharacterLook>& looks = target.Looks();
    const auto count = static_cast<std::size_t>(target.CharacterCount());
    looks.assign(count, CharacterLook{});
    if (disappearing_) {
        // Plays the effect backwards for all characters alike: 0.03 seconds into an effect of
        // 0.12, each is at 0.75.
        const CharacterLook look = LookOf(disappear, 1 - EffectProgress(clock_ - disappearStart_));
        std::fill(looks.begin(), looks.end(), look);
        return;
    }
    for (std::size_t i = 0; i < count && i < appearedAt_.size(); ++i)
        if (static_cast<int>(i) < shown_)
            looks[i] = LookOf(appear, EffectProgress(clock_ - appearedAt_[i]));
}

// The cast is needed because Target may find or add the Text.
int Typewriter::UnitCount() const {
    const TextLayoutResult& layout = const_cast<Typewriter*>(this)->Target().Layout();
    return unit == Unit::Word ? layout.wordCount : layout.characterCount;
}

// Gives the index just past the unit's last character. For "ab cd" the words are 0 0 0 1 1, so
// word 0 ends at 3, its blank included, and word 1 at 5.
int Typewriter::UnitEnd(int unitIndex) const {
    const TextLayoutResult& layout = const_cast<Typewriter*>(this)->Target().Layout();
    if (unit == Unit::Character)
        return std::min(unitIndex + 1, layout.characterCount);
    const auto& words = layout.wordOfCharacter;
    const auto end = std::upper_bound(words.begin(), words.end(), unitIndex);
    return static_cast<int>(end - words.begin());
}

} // namespace Velmora
