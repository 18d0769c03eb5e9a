/*
 * Compiles the text of a dialogue script into nodes of flat instructions, with branches and choice
 * lists resolved to instruction indexes. The text is first cut into numbered, indented lines,
 * which Compiler then walks with one shared cursor, at_. Indentation and node headers decide where
 * blocks end. Statements append to node_, and jump targets are filled in once the code they skip
 * has been emitted. Mistakes arrive as ScriptError or through Fail and mark the current node as
 * failed; only nodes without one reach the program.
 */
#include "Engine/Dialogue/DialogueScript.h"

#include "Engine/Content/Type.h"
#include "Engine/Dialogue/Expression.h"

#include <unordered_set>

namespace Velmora {

VELMORA_TYPE(DialogueScript, Asset) {
    type.FromFiles(".dlg");
}

// The program is stored even when there are errors, so what did compile is kept. It holds its own
// strings, because bytes is gone when this returns.
void DialogueScript::ReadFile(std::string bytes, LoadContext& context) {
    std::vector<Dialogue::CompileError> errors;
    program_ = Dialogue::Compile(bytes, ContentPath(), errors);
    for (const Dialogue::CompileError& error : errors)
        context.At(fmt::format("line {}", error.line)).Report(error.message);
}

namespace Dialogue {

std::string VisitsVariable(std::string_view node) {
    return fmt::format("$visits.{}", node);
}

namespace {

constexpr int TabWidth = 4;
constexpr std::string_view NodeHeader = "===";
constexpr std::string_view ChoiceMark = "->";
constexpr std::string_view ChoiceCondition = "(if ";

struct SourceLine {
    int number = 0;
    int indent = 0;
    std::string_view text;
};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// The line's first word and the rest, when the first word is `keyword`.
std::optional<std::string_view> AfterKeyword(std::string_view text, std::string_view keyword) {
    // A bare keyword gives an empty view, not nullopt, so callers can tell "jump" without a name
    // from a line that is no jump at all.
    if (text == keyword)
        return std::string_view();
    // The keyword must end at a blank: "settle" is not "set", and "===Tea" is no header.
    if (text.starts_with(keyword) && text.size() > keyword.size() &&
        (text[keyword.size()] == ' ' || text[keyword.size()] == '\t'))
        return Trimmed(text.substr(keyword.size()));
    return std::nullopt;
}

bool IsNodeName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    });
}

// The name keeps its '$' and needs at least one character after it. '-' is refused, unlike in node
// names, because in an expression "$a-$b" is a subtraction.
bool IsVariableName(std::string_view name) {
    return name.size() > 1 && name[0] == '$' && std::ranges::all_of(name.substr(1), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
           });
}

/// Declarations may only use constants.
class NoVariables : public Environment {
public:
    DialogueValue Variable(const std::string& name) override {
        // Declare catches this and reports it on the declaration's line, so "declare $a = $b"
        // fails even when $b is declared above.
        throw ScriptError("a declared value cannot use the variable {}", name);
    }
    DialogueValue Call(const std::string& function, const std::vector<DialogueValue>&) override {
        throw ScriptError("a declared value cannot call {}", function);
    }
};

// Good for one Run, which moves the program out. Lines and file name are views, so the text passed
// in must outlive the object; what goes into the program is copied.
class Compiler {
public:
    Compiler(std::string_view text, std::string_view file, std::vector<CompileError>& errors)
        : file_(file), errors_(errors) {
        int number = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            AddLine(++number, text.substr(start, end - start));
            start = end + 1;
        }
    }

    Program Run() {
        while (at_ < lines_.size()) {
            const SourceLine& line = lines_[at_];
            // CompileNode moves at_ over the header and the body itself. The other two cases
            // handle a single line and must step past it here, or the loop would not end.
            if (const auto header = AfterKeyword(line.text, NodeHeader))
                CompileNode(line, *header);
            else if (const auto declaration = AfterKeyword(line.text, "declare"))
                Declare(line, *declaration), ++at_;
            else
                Fail(line, "only declarations may come before the first \"=== NODE\" line"), ++at_;
        }
        return std::move(program_);
    }

