/*
 * Parses the expressions of dialogue scripts into trees, evaluates them against an Environment and
 * handles text with expressions in braces. Parser looks one token ahead and has a method for each
 * level of precedence, which calls the next tighter one, so the shape of the tree fixes how
 * operators group. Evaluate walks that tree and asks the Environment for variables and calls, so
 * one tree can be evaluated again with other values. ParseTemplate splits text around its
 * expressions, and Render joins it again with their results. Syntax errors and wrong types are
 * thrown as ScriptError.
 */
#include "Engine/Dialogue/Expression.h"

#include <charconv>
#include <cmath>

namespace Velmora {

const char* DialogueTypeName(const DialogueValue& value) {
    // The order must follow the alternatives of DialogueValue, since index() picks the name.
    static constexpr const char* Names[] = {"number", "string", "bool"};
    return Names[value.index()];
}

std::string DialogueText(const DialogueValue& value) {
    if (const bool* truth = std::get_if<bool>(&value))
        return *truth ? "true" : "false";
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    const float number = std::get<float>(value);
    // to_chars would write "nan" and "inf", so these values are spelled out before it is called.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Without a format, to_chars writes the shortest text that reads back as the same float: 3
    // gives "3" and 0.5 gives "0.5". For a float that fits well within 32 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

namespace Dialogue {
namespace {

constexpr int MaxDepth = 64;

// A string's text comes without quotes and with its escapes resolved; a variable's text keeps the
// '$'. The number is set for Kind::Number only.
struct Token {
    enum class Kind { End, Number, String, Variable, Name, Symbol };
    Kind kind = Kind::End;
    std::string text;
    float number = 0;
};

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

class Parser {
public:
    // The parse methods expect token_ to be filled already, so the first token is read here.
    explicit Parser(std::string_view text) : text_(text) { Advance(); }

    ExpressionPointer ParseAll() {
        ExpressionPointer expression = ParseOr();
        // The expression must use up the whole text: "1 2" parses as 1, and the leftover 2 is
        // refused here.
        if (token_.kind != Token::Kind::End)
            throw ScriptError("unexpected \"{}\" in \"{}\"", token_.text, text_);
        return expression;
    }

private:
    void Advance() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
        // A cleared token has the kind End, so returning right after this marks the end of the
        // text.
        token_ = {};
        if (at_ >= text_.size())
            return;
        const char c = text_[at_];
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && at_ + 1 < text_.size() && std::isdigit(text_[at_ + 1])))
            ReadNumber();
        else if (c == '"')
            ReadString();
        else if (c == '$' || IsNameStart(c))
            ReadName(c == '$');
        else
            ReadSymbol();
    }

    void ReadNumber() {
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
            ++at_;
        token_.kind = Token::Kind::Number;
        token_.text = std::string(text_.substr(start, at_ - start));
        // Digits and dots were taken greedily and are judged here. For "1.2.3" from_chars stops
        // after "1.2", short of the token's end, and the number is refused.
        const auto result = std::from_chars(token_.text.data(), token_.text.data() + token_.text.size(), token_.number);
        if (result.ec != std::errc() || result.ptr != token_.text.data() + token_.text.size())
            throw ScriptError("\"{}\" is no number", token_.text);
    }

    void ReadString() {
        token_.kind = Token::Kind::String;
        for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string; only 'n' changes, into a line break.
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) {
                ++at_;
                token_.text.push_back(text_[at_] == 'n' ? '\n' : text_[at_]);
            } else {
                token_.text.push_back(text_[at_]);
            }
        }
        if (at_ >= text_.size())
            throw ScriptError("a string in \"{}\" is never closed", text_);
        ++at_;
    }

    void ReadName(bool variable) {
        const std::size_t start = at_;
        // '$' is no name character, so it is stepped over first. It stays in the text, so the name
        // matches the ones that declarations and "set" store.
        at_ += variable ? 1 : 0;
        while (at_ < text_.size() && IsNamePart(text_[at_]))
            ++at_;
        token_.kind = variable ? Token::Kind::Variable : Token::Kind::Name;
        token_.text = std::string(text_.substr(start, at_ - start));
        if (variable && token_.text.size() == 1)
            throw ScriptError("a \"$\" must be followed by a variable's name");
    }

    void ReadSymbol() {
        static constexpr std::string_view Pairs[] = {"==", "!=", "<=", ">=", "&&", "||"};
        token_.kind = Token::Kind::Symbol;
        // Pairs go first, or "<=" would be read as "<" and a stray "=". A single "=" is in neither
        // list and is an error.
        for (const std::string_view pair : Pairs)
            if (text_.substr(at_).starts_with(pair)) {
                token_.text = std::string(pair);
                at_ += 2;
                return;
            }
        static constexpr std::string_view Singles = "+-*/%<>()!,";
        if (Singles.find(text_[at_]) == std::string_view::npos)
            throw ScriptError("unexpected \"{}\" in \"{}\"", text_[at_], text_);
        token_.text = std::string(1, text_[at_++]);
    }

    // Moves on only when the word matches. The kind is checked too, so a quoted "or" is not taken
    // for the operator.
    bool Take(std::string_view word) {
        if ((token_.kind != Token::Kind::Symbol && token_.kind != Token::Kind::Name) || token_.text != word)
            return false;
        Advance();
        return true;
    }

    void Expect(std::string_view word) {
        if (!Take(word))
            throw ScriptError("expected \"{}\" in \"{}\"", word, text_);
    }

    static ExpressionPointer Make(Expression::Kind kind, std::string name, std::vector<ExpressionPointer> operands) {
        auto expression = std::make_shared<Expression>();
        expression->kind = kind;
        expression->name = std::move(name);
        expression->operands = std::move(operands);
        return expression;
    }

    // Holds one level of depth for as long as it lives. ParseOr takes one for the whole expression
    // and one for each bracket or argument it is called for, so "((1))" reaches 3.
    struct Deeper {
        explicit Deeper(int& depth) : depth_(depth) {
            if (++depth_ > MaxDepth)
                throw ScriptError("the expression is nested too deeply");
        }
        ~Deeper() { --depth_; }
        int& depth_;
    };

    // The loosest level, and the entry for brackets and arguments. ParseAnd collects its operands
    // first, so "true or false and false" is true or (false and false).
    ExpressionPointer ParseOr() {
        const Deeper deeper(depth_);
        ExpressionPointer left = ParseAnd();
        while (Take("or") || Take("||"))
            left = Make(Expression::Kind::Or, "or", {left, ParseAnd()});
        return left;
    }

    ExpressionPointer ParseAnd() {
        ExpressionPointer left = ParseNot();
        while (Take("and") || Take("&&"))
            left = Make(Expression::Kind::And, "and", {left, ParseNot()});
        return left;
    }

    // Looser than comparison: "not $a == 1" means not ($a == 1).
    ExpressionPointer ParseNot() {
        if (Take("not") || Take("!")) {
            const Deeper deeper(depth_);
            return Make(Expression::Kind::Not, "not", {ParseNot()});
        }
        return ParseComparison();
    }

    ExpressionPointer ParseComparison() {
        ExpressionPointer left = ParseSum();
        // Comparisons do not chain: in "1 < 2 < 3" the second "<" is left over and ParseAll
        // refuses it. Take compares whole tokens, so the order of this list does not matter.
        for (const std::string_view op : {"==", "!=", "<=", ">=", "<", ">"})
            if (Take(op))
                return Make(Expression::Kind::Binary, std::string(op), {left, ParseSum()});
        return left;
    }

    ExpressionPointer ParseSum() {
        ExpressionPointer left = ParseProduct();
        while (true) {
            // Copied before Take replaces token_. Each round makes the tree so far the left
            // operand, so "7 - 2 - 1" is (7 - 2) - 1 = 4.
            const std::string op = token_.text;
            if (!Take("+") && !Take("-"))
                return left;
            left = Make(Expression::Kind::Binary, op, {left, ParseProduct()});
        }
    }

    ExpressionPointer ParseProduct() {
        ExpressionPointer left = ParseUnary();
        while (true) {
            const std::string op = token_.text;
            if (!Take("*") && !Take("/") && !Take("%"))
                return left;
            left = Make(Expression::Kind::Binary, op, {left, ParseUnary()});
        }
    }

    // Tighter than products, so "-5 % 3" negates the 5 first.
    ExpressionPointer ParseUnary() {
        if (Take("-")) {
            const Deeper deeper(depth_);
            return Make(Expression::Kind::Negate, "-", {ParseUnary()});
        }
        return ParsePrimary();
    }

    ExpressionPointer ParsePrimary() {
        // A copy, because Advance overwrites token_ while its text and number are still needed.
        const Token token = token_;
        switch (token.kind) {
        case Token::Kind::Number:
            Advance();
            return Constant(token.number);
        case Token::Kind::String:
            Advance();
            return Constant(token.text);
        case Token::Kind::Variable:
            Advance();
            return Make(Expression::Kind::Variable, token.text, {});
        case Token::Kind::Name:
            Advance();
            if (token.text == "true" || token.text == "false")
                return Constant(token.text == "true");
            return ParseCall(token.text);
        case Token::Kind::Symbol:
            if (Take("(")) {
                ExpressionPointer inner = ParseOr();
                Expect(")");
                return inner;
            }
            break;
        case Token::Kind::End:
            throw ScriptError("\"{}\" ends where a value was expected", text_);
        }
        throw ScriptError("unexpected \"{}\" in \"{}\"", token.text, text_);
    }

    // Neither the function's name nor the number of arguments is checked here; both reach
    // Environment::Call as written when the tree is evaluated.
    ExpressionPointer ParseCall(const std::string& function) {
        if (!Take("("))
            throw ScriptError("\"{}\" is neither a value nor a call; variables start with \"$\"", function);
        std::vector<ExpressionPointer> arguments;
        if (!Take(")")) {
            do
                arguments.push_back(ParseOr());
            while (Take(","));
            Expect(")");
        }
        return Make(Expression::Kind::Call, function, std::move(arguments));
    }

    // Leaves the kind as a new Expression has it, so that default has to be Constant.
    static ExpressionPointer Constant(DialogueValue value) {
        auto expression = std::make_shared<Expression>();
        expression->constant = std::move(value);
        return expression;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Token token_;
    int depth_ = 0;
};

