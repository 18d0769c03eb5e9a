#pragma once

#include "Common/Blackboards/BlackboardValue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmora::Common {

/// One board of named values. A save holds it as an object with one member per entry, without type information.
class Blackboard {
public:
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    /// Null when the board lacks the id.
    BlackboardValue* Find(std::string_view id);
    const BlackboardValue* Find(std::string_view id) const;
    /// Throws MissingKeyError.
    const BlackboardValue& At(std::string_view id) const;
    void Set(std::string_view id, BlackboardValue value);
    bool Remove(std::string_view id) { return entries_.erase(std::string(id)) > 0; }
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }

    /// Copies every entry into `other`, over entries of the same id; `other`'s other entries stay.
    void AddTo(Blackboard& other) const;

    bool operator==(const Blackboard& other) const { return entries_ == other.entries_; }

    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, BlackboardValue, Hash, std::equal_to<>>;
    const Entries& All() const { return entries_; }

private:
    Entries entries_;
};

} // namespace Velmora::Common

namespace Velmora {

template <>
struct Codec<Common::Blackboard> {
    static void Read(const Json& json, Common::Blackboard& board, LoadContext& context);
    static Json Write(const Common::Blackboard& board);
};

/// A board held by a record is the board itself, shared with whoever gave it.
template <>
struct Codec<std::shared_ptr<Common::Blackboard>> {
    static void Read(const Json& json, std::shared_ptr<Common::Blackboard>& board, LoadContext& context);
    static Json Write(const std::shared_ptr<Common::Blackboard>& board);
};

} // namespace Velmora
