#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Velmora {

class LoadContext;
class Object;

/// An object's identity: a slot and the slot's generation. No two objects ever have the same one.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
    bool IsAbsent() const { return generation == 0; }
    bool IsAlive() const;
    /// True for a living object, and for a destroyed one until that frame's destroy hooks have all run.
    bool IsInMemory() const;
    /// The object while it is alive, else null.
    Object* Get() const;
};

/// Anything with an identity: it can be held by a Ref, and can own callbacks, routines and tweens.
/// A copy is another object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle Identity() const { return handle_; }
    bool IsAlive() const { return handle_.IsAlive(); }
    /// The class's name without namespaces.
    std::string TypeName() const;
    /// How the log names this object.
    virtual std::string LogName() const { return TypeName(); }

    /// Keeps a shared object in memory for the length of a call; empty for all others.
    virtual std::shared_ptr<const void> Pin() const { return nullptr; }
    /// Runs once everything that was loaded or copied together with this object has its fields.
    virtual void OnLoaded() {}
    /// Reports mistakes that only this type can know about. Only the content check calls it.
    virtual void Check(LoadContext&) const {}

protected:
    /// From now on Refs test false and owned callbacks are dropped, although the memory is still there.
    void MarkDead();

private:
    Handle handle_;
};

/// An object owned through shared_ptr (a state, a command). Callbacks that it owns pin it while they run.
class SharedObject : public Object, public std::enable_shared_from_this<SharedObject> {
public:
    std::shared_ptr<const void> Pin() const override { return weak_from_this().lock(); }

    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

/// A class's name without namespaces, enclosing classes or template arguments.
std::string ShortTypeName(const std::type_info& type);

namespace Detail {

struct Slot {
    Object* living;
    std::uint32_t generation;
};

// Shared by all engines of the process, so that a handle from an earlier one simply reads as gone.
extern Slot* slots;

/// The object while it is in memory, dead or alive, else null: for the engine's own bookkeeping and messages.
Object* Resident(Handle handle);

} // namespace Detail

inline bool Handle::IsInMemory() const {
    return generation != 0 && Detail::slots[index].generation == generation;
}

inline Object* Handle::Get() const {
    return IsInMemory() ? Detail::slots[index].living : nullptr;
}

inline bool Handle::IsAlive() const {
    return Get() != nullptr;
}

} // namespace Velmora

template <>
struct std::hash<Velmora::Handle> {
    std::size_t operator()(Velmora::Handle handle) const noexcept { return handle.index * 31u + handle.generation; }
};
