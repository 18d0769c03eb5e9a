#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Dialogue/DialogueScript.h"
#include "Engine/Dialogue/Markup.h"
#include "Engine/Dialogue/VariableStorage.h"

#include <functional>
#include <unordered_map>

namespace Velmora {

class DialogueProject;
class DialogueRunner;

/// How a library gives every runner its commands and functions: each runner applies every registration when it
/// wakes, after its built-ins, in the order the libraries handed them over.
///
///     VELMORA_DIALOGUE_ACTIONS(RegisterActions) { runner.AddCommandHandler("close_box", &CloseBox); }
using DialogueActionsRegistration = void (*)(DialogueRunner& runner);
/// Called once per library, when it loads; returns true so that it can initialise a constant.
bool AddDialogueActionsRegistration(DialogueActionsRegistration registration);

#define VELMORA_DIALOGUE_ACTIONS(Name)                                                                                 \
    static void Name(::Velmora::DialogueRunner& runner);                                                               \
    [[maybe_unused]] static const bool Name##Added = ::Velmora::AddDialogueActionsRegistration(&Name);                 \
    static void Name([[maybe_unused]] ::Velmora::DialogueRunner& runner)

/// One line as a view shows it.
struct DialogueLine {
    std::string node;
    std::string file;
    int lineNumber = 0;
    /// With its values filled in and its markup still in place.
    std::string rawText;
    MarkupParseResult text;

    /// What comes before the first ':', trimmed; empty without one. Whether it is a speaker is the view's call.
    std::string CharacterName() const;
    /// The plain text without "Name: ".
    std::string TextWithoutCharacterName() const;
};

struct DialogueOption {
    /// Into the whole list, unavailable choices included.
    int index = 0;
    DialogueLine line;
    bool isAvailable = true;
};

/// Shows what a runner says. A runner hands each line to all of its views, waits until every one has finished it,
/// asks each to dismiss it, and waits for that too before it goes on. A view must call each callback once; calling it
/// inside the call that handed it over is allowed.
class DialogueView {
public:
    virtual ~DialogueView() = default;

    virtual void DialogueStarted() {}
    virtual void RunLine(const DialogueLine& line, Callback<> onFinished) = 0;
    /// The player wants the rest of the line at once. The line still finishes through the callback of RunLine.
    virtual void InterruptLine(const DialogueLine& /*line*/, Callback<> /*onFinished*/) {}
    virtual void DismissLine(Callback<> onDismissed) { onDismissed(); }
    /// Every choice of the list; a view that offers none leaves the callback to another view.
    virtual void RunOptions(const std::vector<DialogueOption>& /*options*/, Callback<int> /*onSelected*/) {}
    virtual void DialogueComplete() {}
};

/// Runs the nodes of a dialogue project: lines go to its views, commands and functions to the game.
///
///     runner.AddCommandHandler("animate", &Commands::Animate, {"", ""});   // the two last words may be left out
///     runner.AddFunction("object_exists", &Commands::ObjectExists);
///
/// A command's words are converted to its parameters (std::string, float, int, bool). One that returns a Routine
/// holds the dialogue until the routine ends; commands that return nothing run one after another in the same frame.
/// A dialogue never completes inside the call that starts it: the first step comes with the next frame.
class DialogueRunner : public MonoBehaviour {
public:
    using Words = std::vector<std::string>;

    DialogueProject* project = nullptr;
    /// Added on waking when content gives none.
    Ref<VariableStorage> variableStorage;
    std::vector<Ref<DialogueView>> views;
    std::string startNode;
    bool startAutomatically = false;

    Event<std::string> onNodeStart;
    Event<std::string> onNodeComplete;
    Event<> onDialogueStart;
    /// By then the runner is no longer running, so a listener may start the next dialogue.
    Event<> onDialogueComplete;

    /// Refused, with an error line, while a dialogue runs. Throws ArgumentError for a node that does not exist.
    void StartDialogue(const std::string& node);
    /// Ends the running dialogue at once: its views and listeners hear that it completed.
    void Stop();
    bool IsDialogueRunning() const { return running_; }
    /// Empty while nothing runs.
    const std::string& CurrentNodeName() const { return node_ ? node_->name : empty_; }
    /// Asks the views to show the rest of the current line.
    void RequestInterrupt();

    /// Gives the declared variables their values; those already set stay unless `overrideExisting`.
    void SetInitialVariables(bool overrideExisting = false);
    /// A variable as the scripts see it, falling back to its declared value. Empty when neither exists.
    std::optional<DialogueValue> GetVariable(const std::string& name) const;

    template <class Result, class... Params>
    void AddCommandHandler(std::string name, Result (*function)(Params...), Words defaults = {}) {
        AddCommandHandler(std::move(name), std::function<Result(Params...)>(function), std::move(defaults));
    }
    template <class Result, class... Params>
    void AddCommandHandler(std::string name, std::function<Result(Params...)> function, Words defaults = {});

    /// Every command that a runner knows, the built-ins and every library's, with the least and most words each takes.
    static std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> KnownCommands();

    template <class Result, class... Params>
    void AddFunction(std::string name, Result (*function)(Params...)) {
        AddFunction(std::move(name), std::function<Result(Params...)>(function));
    }
    template <class Result, class... Params>
    void AddFunction(std::string name, std::function<Result(Params...)> function);

private:
    VELMORA_DESCRIBED;
    friend class DialogueProject;
    class Scope;

