/*
 * Turns marked-up UTF-8 into characters that each carry their own colour, size and style, plus the
 * caller's own tags with their positions. ParseRichText works in three passes: Tokenize cuts the
 * text into plain runs and known tags, MatchPairs marks paired tags without a partner as literal,
 * and a last walk applies the rest to stacks and counters. That walk pops without checking, which
 * holds only because the matching came first.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Text/Utf8.h"

#include <charconv>

namespace Velmora {
namespace {

struct Token {
    enum class Kind { Text, Open, Close, Single, Own } kind = Kind::Text;
    // For a tag this is its source spelling, brackets included, which is shown when the tag turns
    // out to be literal.
    std::u32string text;
    std::string name;
    std::string value;
    bool literal = false;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes beyond ASCII can be.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        // The last word has no blank after it; find then gives npos, which the minimum turns into
        // the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

bool IsPaired(std::string_view name) {
    return name == "color" || name == "b" || name == "i" || name == "u" || name == "size";
}

/// Reads "<...>" into a token; nullopt when it is no tag that this text knows.
std::optional<Token> ReadTag(std::string_view inside, const RichTextOptions& options) {
    // A second '<' means that the first was plain text. In "a < b <i>" the first candidate is " b
    // <i", which is refused here, so that the real tag is found on the next try.
    if (inside.empty() || inside.find('<') != std::string_view::npos)
        return std::nullopt;
    Token token;
    if (inside.front() == '/') {
        token.kind = Token::Kind::Close;
        token.name = Lower(inside.substr(1));
        return IsPaired(token.name) ? std::optional(token) : std::nullopt;
    }
    // The name ends at the first '=' or blank: "size=16" splits into "size" and "16", "shake 2
    // fast" into "shake" and "2 fast".
    const std::size_t split = std::min(inside.find_first_of("= "), inside.size());
    token.name = Lower(inside.substr(0, split));
    token.value = split < inside.size() ? std::string(inside.substr(split + 1)) : std::string();
    if (token.name == "color") {
        // Checked here because ParseRichText later dereferences the parsed colour without a test.
        if (!ParseColor(token.value))
            return std::nullopt;
        token.kind = Token::Kind::Open;
    } else if (token.name == "b" || token.name == "i" || token.name == "u" || token.name == "size") {
        token.kind = Token::Kind::Open;
    } else if ((token.name == "icon" && !token.value.empty()) || token.name == "br") {
        token.kind = Token::Kind::Single;
    } else if (options.isOwnTag && options.isOwnTag(token.name)) {
        token.kind = Token::Kind::Own;
    } else {
        return std::nullopt;
    }
    return token;
}

std::vector<Token> Tokenize(std::string_view text, const RichTextOptions& options) {
    std::vector<Token> tokens;
    // Joins neighbouring plain pieces into one token. Pieces are cut only beside ASCII brackets,
    // so no multi-byte UTF-8 sequence is split before decoding.
    const auto addText = [&](std::string_view piece) {
        if (tokens.empty() || tokens.back().kind != Token::Kind::Text)
            tokens.emplace_back();
        tokens.back().text += DecodeUtf8(piece);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = options.markup ? text.find('<', at) : std::string_view::npos;
        if (open == std::string_view::npos) {
            addText(text.substr(at));
            break;
        }
        addText(text.substr(at, open - at));
        const std::size_t close = text.find('>', open);
        std::optional<Token> tag =
            close == std::string_view::npos ? std::nullopt : ReadTag(text.substr(open + 1, close - open - 1), options);
        // Only the '<' itself becomes text, and the search goes on right behind it, so a tag
        // further inside is still seen and the loop always advances.
        if (!tag) {
            addText("<");
            at = open + 1;
            continue;
        }
        tag->text = DecodeUtf8(text.substr(open, close - open + 1));
        tokens.push_back(*std::move(tag));
        at = close + 1;
    }
    return tokens;
}

/// Marks paired tags without a partner as literal text.
void MatchPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (token.kind == Token::Kind::Close) {
            // The search runs from the innermost open tag outwards. In "<b>x<i>y</b>" the close
            // passes over i to reach b, so i becomes literal and both leave the list.
            const auto partner =
                std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) { return tokens[o].name == token.name; });
            if (partner == open.rend()) {
                token.literal = true;
                continue;
            }
            // Tags opened inside the pair and never closed there stay plain.
            for (auto inner = open.rbegin(); inner != partner; ++inner)
                tokens[*inner].literal = true;
            // The base of a reverse iterator lies one past its element, so std::prev is needed to
            // erase the partner itself along with the tags inside it.
            open.erase(std::prev(partner.base()), open.end());
        }
    }
    // What is still open at the end was never closed.
    for (const std::size_t o : open)
        tokens[o].literal = true;
}

// Returns a percentage as a negative fraction to tell it from a pixel size: "200%" gives -2, "16"
// gives 16. Empty, partly numeric, zero or negative input keeps the current size.
float ReadSize(std::string_view value, float current) {
    const bool percent = !value.empty() && value.back() == '%';
    const std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
    float parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size() || !(parsed > 0))
        return current;
    return percent ? -parsed / 100 : parsed;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named names[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    const std::string lower = Lower(text);
    for (const Named& named : names)
        if (lower == named.name)
            return named.color;
    // Hex gets the text as it was written, not the lowered copy.
    return Color::FromHex(text);
}

RichText ParseRichText(std::string_view utf8, const RichTextOptions& options) {
    std::vector<Token> tokens = Tokenize(utf8, options);
    MatchPairs(tokens);
    RichText result;
    // The bottom entries are the text's own colour and size and are never popped, so back() is
    // valid throughout.
    std::vector<Color> colors{options.color};
    std::vector<float> sizes{0};
    // Counters rather than flags, so that nested tags of one kind work: in "<b>a<b>b</b>c</b>" the
    // c is still bold.
    int bold = 0, italic = 0, underline = 0;
    const auto add = [&](char32_t codepoint, std::string icon = {}) {
        result.characters.push_back(
            {codepoint, colors.back(), sizes.back(), bold > 0, italic > 0, underline > 0, std::move(icon)});
    };
    const auto counter = [&](const std::string& name) -> int& {
        // Everything but "b" and "i" counts as underline, so colour and size must be handled
        // before this is called.
        return name == "b" ? bold : name == "i" ? italic : underline;
    };
    for (const Token& token : tokens) {
        // Literal tags must be caught before the switch, where an unmatched close would pop an
        // entry that was never pushed.
        if (token.kind == Token::Kind::Text || token.literal) {
            for (const char32_t c : token.text)
                add(c);
            continue;
        }
        switch (token.kind) {
        case Token::Kind::Open:
            if (token.name == "color")
                colors.push_back(*ParseColor(token.value));
            else if (token.name == "size")
                sizes.push_back(ReadSize(token.value, sizes.back()));
            else
                ++counter(token.name);
            break;
        case Token::Kind::Close:
            if (token.name == "color")
                colors.pop_back();
            else if (token.name == "size")
                sizes.pop_back();
            else
                --counter(token.name);
            break;
        case Token::Kind::Single:
            // Both kinds add one character, so they count in positions and lengths. An icon is a
            // blank that carries the sprite's name.
            if (token.name == "br")
                add(U'\n');
            else
                add(U' ', token.value);
            break;
        case Token::Kind::Own:
            // The position is the number of characters so far: in "ab<pause 2>c", with pause an
            // own tag, it is 2, just before the c.
            result.tags.push_back({static_cast<int>(result.characters.size()), token.name, Split(token.value)});
            break;
        case Token::Kind::Text:
            break;
        }
    }
    return result;
}

std::string RichText::PlainText(int count) const {
    std::string out;
    // A negative count takes everything. Icons use up the count although they add no text:
    // "a<icon=x>b" with a count of 2 gives "a".
    const std::size_t end = count < 0 ? characters.size() : std::min(characters.size(), std::size_t(count));
    for (std::size_t i = 0; i < end; ++i)
        if (characters[i].icon.empty())
            AppendUtf8(out, characters[i].codepoint);
    return out;
}

} // namespace Velmora
