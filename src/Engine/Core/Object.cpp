/*
 * Gives each Object a slot in one table for the whole process, and lets handles find out whether
 * their object still exists. The constructor claims a slot and the destructor releases it under a
 * new generation. Death can come earlier: MarkDead clears only the living pointer, so handles stop
 * reading as alive while the resident pointer still serves error messages.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <cxxabi.h>
#include <vector>

namespace Velmora {

namespace Detail {

// Mirrors the data pointer of the table's vector, so that the inline checks of Handle need no
// call. It must be set again whenever that vector grows.
Slot* slots = nullptr;

namespace {

// Slots are reused newest first; a slot's generation moves on when its object leaves memory, so that old handles
// never match again.
struct SlotTable {
    std::vector<Slot> slots;
    // Parallel to slots; an entry outlasts MarkDead and is cleared by the destructor.
    std::vector<Object*> residents;
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

Object* Resident(Handle handle) {
    return handle.IsInMemory() ? Table().residents[handle.index] : nullptr;
}

void ThrowMissingObject(Handle handle) {
    if (handle.IsAbsent())
        throw MissingObjectError("The reference is not set");
    if (const Object* object = Resident(handle))
        throw MissingObjectError("{} has been destroyed", object->LogName());
    throw MissingObjectError("The object has been destroyed");
}

} // namespace Detail

Object::Object() {
    auto& table = Detail::Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        // Generations start at 1, because 0 marks an absent handle.
        table.slots.push_back({nullptr, 1});
        table.residents.push_back(nullptr);
        // push_back may have moved the slots, which would leave the old pointer dangling.
        Detail::slots = table.slots.data();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].living = this;
    table.residents[index] = this;
    handle_ = {index, table.slots[index].generation};
}

Object::~Object() {
    auto& table = Detail::Table();
    Detail::Slot& slot = table.slots[handle_.index];
    slot.living = nullptr;
    // Wrapping skips 0 for the same reason.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    table.residents[handle_.index] = nullptr;
    table.free.push_back(handle_.index);
}

void Object::MarkDead() {
    Detail::slots[handle_.index].living = nullptr;
}

std::string Object::TypeName() const {
    return ShortTypeName(typeid(*this));
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    // Keep the last name at the outermost level of angle and round brackets, without its template arguments.
    std::size_t start = 0, end = full.size();
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            if (depth++ == 0)
                end = i;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // A later outermost name replaces the earlier one and its cut: "A::B<C::D>::E" yields
            // "E", while "A::B<C::D>" yields "B".
            start = i + 2;
            end = full.size();
            ++i;
        }
    }
    if (end < start)
        end = full.size();
    return std::string(full.substr(start, end - start));
}

Subscription Subscription::Next() {
    static std::uint64_t last = 0;
    return {++last};
}

} // namespace Velmora