bool Equal(const DialogueValue& a, const DialogueValue& b) {
    // Values of different types are unequal, without an error: 3 == "3" is false.
    return a == b;
}

DialogueValue Arithmetic(const std::string& op, const DialogueValue& a, const DialogueValue& b) {
    // One string is enough to make "+" join texts: "a" + 3 is "a3", while 1 + 2 + "a" adds first
    // and gives "3a". The other operators here need two numbers.
    if (op == "+" && (std::holds_alternative<std::string>(a) || std::holds_alternative<std::string>(b)))
        return DialogueText(a) + DialogueText(b);
    const float x = AsNumber(a);
    const float y = AsNumber(b);
    if (op == "+")
        return x + y;
    if (op == "-")
        return x - y;
    if (op == "*")
        return x * y;
    if (op == "/")
        return x / y;
    // The result takes the sign of x: -5 % 3 is -2.
    if (op == "%")
        return std::fmod(x, y);
    if (op == "<")
        return x < y;
    if (op == "<=")
        return x <= y;
    if (op == ">")
        return x > y;
    // Only ">=" is left, since Evaluate handles "==" and "!=" before it calls this.
    return x >= y;
}

} // namespace

// Converts nothing: the string "3" is refused, and so is true.
float AsNumber(const DialogueValue& value) {
    if (const float* number = std::get_if<float>(&value))
        return *number;
    throw ScriptError("a number was expected, not the {} \"{}\"", DialogueTypeName(value), DialogueText(value));
}

