/*
 * Keeps named values in a hash map and converts a whole board to and from a JSON object. Find is
 * the base of At and Set, and AddTo and the reading codec write through Set, so an id never
 * appears twice.
 */
#include "Common/Blackboards/Blackboard.h"

#include <algorithm>

namespace Velmora::Common {

// The pointer reaches into the map: it survives inserts of other ids, even a rehash, but not the
// removal of its own entry.
BlackboardValue* Blackboard::Find(std::string_view id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

const BlackboardValue* Blackboard::Find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

const BlackboardValue& Blackboard::At(std::string_view id) const {
    if (const BlackboardValue* value = Find(id))
        return *value;
    throw MissingKeyError("The blackboard has no entry \"{}\"", id);
}

void Blackboard::Set(std::string_view id, BlackboardValue value) {
    if (BlackboardValue* existing = Find(id))
        *existing = std::move(value);
    else
        entries_.emplace(std::string(id), std::move(value));
}

// {a: 1, b: 2} added to {b: 5, c: 3} gives {a: 1, b: 2, c: 3}. A copied record entry still shares
// its struct with the source board.
void Blackboard::AddTo(Blackboard& other) const {
    for (const auto& [id, value] : entries_)
        other.Set(id, value);
}

} // namespace Velmora::Common

namespace Velmora {

void Codec<Common::Blackboard>::Read(const Json& json, Common::Blackboard& board, LoadContext&) {
    board.Clear();
    if (json.IsNull())
        return;
    for (const auto& [id, value] : json.AsObject())
        board.Set(id, Common::BlackboardValue::FromSaved(value));
}

Json Codec<Common::Blackboard>::Write(const Common::Blackboard& board) {
    // Sorted by id, so that the same board always gives the same file.
    std::vector<const Common::Blackboard::Entries::value_type*> entries;
    for (const auto& entry : board.All())
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    Json json = Json::EmptyObject();
    // ToSaved throws for a scene object or a piece of content, so one such entry stops the whole
    // board from being written.
    for (const auto* entry : entries)
        json.Set(entry->first, entry->second.ToSaved());
    return json;
}

void Codec<std::shared_ptr<Common::Blackboard>>::Read(const Json& json, std::shared_ptr<Common::Blackboard>& board,
                                                      LoadContext& context) {
    // A new board is made rather than the old one refilled, so other holders of the old board keep
    // it unchanged.
    board = std::make_shared<Common::Blackboard>();
    Codec<Common::Blackboard>::Read(json, *board, context);
}

Json Codec<std::shared_ptr<Common::Blackboard>>::Write(const std::shared_ptr<Common::Blackboard>& board) {
    // A null pointer is written as an empty object and therefore reads back as an empty board, not
    // as null.
    return board ? Codec<Common::Blackboard>::Write(*board) : Json::EmptyObject();
}

} // namespace Velmora
