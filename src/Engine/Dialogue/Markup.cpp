#include "Engine/Dialogue/Markup.h"

#include <algorithm>

namespace Velmora {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CodePoints(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

/// The byte offset of a code point.
std::size_t ByteOffset(std::string_view text, int codePoint) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size(); ++at)
        if (!IsContinuationByte(text[at]) && seen++ == codePoint)
            break;
    return at;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

class MarkupReader {
public:
    explicit MarkupReader(std::string_view line) : line_(line) {}

    MarkupParseResult Read() {
        while (at_ < line_.size()) {
            const char c = line_[at_];
            if (c == '\\' && at_ + 1 < line_.size() && (line_[at_ + 1] == '[' || line_[at_ + 1] == ']')) {
                Emit(line_[at_ + 1]);
                at_ += 2;
            } else if (c == '[') {
                ReadTag();
            } else if (c == ']') {
                throw MarkupError("a \"]\" closes no tag at character {}", at_ + 1);
            } else {
                Emit(c);
                ++at_;
            }
        }
        if (!open_.empty())
            throw MarkupError("the tag [{}] is never closed", result_.attributes[open_.back()].name);
        AddCharacter();
        return std::move(result_);
    }

private:
    void Emit(char byte) {
        result_.text.push_back(byte);
        if (!IsContinuationByte(byte))
            ++position_;
    }

    void ReadTag() {
        const std::size_t end = line_.find(']', at_);
        if (end == std::string_view::npos)
            throw MarkupError("the tag at character {} has no \"]\"", at_ + 1);
        std::string_view body = Trimmed(line_.substr(at_ + 1, end - at_ - 1));
        at_ = end + 1;
        if (body.starts_with('/')) {
            Close(Trimmed(body.substr(1)));
            return;
        }
        const bool selfClosing = body.ends_with('/');
        if (selfClosing)
            body = Trimmed(body.substr(0, body.size() - 1));
        MarkupAttribute attribute = ReadAttribute(body);
        attribute.position = position_;
        result_.attributes.push_back(std::move(attribute));
        if (!selfClosing)
            open_.push_back(result_.attributes.size() - 1);
    }

    static MarkupAttribute ReadAttribute(std::string_view body) {
        MarkupAttribute attribute;
        std::size_t at = 0;
        const auto word = [&](bool stopAtEquals) {
            while (at < body.size() && body[at] == ' ')
                ++at;
            if (at < body.size() && body[at] == '"') {
                const std::size_t close = body.find('"', at + 1);
                if (close == std::string_view::npos)
                    throw MarkupError("a quoted value in [{}] is never closed", body);
                const std::string_view quoted = body.substr(at + 1, close - at - 1);
                at = close + 1;
                return quoted;
            }
            const std::size_t start = at;
            while (at < body.size() && body[at] != ' ' && !(stopAtEquals && body[at] == '='))
                ++at;
            return body.substr(start, at - start);
        };
        attribute.name = std::string(word(true));
        if (attribute.name.empty())
            throw MarkupError("a tag has no name");
        if (at < body.size() && body[at] == '=') {
            ++at;
            attribute.properties[attribute.name] = std::string(word(false));
        }
        while (at < body.size()) {
            const std::string key(word(true));
            if (key.empty())
                break;
            if (at >= body.size() || body[at] != '=')
                throw MarkupError("the property \"{}\" of [{}] has no value", key, attribute.name);
            ++at;
            attribute.properties[key] = std::string(word(false));
        }
        return attribute;
    }

    void Close(std::string_view name) {
        if (name.empty()) {
            while (!open_.empty())
                CloseLast();
            return;
        }
        const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                        [&](std::size_t index) { return result_.attributes[index].name == name; });
        if (found == open_.rend())
            throw MarkupError("[/{}] closes a tag that is not open", name);
        result_.attributes[*found].length = position_ - result_.attributes[*found].position;
        open_.erase(std::next(found).base());
    }

    void CloseLast() {
        MarkupAttribute& attribute = result_.attributes[open_.back()];
        attribute.length = position_ - attribute.position;
        open_.pop_back();
    }

    /// "Mira: Hello" names its speaker; the span covers the name, the colon and the blanks after it.
    void AddCharacter() {
        const std::size_t colon = result_.text.find(':');
        if (colon == std::string::npos)
            return;
        std::size_t end = colon + 1;
        while (end < result_.text.size() && result_.text[end] == ' ')
            ++end;
        MarkupAttribute character;
        character.name = "character";
        character.length = CodePoints(std::string_view(result_.text).substr(0, end));
        character.properties["name"] = std::string(Trimmed(std::string_view(result_.text).substr(0, colon)));
        result_.attributes.insert(result_.attributes.begin(), std::move(character));
    }

    std::string_view line_;
    std::size_t at_ = 0;
    int position_ = 0;
    MarkupParseResult result_;
    std::vector<std::size_t> open_;
};

} // namespace

const MarkupAttribute* MarkupParseResult::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &MarkupAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string MarkupParseResult::TextWithout(const MarkupAttribute& attribute) const {
    const std::size_t start = ByteOffset(text, attribute.position);
    const std::size_t end = ByteOffset(text, attribute.position + attribute.length);
    return text.substr(0, start) + text.substr(end);
}

MarkupParseResult ParseMarkup(std::string_view line) {
    return MarkupReader(line).Read();
}

} // namespace Velmora