private:
    // Lines are numbered before any are dropped, so errors point at the right line of the file.
    // Blank lines and notes never reach lines_ and so cannot end a block, whatever their
    // indentation.
    void AddLine(int number, std::string_view raw) {
        int indent = 0;
        std::size_t at = 0;
        // A tab adds a flat 4 and does not round to a tab stop: two spaces and a tab make 6.
        for (; at < raw.size() && (raw[at] == ' ' || raw[at] == '\t'); ++at)
            indent += raw[at] == '\t' ? TabWidth : 1;
        const std::string_view text = Trimmed(raw.substr(at));
        if (!text.empty() && !text.starts_with('#'))
            lines_.push_back({number, indent, text});
    }

    // Records the mistake and lets compiling go on. CompileNode clears failed_ at its header, so a
    // bad declaration above costs no node.
    void Fail(const SourceLine& line, std::string message) {
        errors_.push_back({line.number, std::move(message)});
        failed_ = true;
    }

    void Declare(const SourceLine& line, std::string_view text) {
        const std::size_t equals = text.find('=');
        const std::string_view name = Trimmed(text.substr(0, equals));
        if (equals == std::string_view::npos || !IsVariableName(name))
            return Fail(line, "write a declaration as \"declare $name = value\"");
        try {
            NoVariables constants;
            const DialogueValue value = ParseExpression(text.substr(equals + 1))->Evaluate(constants);
            // The first declaration stands; a repeated name is an error even with the same value.
            for (const Declaration& earlier : program_.declarations)
                if (earlier.name == name)
                    return Fail(line, fmt::format("{} is already declared on line {}", name, earlier.line));
            program_.declarations.push_back({std::string(name), value, std::string(file_), line.number});
        } catch (const ScriptError& error) {
            Fail(line, error.what());
        }
    }

    void CompileNode(const SourceLine& header, std::string_view name) {
        ++at_;
        failed_ = false;
        node_ = Node{std::string(name), std::string(file_), header.number, {}};
        // A bad or repeated name does not end the compiling here: the body is still read, so its
        // mistakes are reported in the same run.
        if (!IsNodeName(name))
            Fail(header, fmt::format("\"{}\" is no node name: use letters, digits, '_', '.' and '-'", name));
        if (!nodeNames_.insert(std::string(name)).second)
            Fail(header, fmt::format("a second node is called \"{}\"", name));
        if (at_ < lines_.size() && !IsHeader(lines_[at_]))
            CompileBlock(lines_[at_].indent);
        // Branches at the end of the body have targets one past its last instruction, and this
        // Stop is what they land on.
        Emit({.kind = Instruction::Kind::Stop, .line = header.number});
        if (!failed_)
            program_.nodes.push_back(std::move(node_));
    }

    bool IsHeader(const SourceLine& line) const { return AfterKeyword(line.text, NodeHeader).has_value(); }
    // Deeper lines count as inside, so that CompileBlock gets to see and report them. A header
    // ends a block at any indentation.
    bool InBlock(int indent) const {
        return at_ < lines_.size() && !IsHeader(lines_[at_]) && lines_[at_].indent >= indent;
    }

    // Returns an index, not a reference, because a later push_back may move the instructions.
    int Emit(Instruction instruction) {
        node_.instructions.push_back(std::move(instruction));
        return static_cast<int>(node_.instructions.size()) - 1;
    }
    int Here() const { return static_cast<int>(node_.instructions.size()); }

    void CompileBlock(int indent) {
        while (InBlock(indent)) {
            const SourceLine& line = lines_[at_];
            // Met, for example, by a line indented by 6 after a block at 8 that lies inside one at
            // 4: it fits neither.
            if (line.indent > indent) {
                Fail(line, "this line is indented more than the ones before it");
                ++at_;
                continue;
            }
            const std::size_t before = at_;
            try {
                CompileStatement(line);
            } catch (const ScriptError& error) {
                Fail(line, error.what());
                // Statements may throw before or after they move at_. Stepping on only when it has
                // not moved avoids both an endless loop and skipping a line that was not compiled
                // yet.
                if (at_ == before)
                    ++at_;
            }
        }
    }

    /// The block under the line just read, which must be indented further.
    void CompileInner(const SourceLine& owner) {
        // Without a deeper line the block is simply empty. Otherwise its first line sets the
        // indentation that the rest of it must keep.
        if (InBlock(owner.indent + 1))
            CompileBlock(lines_[at_].indent);
    }

    void CompileStatement(const SourceLine& line) {
        const std::string_view text = line.text;
        // "if" and choices read several lines and move at_ themselves; the statements after them
        // take one line each. Keywords are tested before the fallback, so a spoken line that
        // begins with "set" or "jump" is read as that statement.
        if (const auto condition = AfterKeyword(text, "if"))
            return CompileIf(line, *condition);
        if (AfterKeyword(text, "elif") || AfterKeyword(text, "else"))
            throw ScriptError("\"{}\" follows no \"if\"", text.substr(0, 4));
        if (text.starts_with(ChoiceMark))
            return CompileChoices(line);
        ++at_;
        if (const auto assignment = AfterKeyword(text, "set"))
            return CompileSet(line, *assignment);
        if (const auto target = AfterKeyword(text, "jump")) {
            // Only the form of the name is checked here, not whether such a node exists.
            if (!IsNodeName(*target))
                throw ScriptError("\"jump\" needs the name of a node");
            Emit({.kind = Instruction::Kind::GoToNode, .line = line.number, .name = std::string(*target)});
            return;
        }
        if (text == "stop") {
            Emit({.kind = Instruction::Kind::Stop, .line = line.number});
            return;
        }
        if (AfterKeyword(text, "declare"))
            throw ScriptError("declarations belong at the top of the file, before the first node");
        if (text.starts_with("<<")) {
            if (!text.ends_with(">>") || text.size() < 4)
                throw ScriptError("a command starts with \"<<\" and ends with \">>\"");
            const std::string_view command = Trimmed(text.substr(2, text.size() - 4));
            if (command.empty())
                throw ScriptError("the command has no name");
            Emit({.kind = Instruction::Kind::Command, .line = line.number, .text = ParseTemplate(command)});
            return;
        }
        Emit({.kind = Instruction::Kind::Line, .line = line.number, .text = ParseTemplate(text)});
    }

    void CompileSet(const SourceLine& line, std::string_view assignment) {
        const std::size_t equals = assignment.find('=');
        const std::string_view name = Trimmed(assignment.substr(0, equals));
        if (equals == std::string_view::npos || !IsVariableName(name))
            throw ScriptError("write an assignment as \"set $name = value\"");
        Emit({.kind = Instruction::Kind::Set,
              .line = line.number,
              .name = std::string(name),
              .expression = ParseExpression(assignment.substr(equals + 1))});
    }

    // Each test jumps over its block when false, and each block ends with a jump out of the chain.
    // With one instruction per block, if/elif/else becomes: 0 test, false to 3; 1 block; 2 jump to
    // 7; 3 test, false to 6; 4 block; 5 jump to 7; 6 else block. An "elif" or "else" must have
    // exactly the indentation of its "if".
    void CompileIf(const SourceLine& line, std::string_view condition) {
        std::vector<int> exits;
        ExpressionPointer test = ParseExpression(condition);
        ++at_;
        while (true) {
            const int skip = Emit({.kind = Instruction::Kind::JumpIfFalse, .line = line.number, .expression = test});
            CompileInner(line);
            exits.push_back(Emit({.kind = Instruction::Kind::Jump, .line = line.number}));
            node_.instructions[skip].target = Here();
            if (!InBlock(line.indent) || lines_[at_].indent != line.indent)
                break;
            const SourceLine& next = lines_[at_];
            if (const auto other = AfterKeyword(next.text, "elif")) {
                test = ParseExpression(*other);
                ++at_;
            } else if (AfterKeyword(next.text, "else") && AfterKeyword(next.text, "else")->empty()) {
                ++at_;
                CompileInner(next);
                break;
            } else {
                break;
            }
        }
        for (const int exit : exits)
            node_.instructions[exit].target = Here();
    }

    // Neighbouring choices share one Choices instruction, followed by their blocks. Two choices
    // with one instruction each give: 0 the list, 1 first block, 2 jump to 5, 3 second block, 4
    // jump to 5. The choices' targets are 1 and 3, and the list's own target is 5, just after all
    // blocks. A choice without a block points at its jump.
    void CompileChoices(const SourceLine& first) {
        const int list = Emit({.kind = Instruction::Kind::Choices, .line = first.number});
        std::vector<int> exits;
        while (InBlock(first.indent) && lines_[at_].indent == first.indent &&
               lines_[at_].text.starts_with(ChoiceMark)) {
            const SourceLine& line = lines_[at_];
            Choice choice = ReadChoice(line);
            ++at_;
            choice.target = Here();
            node_.instructions[list].choices.push_back(std::move(choice));
            CompileInner(line);
            exits.push_back(Emit({.kind = Instruction::Kind::Jump, .line = line.number}));
        }
        node_.instructions[list].target = Here();
        for (const int exit : exits)
            node_.instructions[exit].target = Here();
    }

    static Choice ReadChoice(const SourceLine& line) {
        std::string_view text = Trimmed(line.text.substr(ChoiceMark.size()));
        Choice choice;
        choice.line = line.number;
        // The last "(if " counts, and only when the text ends with ')'. In "Buy a cup (if $gold >=
        // 2)" it is found at 10, so the condition is the 10 characters from 14 on and the text is
        // "Buy a cup".
        const std::size_t condition = text.rfind(ChoiceCondition);
        if (condition != std::string_view::npos && text.ends_with(')')) {
            const std::size_t start = condition + ChoiceCondition.size();
            choice.condition = ParseExpression(text.substr(start, text.size() - 1 - start));
            text = Trimmed(text.substr(0, condition));
        }
        if (text.empty())
            throw ScriptError("the choice has no text");
        choice.text = ParseTemplate(text);
        return choice;
    }

    std::string_view file_;
    std::vector<CompileError>& errors_;
    std::vector<SourceLine> lines_;
    std::size_t at_ = 0;
    Program program_;
    Node node_;
    bool failed_ = false;
    // Names of failed nodes stay in here, so a repeat is reported even when the first node was
    // dropped.
    std::unordered_set<std::string> nodeNames_;
};

} // namespace

Program Compile(std::string_view text, std::string_view file, std::vector<CompileError>& errors) {
    return Compiler(text, file, errors).Run();
}

} // namespace Dialogue
} // namespace Velmora