bool AsBool(const DialogueValue& value) {
    if (const bool* truth = std::get_if<bool>(&value))
        return *truth;
    throw ScriptError("true or false was expected, not the {} \"{}\"", DialogueTypeName(value), DialogueText(value));
}

DialogueValue Expression::Evaluate(Environment& environment) const {
    switch (kind) {
    case Kind::Constant:
        return constant;
    case Kind::Variable:
        return environment.Variable(name);
    case Kind::Call: {
        std::vector<DialogueValue> arguments;
        for (const ExpressionPointer& operand : operands)
            arguments.push_back(operand->Evaluate(environment));
        return environment.Call(name, arguments);
    }
    case Kind::Negate:
        return -AsNumber(operands[0]->Evaluate(environment));
    case Kind::Not:
        return !AsBool(operands[0]->Evaluate(environment));
    case Kind::And:
        // A false left side settles it, so the right side is neither computed nor checked: "false
        // and 3" is false, while "true and 3" throws. "or" does the same with a true left side.
        return AsBool(operands[0]->Evaluate(environment)) && AsBool(operands[1]->Evaluate(environment));
    case Kind::Or:
        return AsBool(operands[0]->Evaluate(environment)) || AsBool(operands[1]->Evaluate(environment));
    case Kind::Binary: {
        // Both sides are computed before the operator is looked at, left first, so calls in them
        // run in the order written.
        const DialogueValue left = operands[0]->Evaluate(environment);
        const DialogueValue right = operands[1]->Evaluate(environment);
        if (name == "==")
            return Equal(left, right);
        if (name == "!=")
            return !Equal(left, right);
        return Arithmetic(name, left, right);
    }
    }
    return constant;
}

ExpressionPointer ParseExpression(std::string_view text) {
    return Parser(text).ParseAll();
}

Template ParseTemplate(std::string_view text) {
    Template result;
    // Keeps one more piece than there are values, even for empty text. "Hi {$n}!" gives the pieces
    // "Hi " and "!" around $n, and an expression at either end leaves an empty piece there.
    result.pieces.emplace_back();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A backslash is an escape only before a brace; elsewhere it stays in the text.
        if (c == '\\' && at + 1 < text.size() && (text[at + 1] == '{' || text[at + 1] == '}')) {
            result.pieces.back().push_back(text[++at]);
        } else if (c == '{') {
            const std::size_t close = text.find('}', at);
            if (close == std::string_view::npos)
                throw ScriptError("a \"{{\" is never closed");
            result.values.push_back(ParseExpression(text.substr(at + 1, close - at - 1)));
            result.pieces.emplace_back();
            // The loop's own step then moves past the '}'.
            at = close;
        } else {
            result.pieces.back().push_back(c);
        }
    }
    return result;
}

// Needs a template built by ParseTemplate: front() requires a first piece, and each value a piece
// after it. The values are computed anew on each call, from left to right.
std::string Render(const Template& text, Environment& environment) {
    std::string rendered = text.pieces.front();
    for (std::size_t i = 0; i < text.values.size(); ++i)
        rendered += DialogueText(text.values[i]->Evaluate(environment)) + text.pieces[i + 1];
    return rendered;
}

} // namespace Dialogue
} // namespace Velmora
