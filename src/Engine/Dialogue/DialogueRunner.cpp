/*
 * Indexes the nodes and declarations of dialogue scripts, checks them at load time, and plays them
 * one instruction at a time. Execute runs instructions until one has to wait for views, a choice
 * or a command; waiting_ says what for, and ticket_ numbers the wait. The callback that ends a
 * wait sets waiting_ back to Nothing and calls Resume, while one that carries an old ticket is
 * ignored. Expressions reach the runner's variables and functions through Scope. Script and markup
 * errors met on the way are logged with their line, and the dialogue carries on.
 */
#include "Engine/Dialogue/DialogueRunner.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Dialogue/Expression.h"

#include <cmath>

namespace Velmora {

VELMORA_TYPE(DialogueRunner, MonoBehaviour) {
    type.Field("project", &DialogueRunner::project);
    type.Field("variableStorage", &DialogueRunner::variableStorage);
    type.Field("views", &DialogueRunner::views);
    type.Field("startNode", &DialogueRunner::startNode);
    type.Field("startAutomatically", &DialogueRunner::startAutomatically);
    type.Field("onNodeStart", &DialogueRunner::onNodeStart);
    type.Field("onNodeComplete", &DialogueRunner::onNodeComplete);
    type.Field("onDialogueStart", &DialogueRunner::onDialogueStart);
    type.Field("onDialogueComplete", &DialogueRunner::onDialogueComplete);
    type.Method("StartDialogue", &DialogueRunner::StartDialogue);
    type.Method("Stop", &DialogueRunner::Stop);
}

VELMORA_TYPE(DialogueProject, Asset) {
    type.Field("scripts", &DialogueProject::scripts);
}

// Registrations of the libraries' commands.

namespace {
// The list is a local static because libraries add to it while their own statics are initialised;
// it is built on first use, whatever the order of initialisation.
std::vector<DialogueActionsRegistration>& Registrations() {
    static std::vector<DialogueActionsRegistration> registrations;
    return registrations;
}
} // namespace

bool AddDialogueActionsRegistration(DialogueActionsRegistration registration) {
    Registrations().push_back(registration);
    return true;
}

// Lines.

std::string DialogueLine::CharacterName() const {
    const MarkupAttribute* character = text.Find("character");
    return character ? *character->properties.Find("name") : std::string();
}

std::string DialogueLine::TextWithoutCharacterName() const {
    const MarkupAttribute* character = text.Find("character");
    return character ? text.TextWithout(*character) : text.text;
}

// The project.

const Dialogue::Node* DialogueProject::FindNode(std::string_view name) const {
    const auto found = nodes_.find(std::string(name));
    return found == nodes_.end() ? nullptr : found->second;
}

// A linear search that gives the first match, or null. OnLoaded relies on it to keep one
// declaration per name.
const Dialogue::Declaration* DialogueProject::FindDeclaration(std::string_view name) const {
    const auto found = std::ranges::find(declarations_, name, &Dialogue::Declaration::name);
    return found == declarations_.end() ? nullptr : *found;
}

// Rebuilds both tables from nothing, so loading again leaves no old pointers in them. The tables
// point into the scripts' programs, which must therefore stay in place as long as the project is
// used.
void DialogueProject::OnLoaded() {
    nodes_.clear();
    declarations_.clear();
    for (const DialogueScript* script : scripts) {
        if (!script)
            continue;
        // try_emplace keeps the first entry: if two scripts hold a node of the same name, the
        // earlier script in the list wins.
        for (const Dialogue::Node& node : script->Program().nodes)
            nodes_.try_emplace(node.name, &node);
        for (const Dialogue::Declaration& declaration : script->Program().declarations)
            if (!FindDeclaration(declaration.name))
                declarations_.push_back(&declaration);
    }
}

void DialogueProject::Check(LoadContext& context) const {
    // Duplicates are looked for in the scripts themselves, since nodes_ has already dropped all
    // but the first node of a name.
    std::unordered_map<std::string, const Dialogue::Node*> seen;
    for (const DialogueScript* script : scripts) {
        if (!script)
            continue;
        for (const Dialogue::Node& node : script->Program().nodes) {
            const auto [first, added] = seen.try_emplace(node.name, &node);
            if (!added)
                context.Report(
                    fmt::format("the node \"{}\" is in both {} and {}", node.name, first->second->file, node.file));
        }
    }
    // Fetched once for the whole check, because the call builds a runner and applies every
    // registration.
    const auto commands = DialogueRunner::KnownCommands();
    for (const auto& [name, node] : nodes_)
        for (const Dialogue::Instruction& instruction : node->instructions) {
            if (instruction.kind == Dialogue::Instruction::Kind::GoToNode && !FindNode(instruction.name))
                context.Report(fmt::format("{}: line {}: there is no node \"{}\" to jump to", node->file,
                                           instruction.line, instruction.name));
            if (instruction.kind == Dialogue::Instruction::Kind::Command)
                CheckCommand(context, *node, instruction, commands);
        }
}

void DialogueProject::CheckCommand(
    LoadContext& context, const Dialogue::Node& node, const Dialogue::Instruction& instruction,
    const std::unordered_map<std::string, std::pair<std::size_t, std::size_t>>& commands) const {
    const Dialogue::Template& text = instruction.text;
    if (text.pieces.empty())
        return;
    // A name or words made by expressions are known only when the line runs.
    const std::string& literal = text.pieces.front();
    const DialogueRunner::Words words = DialogueRunner::SplitWords(literal);
    // Without a blank in the literal, an expression is joined straight onto the first word and may
    // still change the name: "give" followed by a value is skipped, "give " followed by a value is
    // looked up.
    if (words.empty() || (!text.values.empty() && literal.find_first_of(" \t") == std::string::npos))
        return;
    const auto found = commands.find(words.front());
    if (found == commands.end()) {
        context.Report(
            fmt::format("{}: line {}: there is no command \"{}\"", node.file, instruction.line, words.front()));
        return;
    }
    const std::size_t given = words.size() - 1;
    const auto [least, most] = found->second;
    // Words are counted only when the command has no expressions, since a value can bring any
    // number of words. "wait 1 2" gives 2 words where wait takes 1 to 1, so it is reported.
    if (text.values.empty() && (given < least || given > most))
        context.Report(fmt::format("{}: line {}: the command \"{}\" takes {} to {} words, not {}", node.file,
                                   instruction.line, words.front(), least, most, given));
}

// What expressions see while the runner works them out.
class DialogueRunner::Scope : public Dialogue::Environment {
public:
    explicit Scope(DialogueRunner& runner) : runner_(runner) {}

