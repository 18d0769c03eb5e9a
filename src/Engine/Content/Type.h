#pragma once

#include "Engine/Content/Codecs.h"
#include "Engine/Core/Component.h"

// Each authored or saved type lists its fields once, in its .cpp file, directly in namespace Velmora:
//
//     VELMORA_TYPE(Checkpoint, MonoBehaviour) {
//         type.Field("healOnTouch", &Checkpoint::healOnTouch);
//         type.Field("touched", &Checkpoint::touched);        // an event that content can wire
//         type.Method("Save", &Checkpoint::Save);             // callable from wired events and clips
//     }
//
// The second argument is the nearest described base; a plain struct, or a class straight under Object, leaves it out.
// That description drives loading, copying, wiring, animation, saving and the content check. Defaults are the members'
// initialisers. Codecs.h lists the kinds of field; VELMORA_DESCRIBED in the class opens its private members.

namespace Velmora {

template <class T>
class TypeBuilder {
public:
    class FieldOptions {
    public:
        explicit FieldOptions(FieldInfo& field) : field_(field) {}

        /// Content must give it.
        FieldOptions Required() {
            field_.required = true;
            return *this;
        }
        /// A string that no other asset or scene object may have as its id.
        FieldOptions UniqueId() {
            field_.uniqueId = true;
            return *this;
        }
        /// Called after a clip or a wired event has written the field; not when it is loaded or copied.
        template <class Class>
        FieldOptions OnChanged(void (Class::*method)()) {
            field_.changed = [method](void* self) { (static_cast<T*>(self)->*method)(); };
            return *this;
        }

    private:
        FieldInfo& field_;
    };

    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// The member may be one of a base that has no description of its own, such as a class template.
    template <class Class, class Member>
    FieldOptions Field(const char* name, Member Class::*member) {
        FieldInfo& field = AddField(name, ValueTypeOf<Member>);
        field.locate = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        return FieldOptions(field);
    }

    /// A computed value: saves write it, and reading ignores it.
    template <class Class, class Result>
    void Derived(const char* name, Result (Class::*getter)() const) {
        AddField(name, ValueTypeOf<std::decay_t<Result>>).derive = [getter](const void* self) {
            return WriteValue((static_cast<const T*>(self)->*getter)());
        };
    }

    template <class Class, class Result>
    void Method(const char* name, Result (Class::*method)()) {
        AddMethod<void>(name, method);
    }
    template <class Class, class Result>
    void Method(const char* name, Result (Class::*method)() const) {
        AddMethod<void>(name, method);
    }
    template <class Class, class Result, class Parameter>
    void Method(const char* name, Result (Class::*method)(Parameter)) {
        AddMethod<std::decay_t<Parameter>>(name, method);
    }
    template <class Class, class Result, class Parameter>
    void Method(const char* name, Result (Class::*method)(Parameter) const) {
        AddMethod<std::decay_t<Parameter>>(name, method);
    }

    /// Files with this ending, such as ".wav", are assets of this type, read by Asset::ReadFile.
    void FromFiles(const char* ending) { info_.fileEndings.emplace_back(ending); }

private:
    FieldInfo& AddField(const char* name, const ValueType& type) {
        FieldInfo& field = info_.fields.emplace_back();
        field.name = name;
        field.type = &type;
        return field;
    }

    template <class Parameter, class Pointer>
    void AddMethod(const char* name, Pointer method) {
        MethodInfo& info = info_.methods.emplace_back();
        info.name = name;
        if constexpr (std::is_void_v<Parameter>) {
            info.call = [method](void* self, void*) { (static_cast<T*>(self)->*method)(); };
        } else {
            info.parameter = &ValueTypeOf<Parameter>;
            info.call = [method](void* self, void* argument) {
                (static_cast<T*>(self)->*method)(*static_cast<Parameter*>(argument));
            };
        }
    }

    TypeInfo& info_;
};

template <class T>
struct Describer {
    static void Describe(TypeBuilder<T>& type);
    static const bool registered;

    template <class Base = void>
    static bool Register(const char* name) {
        TypeInfo& info = TypeInfo::Register(name, typeid(T));
        if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, Object>) {
            info.baseId = &typeid(Base);
            info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        TypeBuilder<T> builder(info);
        Describe(builder);
        return true;
    }
};

} // namespace Velmora

#define VELMORA_TYPE(T, ...)                                                                                           \
    template <>                                                                                                        \
    void Describer<T>::Describe(TypeBuilder<T>&);                                                                      \
    template <>                                                                                                        \
    [[maybe_unused]] const bool Describer<T>::registered = Register<__VA_ARGS__>(#T);                                  \
    template <>                                                                                                        \
    void Describer<T>::Describe([[maybe_unused]] TypeBuilder<T>& type)
