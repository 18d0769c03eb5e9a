#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Dialogue/DialogueValue.h"

#include <memory>
#include <vector>

// A dialogue script (content/dialogue/NAME.dlg) is read by writers as much as by the game:
//
//     # Lines that start with '#' are notes for writers.
//     declare $gold = 0                        # a variable with its value before anything sets it
//
//     === Market.Tea                           # a node: everything up to the next "===" line
//     Mira: Fresh tea, {$name}?                # a line; "Name:" names the speaker, {...} shows a value
//     <<animate mira pour -stay>>              # a command for the game, with its words
//     set $gold = $gold - 2
//     if $gold < 0 and not visited("Market.Loan")
//         Mira: You owe me.                    # blocks are indented
//     elif $gold == 0
//         Mira: Spent it all?
//     else
//         Mira: Come again.
//     -> Ask about the river                   # the choices that follow one another make one list
//         jump Market.River
//     -> Buy a cup (if $gold >= 2)             # a choice that is shown but cannot be taken unless...
//         set $gold = $gold - 2
//     -> Leave
//     Mira: Safe travels.
//     stop
//
// Expressions have numbers, "strings", true and false, $variables, and, or, not, == != < <= > >=, + - * / %, and
// calls of functions: the game's and the built-in ones (visited, visit_count, random, random_range, dice, round,
// round_places, floor, ceil, int, decimal, string, number, bool). Lines, choices and command words may hold
// {expressions}. A node's visits are counted in the number variable "$visits.NODE" when it is left.
namespace Velmora {

namespace Dialogue {

struct Expression;
using ExpressionPointer = std::shared_ptr<const Expression>;

/// Text with {expressions} in it: the literal pieces, and between each two the expression to show there.
struct Template {
    std::vector<std::string> pieces;
    std::vector<ExpressionPointer> values;
};

struct Choice {
    Template text;
    /// Null when the choice can always be taken.
    ExpressionPointer condition;
    /// Where its block starts.
    int target = 0;
    int line = 0;
};

/// One step of a compiled node.
struct Instruction {
    enum class Kind { Line, Command, Choices, Set, JumpIfFalse, Jump, GoToNode, Stop };

    Kind kind = Kind::Stop;
    int line = 0;
    /// Line and command text.
    Template text;
    /// Set: the variable; GoToNode: the node.
    std::string name;
    /// Set: the value; JumpIfFalse: the condition.
    ExpressionPointer expression;
    /// Jump, JumpIfFalse: the instruction to go to.
    int target = 0;
    std::vector<Choice> choices;
};

struct Node {
    std::string name;
    std::string file;
    int line = 0;
    std::vector<Instruction> instructions;
};

struct Declaration {
    std::string name;
    DialogueValue value;
    std::string file;
    int line = 0;
};

/// What a compiled script holds.
struct Program {
    std::vector<Node> nodes;
    std::vector<Declaration> declarations;
};

struct CompileError {
    int line = 0;
    std::string message;
};

/// Compiles a script. Mistakes are collected, with their lines, and compiling goes on after each.
Program Compile(std::string_view text, std::string_view file, std::vector<CompileError>& errors);

/// The variable in which the visits of a node are counted.
std::string VisitsVariable(std::string_view node);

} // namespace Dialogue

/// A ".dlg" file, compiled when it loads. Its mistakes are reported with their lines; a node with a mistake is left
/// out.
class DialogueScript : public Asset {
public:
    const Dialogue::Program& Program() const { return program_; }

    void ReadFile(std::string bytes, LoadContext& context) override;

private:
    Dialogue::Program program_;
};

} // namespace Velmora