    DialogueValue Variable(const std::string& name) override {
        if (std::optional<DialogueValue> value = runner_.GetVariable(name))
            return *value;
        throw Dialogue::ScriptError("the variable {} is neither set nor declared", name);
    }

    DialogueValue Call(const std::string& function, const std::vector<DialogueValue>& arguments) override {
        const auto found = runner_.functions_.find(function);
        if (found == runner_.functions_.end())
            throw Dialogue::ScriptError("there is no function \"{}\"", function);
        // Wrong argument counts and types arrive as ArgumentError. They are turned into
        // ScriptError, which Execute catches and logs; otherwise the exception would leave Resume.
        try {
            return found->second(arguments);
        } catch (const ArgumentError& error) {
            throw Dialogue::ScriptError("{}: {}", function, error.what());
        }
    }

private:
    DialogueRunner& runner_;
};

// Set-up.

void DialogueRunner::Awake() {
    // The storage has to exist before SetInitialVariables below, which does nothing without one.
    if (!variableStorage)
        variableStorage = GetObject().AddComponent<InMemoryVariableStorage>();
    AddBuiltIns();
    for (const DialogueActionsRegistration registration : Registrations())
        registration(*this);
    // Passing false keeps the values that the storage already holds, so only missing variables get
    // their declared value.
    SetInitialVariables(false);
}

void DialogueRunner::Start() {
    if (startAutomatically && !startNode.empty())
        StartDialogue(startNode);
}

// Ends a running dialogue silently: views and listeners are not told that it completed. The raised
// ticket makes callbacks that come later do nothing.
void DialogueRunner::OnDestroy() {
    running_ = false;
    ++ticket_;
}

void DialogueRunner::AddBuiltIns() {
    // The inner lambda is the coroutine and takes the time as a parameter, which is copied into
    // its frame. A capture would live in the lambda object, which is gone before the wait ends.
    AddCommandHandler("wait", std::function<Routine(float)>([](float seconds) -> Routine {
                          return [](float wait) -> Routine { co_await Seconds(wait); }(seconds);
                      }));
    // Gives 0 for a node without a count, or with one that is not a number. LeaveNode raises the
    // count, so a node on its first run still sees visited() of itself as false.
    const auto visits = [this](const std::string& node) {
        const std::optional<DialogueValue> count = GetVariable(Dialogue::VisitsVariable(node));
        const float* number = count ? std::get_if<float>(&*count) : nullptr;
        return number ? *number : 0.0f;
    };
    AddFunction("visited", std::function<bool(std::string)>([visits](std::string node) { return visits(node) > 0; }));
    AddFunction("visit_count", std::function<float(std::string)>(visits));
    AddFunction("random", std::function<float()>([] { return static_cast<float>(Random::Source().NextDouble()); }));
    AddFunction("random_range",
                std::function<float(float, float)>([](float min, float max) { return Random::Range(min, max); }));
    // Sides below 1 count as 1: dice(6) asks for Range(1, 7), dice(0) for Range(1, 2).
    AddFunction("dice", std::function<int(int)>([](int sides) { return Random::Range(1, std::max(sides, 1) + 1); }));
    AddFunction("round", std::function<float(float)>([](float x) { return static_cast<float>(RoundToInt(x)); }));
    // For 3.14159 and 2 places the scale is 100: 314.159 rounds to 314, which gives 3.14. In the
    // default rounding mode halves go to the even neighbour, so 2.5 with 0 places gives 2.
    AddFunction("round_places", std::function<float(float, int)>([](float x, int places) {
                    const float scale = std::pow(10.0f, static_cast<float>(places));
                    return std::nearbyint(x * scale) / scale;
                }));
    AddFunction("floor", std::function<float(float)>([](float x) { return std::floor(x); }));
    AddFunction("ceil", std::function<float(float)>([](float x) { return std::ceil(x); }));
    // Cuts towards zero, unlike floor: -2.75 gives -2 here and -3 there. "decimal" returns what is
    // cut off, with its sign: -0.75.
    AddFunction("int", std::function<float(float)>([](float x) { return std::trunc(x); }));
    AddFunction("decimal", std::function<float(float)>([](float x) { return x - std::trunc(x); }));
    // The three conversions are stored directly rather than through AddFunction, because they take
    // a value of whichever type, while AddFunction fixes one type per parameter. They must
    // therefore count their arguments themselves.
    functions_["string"] = [](const std::vector<DialogueValue>& arguments) -> DialogueValue {
        if (arguments.size() != 1)
            throw ArgumentError("it takes one value");
        return DialogueText(arguments[0]);
    };
    functions_["number"] = [](const std::vector<DialogueValue>& arguments) -> DialogueValue {
        if (arguments.size() != 1)
            throw ArgumentError("it takes one value");
        if (const bool* truth = std::get_if<bool>(&arguments[0]))
            return *truth ? 1.0f : 0.0f;
        // The whole text has to be a number: "12" gives 12, while "12px" throws ArgumentError.
        if (const std::string* text = std::get_if<std::string>(&arguments[0]))
            return FromWord<float>(*text);
        return arguments[0];
    };
    functions_["bool"] = [](const std::vector<DialogueValue>& arguments) -> DialogueValue {
        if (arguments.size() != 1)
            throw ArgumentError("it takes one value");
        if (const float* number = std::get_if<float>(&arguments[0]))
            return *number != 0;
        // Only the exact words "true" and "false" are accepted; other text throws ArgumentError.
        if (const std::string* text = std::get_if<std::string>(&arguments[0]))
            return FromWord<bool>(*text);
        return arguments[0];
    };
}

// Fills the table by the same steps as Awake, so that the load check and a running dialogue agree.
// Commands that a game adds to one runner by hand are not in it.
std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> DialogueRunner::KnownCommands() {
    // A runner that never wakes: the registrations only fill in its tables.
    DialogueRunner scratch;
    scratch.AddBuiltIns();
    for (const DialogueActionsRegistration registration : Registrations())
        registration(scratch);
    return scratch.commandArity_;
}

// A second command of the same name replaces the first together with its word counts, so a library
// can override a built-in. AddCommandHandler has already refused more defaults than parameters,
// which keeps the subtraction from wrapping.
void DialogueRunner::AddCommand(std::string name, std::size_t parameters, std::size_t defaults, Command command) {
    // With 3 parameters and 2 defaults the entry is {1, 3}. It is written first because the next
    // statement moves the name away.
    commandArity_[name] = {parameters - defaults, parameters};
    commands_[std::move(name)] = std::move(command);
}

void DialogueRunner::SetInitialVariables(bool overrideExisting) {
    if (!project || !variableStorage)
        return;
    for (const Dialogue::Declaration* declaration : project->Declarations())
        if (overrideExisting || !variableStorage->Contains(declaration->name))
            variableStorage->SetValue(declaration->name, declaration->value);
}

std::optional<DialogueValue> DialogueRunner::GetVariable(const std::string& name) const {
    if (variableStorage)
        if (std::optional<DialogueValue> value = variableStorage->Find(name))
            return value;
    if (const Dialogue::Declaration* declaration = project ? project->FindDeclaration(name) : nullptr)
        return declaration->value;
    return std::nullopt;
}

// Running.

void DialogueRunner::StartDialogue(const std::string& name) {
    if (running_) {
        Log::Error("{}: cannot start the dialogue node \"{}\" while \"{}\" runs", LogName(), name, node_->name);
        return;
    }
    // The node is looked up before any state changes, so that an unknown name throws and leaves
    // the runner idle.
    const Dialogue::Node* node = project ? project->FindNode(name) : nullptr;
    if (!node)
        throw ArgumentError("there is no dialogue node \"{}\"", name);
    running_ = true;
    // Execute runs only while waiting_ is Nothing, so this holds back the first instruction until
    // FirstStep clears it.
    waiting_ = Waiting::Frame;
    ++ticket_;
    for (const Ref<DialogueView>& view : LiveViews())
        view->DialogueStarted();
    InvokeGuarded(onDialogueStart);
    EnterNode(*node);
    StartRoutine(FirstStep());
}

Routine DialogueRunner::FirstStep() {
    const int ticket = ticket_;
    co_await NextFrame();
    // If the dialogue was ended meanwhile, or another one started, the ticket has moved on and
    // this step must not touch it.
    if (ticket == ticket_ && waiting_ == Waiting::Frame) {
        waiting_ = Waiting::Nothing;
        Resume();
    }
}

// Drops the pending first step or running command along with the runner's other routines. The node
// is not left in the usual way: its visit is not counted and onNodeComplete is not raised.
void DialogueRunner::Stop() {
    if (!running_)
        return;
    StopAllRoutines();
    Complete();
}

// Works only while views are still showing a line, not during its dismissal. The callback has the
// same ticket and index as the one from RunLine, so whichever the view calls first counts and the
// other is ignored.
void DialogueRunner::RequestInterrupt() {
    if (!running_ || waiting_ != Waiting::Line)
        return;
    const int ticket = ticket_;
    for (std::size_t i = 0; i < lineViews_.size(); ++i)
        if (pending_[i] && lineViews_[i])
            lineViews_[i]->InterruptLine(line_, {this, [this, ticket, i] { OnLineFinished(ticket, i); }});
}

// Keeps Execute from nesting. When a view calls back from inside RunLine, the outer loop is still
// active; this call returns at once, and that loop sees waiting_ at Nothing and goes on.
void DialogueRunner::Resume() {
    if (executing_)
        return;
    executing_ = true;
    try {
        Execute();
    } catch (...) {
        // Without this reset, an exception that passes through would leave the flag set and every
        // later Resume would return at once.
        executing_ = false;
        throw;
    }
    executing_ = false;
}

void DialogueRunner::Execute() {
    // Callbacks that come inside a step only mark the wait as over; this loop then carries on.
    while (running_ && waiting_ == Waiting::Nothing) {
        const Dialogue::Node& node = *node_;
        // Running off the end of a node ends the dialogue. A listener in LeaveNode may already
        // have stopped it, in which case Complete does nothing.
        if (at_ >= static_cast<int>(node.instructions.size())) {
            LeaveNode();
            Complete();
            return;
        }
        // at_ moves on before the instruction runs, so a jump can simply overwrite it, and an
        // instruction that fails is not run a second time.
        const Dialogue::Instruction& instruction = node.instructions[static_cast<std::size_t>(at_++)];
        try {
            RunInstruction(instruction);
        } catch (const Dialogue::ScriptError& error) {
            ReportError(instruction.line, error.what());
        } catch (const MarkupError& error) {
            ReportError(instruction.line, error.what());
        }
    }
}

void DialogueRunner::RunInstruction(const Dialogue::Instruction& instruction) {
    using Kind = Dialogue::Instruction::Kind;
    Scope scope(*this);
    switch (instruction.kind) {
    case Kind::Line:
        return RunLine(instruction);
    case Kind::Command:
        return RunCommand(instruction);
    case Kind::Choices:
        return RunChoices(instruction);
    case Kind::Set: {
        DialogueValue value = instruction.expression->Evaluate(scope);
        // A declared variable keeps its type: if it was declared as a number, setting it to text
        // throws before anything is stored. An undeclared variable takes a value of any type.
        const Dialogue::Declaration* declared = project->FindDeclaration(instruction.name);
        if (declared && declared->value.index() != value.index())
            throw Dialogue::ScriptError("{} holds a {}, not a {}", instruction.name, DialogueTypeName(declared->value),
                                        DialogueTypeName(value));
        variableStorage->SetValue(instruction.name, std::move(value));
        return;
    }
    // The error is caught here and counts as false. If it reached Execute, the loop would go on
    // with the next instruction, as though the condition had held.
    case Kind::JumpIfFalse: {
        bool holds = false;
        try {
            holds = Dialogue::AsBool(instruction.expression->Evaluate(scope));
        } catch (const Dialogue::ScriptError& error) {
            ReportError(instruction.line, error.what());
        }
        if (!holds)
            at_ = instruction.target;
        return;
    }
    case Kind::Jump:
        at_ = instruction.target;
        return;
    case Kind::GoToNode:
        return GoToNode(instruction.name, instruction.line);
    case Kind::Stop:
        LeaveNode();
        return Complete();
    }
}

DialogueLine DialogueRunner::MakeLine(const Dialogue::Template& text, int lineNumber) {
    Scope scope(*this);
    DialogueLine line;
    line.node = node_->name;
    line.file = node_->file;
    line.lineNumber = lineNumber;
    line.rawText = Dialogue::Render(text, scope);
    // Broken markup costs only the formatting: the line is still shown, as its raw text. A failing
    // expression in Render is not caught here and goes to the caller.
    try {
        line.text = ParseMarkup(line.rawText);
    } catch (const MarkupError& error) {
        ReportError(lineNumber, error.what());
        line.text.text = line.rawText;
    }
    return line;
}

// Returns a copy without the empty references, so callbacks can change `views` while a caller
// walks the result.
std::vector<Ref<DialogueView>> DialogueRunner::LiveViews() const {
    std::vector<Ref<DialogueView>> live;
    for (const Ref<DialogueView>& view : views)
        if (view)
            live.push_back(view);
    return live;
}

void DialogueRunner::RunLine(const Dialogue::Instruction& instruction) {
    line_ = MakeLine(instruction.text, instruction.line);
    lineViews_ = LiveViews();
    // With no views waiting_ stays Nothing, and Execute passes straight to the next instruction.
    if (lineViews_.empty())
        return;
    // The whole wait is set up before the first view is called, since a view may finish inside
    // that call.
    pending_.assign(lineViews_.size(), true);
    waiting_ = Waiting::Line;
    const int ticket = ++ticket_;
    for (std::size_t i = 0; i < lineViews_.size(); ++i) {
        // A changed ticket means that a callback has moved the line to its next stage or ended the
        // dialogue, so the remaining views must not get this line.
        if (!lineViews_[i] || ticket != ticket_)
            continue;
        // A view that cannot show the line is done with it, so that the dialogue goes on.
        try {
            lineViews_[i]->RunLine(line_, {this, [this, ticket, i] { OnLineFinished(ticket, i); }});
        } catch (const std::exception& error) {
            ReportError(instruction.line, error.what());
            OnLineFinished(ticket, i);
        }
    }
}

bool DialogueRunner::AllViewsDone(int ticket, std::size_t view, Waiting stage) {
    // The ticket is tested before the index is used, because a late callback may carry an index
    // from a longer list of views. The last test ignores a view that reports twice.
    if (ticket != ticket_ || waiting_ != stage || !pending_[view])
        return false;
    // With two views pending_ goes from {true, true} to {false, true}, which returns false, and
    // then to {false, false}, which returns true.
    pending_[view] = false;
    return std::ranges::find(pending_, true) == pending_.end();
}

void DialogueRunner::OnLineFinished(int ticket, std::size_t view) {
    if (!AllViewsDone(ticket, view, Waiting::Line))
        return;
    // The same list now tracks dismissals. The new ticket shuts out late calls of the callbacks
    // that were handed out for showing the line.
    waiting_ = Waiting::Dismissal;
    pending_.assign(lineViews_.size(), true);
    const int next = ++ticket_;
    for (std::size_t i = 0; i < lineViews_.size(); ++i) {
        // A dismissal can run the dialogue on to the next line, which replaces lineViews_. If that
        // list grew from 1 view to 2, the loop would go on into it without this test.
        if (next != ticket_)
            return;
        // A view that has gone since the line was shown counts as dismissed, or the line would
        // wait for it without end.
        if (lineViews_[i])
            Guarded(this, [&] { lineViews_[i]->DismissLine({this, [this, next, i] { OnLineDismissed(next, i); }}); });
        else
            OnLineDismissed(next, i);
    }
}

void DialogueRunner::OnLineDismissed(int ticket, std::size_t view) {
    if (!AllViewsDone(ticket, view, Waiting::Dismissal))
        return;
    waiting_ = Waiting::Nothing;
    Resume();
}

void DialogueRunner::RunChoices(const Dialogue::Instruction& instruction) {
    Scope scope(*this);
    options_.clear();
    for (const Dialogue::Choice& choice : instruction.choices) {
        DialogueOption option;
        // The index is the position in options_ and also in the instruction's choices. Unavailable
        // options stay in the list so that OnChoice can use one index for both.
        option.index = static_cast<int>(options_.size());
        option.line = MakeLine(choice.text, choice.line);
        if (choice.condition) {
            try {
                option.isAvailable = Dialogue::AsBool(choice.condition->Evaluate(scope));
            } catch (const Dialogue::ScriptError& error) {
                ReportError(choice.line, error.what());
                // A condition that cannot be worked out makes the choice unavailable; the others
                // are still offered.
                option.isAvailable = false;
            }
        }
        options_.push_back(std::move(option));
    }
    // A list with nothing to take is passed over.
    if (std::ranges::none_of(options_, &DialogueOption::isAvailable)) {
        at_ = instruction.target;
        return;
    }
    choices_ = &instruction;
    waiting_ = Waiting::Choice;
    const int ticket = ++ticket_;
    // A view may choose inside its own call. OnChoice then raises the ticket, and the views after
    // it are not offered the list.
    for (const Ref<DialogueView>& view : LiveViews())
        if (ticket == ticket_)
            Guarded(this, [&] {
                view->RunOptions(options_, {this, [this, ticket](int index) { OnChoice(ticket, index); }});
            });
}

void DialogueRunner::OnChoice(int ticket, int index) {
    if (ticket != ticket_ || waiting_ != Waiting::Choice)
        return;
    // A bad index is logged and the wait stays open under the same ticket, so a view can still
    // make a valid choice.
    if (index < 0 || index >= static_cast<int>(options_.size()) ||
        !options_[static_cast<std::size_t>(index)].isAvailable) {
        ReportError(choices_->line, fmt::format("the choice {} cannot be taken", index));
        return;
    }
    at_ = choices_->choices[static_cast<std::size_t>(index)].target;
    waiting_ = Waiting::Nothing;
    // The first valid choice wins; the raised ticket turns away choices from other views.
    ++ticket_;
    Resume();
}

void DialogueRunner::RunCommand(const Dialogue::Instruction& instruction) {
    Scope scope(*this);
    // The text is split after its values are filled in, so an unquoted value such as "red door"
    // becomes two words.
    const Words words = SplitWords(Dialogue::Render(instruction.text, scope));
    if (words.empty())
        throw Dialogue::ScriptError("the command has no name");
    const auto found = commands_.find(words[0]);
    if (found == commands_.end())
        throw Dialogue::ScriptError("there is no command \"{}\"", words[0]);
    const Words arguments(words.begin() + 1, words.end());
    // at() finds an entry because AddCommand fills both tables together.
    const auto [least, most] = commandArity_.at(words[0]);
    if (arguments.size() < least || arguments.size() > most)
        throw Dialogue::ScriptError("the command \"{}\" takes {} to {} words, not {}", words[0], least, most,
                                    arguments.size());
    Routine routine;
    try {
        routine = found->second(arguments);
    } catch (const std::exception& error) {
        throw Dialogue::ScriptError("{}: {}", words[0], error.what());
    }
    // An empty routine means that the command is already done; waiting_ stays Nothing and the next
    // instruction follows in the same frame.
    if (!routine)
        return;
    // Both the wait and its ticket are set before the routine starts, since AwaitCommand compares
    // against them when the command ends.
    waiting_ = Waiting::Command;
    StartRoutine(AwaitCommand(std::move(routine), ++ticket_, instruction.line, words[0]));
}

// The parameters are taken by value because the coroutine outlives the call in RunCommand, whose
// words are gone by the time an error needs the name.
Routine DialogueRunner::AwaitCommand(Routine command, int ticket, int line, std::string name) {
    // A command that fails after its first step is reported like one that fails at once, and the script goes on.
    try {
        co_await std::move(command);
    } catch (const std::exception& error) {
        if (ticket == ticket_)
            ReportError(line, fmt::format("{}: {}", name, error.what()));
    }
    // If the dialogue was ended while the command ran, the ticket differs and nothing is resumed.
    if (ticket == ticket_ && waiting_ == Waiting::Command) {
        waiting_ = Waiting::Nothing;
        Resume();
    }
}

// Splits at spaces, with quotes to hold a word together: say "red door" 3 gives say, red door and
// 3. A pair of quotes with nothing between them gives an empty word, and a quote inside an
// unquoted word is an ordinary character.
DialogueRunner::Words DialogueRunner::SplitWords(std::string_view command) {
    Words words;
    std::size_t at = 0;
    while (at < command.size()) {
        while (at < command.size() && command[at] == ' ')
            ++at;
        if (at >= command.size())
            break;
        std::string word;
        if (command[at] == '"') {
            // Within quotes a backslash takes the next character as it is, so \" puts a quote into
            // the word instead of closing it.
            for (++at; at < command.size() && command[at] != '"'; ++at)
                word.push_back(command[at] == '\\' && at + 1 < command.size() ? command[++at] : command[at]);
            if (at >= command.size())
                throw Dialogue::ScriptError("a quoted word is never closed");
            ++at;
        } else {
            while (at < command.size() && command[at] != ' ')
                word.push_back(command[at++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Nodes.

void DialogueRunner::EnterNode(const Dialogue::Node& node) {
    // The node is set before the event, so that listeners already see it as the current one.
    node_ = &node;
    at_ = 0;
    InvokeGuarded(onNodeStart, node.name);
}

void DialogueRunner::LeaveNode() {
    const std::string name = node_->name;
    const std::string visits = Dialogue::VisitsVariable(name);
    float count = 0;
    variableStorage->TryGetValue(visits, count);
    // The count is stored before the event, so a listener of onNodeComplete sees this visit
    // included.
    variableStorage->SetValue(visits, count + 1);
    InvokeGuarded(onNodeComplete, name);
}

// The target is looked up before the current node is left. If it is missing, the error is logged
// while node_ can still name the file, and the dialogue then ends.
void DialogueRunner::GoToNode(const std::string& name, int line) {
    const Dialogue::Node* next = project->FindNode(name);
    if (!next) {
        ReportError(line, fmt::format("there is no node \"{}\"", name));
        LeaveNode();
        return Complete();
    }
    LeaveNode();
    // A listener of onNodeComplete may have stopped the dialogue; entering the next node would
    // then set node_ on a runner that is no longer running.
    if (running_)
        EnterNode(*next);
}

// A second call does nothing, so views and listeners hear of the end once per dialogue.
void DialogueRunner::Complete() {
    if (!running_)
        return;
    // All state is cleared before anyone is told, so that what a view or listener starts in reply
    // is not overwritten here.
    running_ = false;
    waiting_ = Waiting::Nothing;
    ++ticket_;
    node_ = nullptr;
    for (const Ref<DialogueView>& view : LiveViews())
        Guarded(this, [&] { view->DialogueComplete(); });
    InvokeGuarded(onDialogueComplete);
}

void DialogueRunner::ReportError(int line, std::string_view message) const {
    // Once Complete has cleared node_ there is no file to name, and the runner's own name stands
    // in for file and line.
    if (node_)
        Log::Error("{}: line {}: {}", node_->file, line, message);
    else
        Log::Error("{}: {}", LogName(), message);
}

} // namespace Velmora