    using Command = std::function<Routine(const Words&)>;
    using Function = std::function<DialogueValue(const std::vector<DialogueValue>&)>;
    enum class Waiting { Nothing, Frame, Line, Dismissal, Choice, Command };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddBuiltIns();
    void AddCommand(std::string name, std::size_t parameters, std::size_t defaults, Command command);
    Routine FirstStep();
    Routine AwaitCommand(Routine command, int ticket, int line, std::string name);

    void Resume();
    void Execute();
    void RunInstruction(const Dialogue::Instruction& instruction);
    void RunLine(const Dialogue::Instruction& instruction);
    void RunChoices(const Dialogue::Instruction& instruction);
    void RunCommand(const Dialogue::Instruction& instruction);
    /// Marks one view done with the current stage of the line; true once every view is.
    bool AllViewsDone(int ticket, std::size_t view, Waiting stage);
    void OnLineFinished(int ticket, std::size_t view);
    void OnLineDismissed(int ticket, std::size_t view);
    void OnChoice(int ticket, int index);
    void EnterNode(const Dialogue::Node& node);
    void LeaveNode();
    void GoToNode(const std::string& name, int line);
    void Complete();
    void ReportError(int line, std::string_view message) const;
    DialogueLine MakeLine(const Dialogue::Template& text, int line);
    std::vector<Ref<DialogueView>> LiveViews() const;

    template <class T>
    static T FromWord(const std::string& word);
    template <class T>
    static T FromValue(const DialogueValue& value);
    template <class T>
    static DialogueValue ToValue(T value) {
        if constexpr (std::is_same_v<T, int>)
            return static_cast<float>(value);
        else
            return DialogueValue(std::move(value));
    }
    static Words SplitWords(std::string_view command);

    std::unordered_map<std::string, Command> commands_;
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> commandArity_;
    std::unordered_map<std::string, Function> functions_;
    const Dialogue::Node* node_ = nullptr;
    int at_ = 0;
    bool running_ = false;
    bool executing_ = false;
    Waiting waiting_ = Waiting::Nothing;
    int ticket_ = 0;
    DialogueLine line_;
    std::vector<Ref<DialogueView>> lineViews_;
    std::vector<bool> pending_;
    const Dialogue::Instruction* choices_ = nullptr;
    std::vector<DialogueOption> options_;
    std::string empty_;
};

/// The nodes of several scripts, with the variables they declare.
class DialogueProject : public Asset {
public:
    std::vector<DialogueScript*> scripts;

    /// Null when there is no such node.
    const Dialogue::Node* FindNode(std::string_view name) const;
    const Dialogue::Declaration* FindDeclaration(std::string_view name) const;
    const std::vector<const Dialogue::Declaration*>& Declarations() const { return declarations_; }

    void OnLoaded() override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    /// Reports a command that no runner knows, or literal words that it cannot take.
    void CheckCommand(LoadContext& context, const Dialogue::Node& node, const Dialogue::Instruction& instruction,
                      const std::unordered_map<std::string, std::pair<std::size_t, std::size_t>>& commands) const;

    std::unordered_map<std::string, const Dialogue::Node*> nodes_;
    std::vector<const Dialogue::Declaration*> declarations_;
};

// The conversions of command words and function values.

template <class T>
T DialogueRunner::FromWord(const std::string& word) {
    if constexpr (std::is_same_v<T, std::string>) {
        return word;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (word != "true" && word != "false")
            throw ArgumentError("\"{}\" is neither true nor false", word);
        return word == "true";
    } else {
        std::size_t used = 0;
        T value{};
        try {
            if constexpr (std::is_same_v<T, int>)
                value = std::stoi(word, &used);
            else
                value = std::stof(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != word.size())
            throw ArgumentError("\"{}\" is no number", word);
        return value;
    }
}

template <class T>
T DialogueRunner::FromValue(const DialogueValue& value) {
    if constexpr (std::is_same_v<T, int>) {
        if (const float* number = std::get_if<float>(&value))
            return static_cast<int>(*number);
    } else if (const T* exact = std::get_if<T>(&value)) {
        return *exact;
    }
    throw ArgumentError("a value of the wrong type: {} \"{}\"", DialogueTypeName(value), DialogueText(value));
}

template <class Result, class... Params>
void DialogueRunner::AddCommandHandler(std::string name, std::function<Result(Params...)> function, Words defaults) {
    constexpr std::size_t Count = sizeof...(Params);
    if (defaults.size() > Count)
        throw ArgumentError("the command \"{}\" has more defaults than parameters", name);
    const std::size_t defaulted = defaults.size();
    AddCommand(std::move(name), Count, defaulted,
               [function = std::move(function), defaults = std::move(defaults)](const Words& given) -> Routine {
                   Words words = given;
                   for (std::size_t i = words.size(); i < Count; ++i)
                       words.push_back(defaults[i - (Count - defaults.size())]);
                   return [&]<std::size_t... I>(std::index_sequence<I...>)->Routine {
                       if constexpr (std::is_same_v<Result, Routine>) {
                           return function(FromWord<std::decay_t<Params>>(words[I])...);
                       } else {
                           function(FromWord<std::decay_t<Params>>(words[I])...);
                           return Routine();
                       }
                   }
                   (std::index_sequence_for<Params...>());
               });
}

template <class Result, class... Params>
void DialogueRunner::AddFunction(std::string name, std::function<Result(Params...)> function) {
    functions_[std::move(name)] = [function = std::move(function)](const std::vector<DialogueValue>& arguments) {
        if (arguments.size() != sizeof...(Params))
            throw ArgumentError("it takes {} values, not {}", sizeof...(Params), arguments.size());
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return ToValue(function(FromValue<std::decay_t<Params>>(arguments[I])...));
        }
        (std::index_sequence_for<Params...>());
    };
}

} // namespace Velmora
