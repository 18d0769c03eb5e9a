#pragma once

#include "Engine/Content/Contexts.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Layer.h"
#include "Engine/Core/OrderedMap.h"

// How each kind of field is written in content:
//
//     bool, numbers, string      as in JSON; a float may also be "Infinity" or "-Infinity"
//     enumeration                its name (VELMORA_ENUM)
//     Vec2, Vec3, Vec4, Rect     [x, y], [x, y] or [x, y, z], [x, y, z, w], [x, y, width, height]
//     Color                      "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//     vector, array, optional    a list, a list, the value or null
//     pair                       [first, second]; saved as Item1 and Item2
//     OrderedMap                 an object; keys that are not strings are read from the member's name
//     described struct           an object of its fields
//     unique_ptr, shared_ptr     { "type": "Name", ...fields }; the types derive from Object
//     T*                         the path of an asset or a template, or an asset written in place
//     Ref<T>                     a path in the scene: "../Gate", ".", "/Player", "Feet:BoxCollider2D#left"
//     Event<...>                 [{ "target": "../Gate", "call": "Gate.Open", "with": true }, ...]
//                                "call" is a described method or field ("SceneObject.active"); "target" defaults to
//                                this object and may be an asset's path; without "with" the event's argument is passed

namespace Velmora {

class Component;

template <class T>
void ReadValue(const Json& json, T& value, LoadContext& context);
template <class T>
void CopyValue(const T& from, T& to, CopyContext* context);
template <class T>
Json WriteValue(const T& value);

/// How a T is read from JSON; this general form serves described structs. Specialise it for another kind of value.
/// `Read` may throw to report a mistake. Without `Copy` values are assigned; without `Write` they cannot be saved.
template <class T>
struct Codec {
    static_assert(std::is_class_v<T>, "This kind of value has no Codec");

    static void Read(const Json& json, T& value, LoadContext& context) {
        if constexpr (std::is_base_of_v<Object, T>)
            context.ReadObject(json, value, {});
        else
            TypeInfo::Of(typeid(T)).ReadFields(json, &value, context);
    }
    static void Copy(const T& from, T& to, CopyContext* context) {
        if constexpr (std::is_base_of_v<Object, T>)
            if (context)
                context->Map(from, to);
        TypeInfo::Of(typeid(T)).CopyFields(&from, &to, context);
    }
    static Json Write(const T& value) { return TypeInfo::Of(typeid(T)).WriteFields(&value); }
};

#define VELMORA_DECLARE_CODEC(T)                                                                                       \
    template <>                                                                                                        \
    struct Codec<T> {                                                                                                  \
        static void Read(const Json& json, T& value, LoadContext& context);                                            \
        static Json Write(const T& value);                                                                             \
    }

VELMORA_DECLARE_CODEC(bool);
VELMORA_DECLARE_CODEC(float);
VELMORA_DECLARE_CODEC(double);
VELMORA_DECLARE_CODEC(std::string);
VELMORA_DECLARE_CODEC(Json);
VELMORA_DECLARE_CODEC(Vec2);
VELMORA_DECLARE_CODEC(Vec3);
VELMORA_DECLARE_CODEC(Vec4);
VELMORA_DECLARE_CODEC(Vec2Int);
VELMORA_DECLARE_CODEC(Color);
VELMORA_DECLARE_CODEC(Rect);
VELMORA_DECLARE_CODEC(AnimationCurve);
VELMORA_DECLARE_CODEC(Gradient);
VELMORA_DECLARE_CODEC(Layer);
VELMORA_DECLARE_CODEC(LayerMask);

namespace Detail {
std::int64_t ReadEnum(const Json& json, const EnumInfo& info, std::int64_t fallback, LoadContext& context);
/// `{ "type": "Name", ...fields }`.
Json WriteObject(const Object& object);
/// Throws unless `json` is a list of exactly `count` values.
const Json::Array& ReadTuple(const Json& json, std::size_t count);
/// A member's name as the value that it spells: a number or else a string.
Json KeyAsValue(const std::string& key);
[[noreturn]] void ThrowNotSaveable(const std::type_info& type);
} // namespace Detail

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Json& json, T& value, LoadContext&) {
        if (!std::in_range<T>(json.AsInteger()))
            throw InvalidCastError("{} is out of range", json.AsInteger());
        value = static_cast<T>(json.AsInteger());
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value, LoadContext& context) {
        value = static_cast<T>(Detail::ReadEnum(json, DescribeEnum(value), static_cast<std::int64_t>(value), context));
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

namespace Detail {
template <class List>
struct ListCodec {
    static void Read(const Json& json, List& list, LoadContext& context) {
        if constexpr (requires { list.clear(); }) {
            list.clear();
            list.resize(context.IsRecord() && json.IsNull() ? 0 : json.AsArray().size());
        } else {
            ReadTuple(json, list.size());
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            LoadContext element = context.At(std::to_string(i));
            if constexpr (std::is_same_v<List, std::vector<bool>>)
                list[i] = json.AsArray()[i].AsBool();
            else
                ReadValue(json.AsArray()[i], list[i], element);
        }
    }
    static void Copy(const List& from, List& to, CopyContext* context) {
        if constexpr (std::is_arithmetic_v<typename List::value_type>) {
            to = from;
        } else {
            if constexpr (requires { to.clear(); })
                to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i)
                CopyValue(from[i], to[i], context);
        }
    }
    static Json Write(const List& list) {
        Json::Array items;
        for (const auto& item : list)
            items.push_back(WriteValue(item));
        return items;
    }
};

template <class Pointer, class T = typename Pointer::element_type>
struct OwningCodec {
    static void Read(const Json& json, Pointer& pointer, LoadContext& context) {
        auto object = json.IsNull() ? nullptr : context.Create(json, typeid(T), Content::Detail::Cast<T>);
        if (object)
            context.ReadObject(json, *object);
        Adopt(std::move(object), pointer);
    }
    static void Copy(const Pointer& from, Pointer& to, CopyContext* context) {
        Adopt(from ? CloneObject(dynamic_cast<const Object&>(*from), context) : nullptr, to);
    }
    static Json Write(const Pointer& pointer) {
        return pointer ? WriteObject(dynamic_cast<const Object&>(*pointer)) : Json();
    }

private:
    static void Adopt(std::unique_ptr<Object> object, Pointer& pointer) {
        if constexpr (std::is_same_v<Pointer, std::unique_ptr<T>>) {
            pointer.reset(dynamic_cast<T*>(object.release()));
        } else if (auto* shared = dynamic_cast<SharedObject*>(object.get())) {
            object.release();
            pointer = std::dynamic_pointer_cast<T>(std::shared_ptr<SharedObject>(shared));
        } else {
            pointer = std::dynamic_pointer_cast<T>(std::shared_ptr<Object>(std::move(object)));
        }
    }
};
} // namespace Detail

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {};
template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> : Detail::ListCodec<std::array<T, Count>> {};
template <class T>
struct Codec<std::unique_ptr<T>> : Detail::OwningCodec<std::unique_ptr<T>> {};
template <class T>
struct Codec<std::shared_ptr<T>> : Detail::OwningCodec<std::shared_ptr<T>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, LoadContext& context) {
        value.reset();
        if (!json.IsNull())
            ReadValue(json, value.emplace(), context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, CopyContext* context) {
        to.reset();
        if (from)
            CopyValue(*from, to.emplace(), context);
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
    static void Read(const Json& json, std::pair<A, B>& pair, LoadContext& context) {
        ReadValue(json.IsObject() ? json.At("Item1") : Detail::ReadTuple(json, 2)[0], pair.first, context);
        ReadValue(json.IsObject() ? json.At("Item2") : Detail::ReadTuple(json, 2)[1], pair.second, context);
    }
    static void Copy(const std::pair<A, B>& from, std::pair<A, B>& to, CopyContext* context) {
        CopyValue(from.first, to.first, context);
        CopyValue(from.second, to.second, context);
    }
    static Json Write(const std::pair<A, B>& pair) {
        Json json;
        json.Set("Item1", WriteValue(pair.first));
        json.Set("Item2", WriteValue(pair.second));
        return json;
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const Json& json, OrderedMap<Key, Value>& map, LoadContext& context) {
        map.clear();
        if (context.IsRecord() && json.IsNull())
            return;
        map.reserve(json.AsObject().size());
        for (const auto& [name, member] : json.AsObject()) {
            LoadContext entry = context.At(name);
            Key key{};
            ReadValue(std::is_same_v<Key, std::string> ? Json(name) : Detail::KeyAsValue(name), key, entry);
            ReadValue(member, map[key], entry);
        }
    }
    static void Copy(const OrderedMap<Key, Value>& from, OrderedMap<Key, Value>& to, CopyContext* context) {
        to.clear();
        to.reserve(from.size());
        for (const auto& [originalKey, value] : from) {
            Key key{};
            CopyValue(originalKey, key, context);
            CopyValue(value, to[key], context);
        }
    }
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json json = Json::EmptyObject();
        for (const auto& [key, value] : map) {
            const Json name = WriteValue(key);
            json.Set(name.IsString() ? name.AsString() : name.Dump(), WriteValue(value));
        }
        return json;
    }
};

template <class T>
struct Codec<T*> {
    static void Read(const Json& json, T*& pointer, LoadContext& context) {
        pointer = static_cast<T*>(context.ResolveContent(json, typeid(T), Content::Detail::Cast<T>));
    }
    static void Copy(T* const& from, T*& to, CopyContext* context) {
        to = from;
        // Assets and templates are shared; only things such as the nodes of a scene-bound graph are copied along.
        if constexpr (!std::is_base_of_v<Asset, T> && !std::is_base_of_v<Component, T> &&
                      !std::is_same_v<std::remove_const_t<T>, SceneObject>)
            if (Object* copy = context && from ? context->CopyOf(Ref<T>(from).Identity()) : nullptr)
                to = dynamic_cast<T*>(copy);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, LoadContext& context) {
        ref = static_cast<T*>(context.ResolveInScene(json, typeid(T), Content::Detail::Cast<T>));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext* context) {
        Object* copy = context ? context->CopyOf(from.Identity()) : nullptr;
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
void ReadValue(const Json& json, T& value, LoadContext& context) {
    Codec<T>::Read(json, value, context);
}

template <class T>
void CopyValue(const T& from, T& to, [[maybe_unused]] CopyContext* context) {
    if constexpr (requires { Codec<T>::Copy(from, to, context); })
        Codec<T>::Copy(from, to, context);
    else
        to = from;
}

/// A value as a save holds it.
template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        Detail::ThrowNotSaveable(typeid(T));
}

/// A saved value as a T. Members that T lacks are ignored; a value of the wrong kind throws InvalidCastError.
template <class T>
T ReadRecord(const Json& json) {
    T value{};
    LoadContext context = LoadContext::ForRecord();
    ReadValue(json, value, context);
    return value;
}

template <class T>
inline const ValueType ValueTypeOf = {
    typeid(T),
    [](const Json& json, void* value, LoadContext& context) { ReadValue(json, *static_cast<T*>(value), context); },
    [](const void* from, void* to, CopyContext* context) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [] {
        return std::shared_ptr<void>(new T(), static_cast<void (*)(void*)>([](void* v) { delete static_cast<T*>(v); }));
    },
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Json& json, Event<Args...>& event, LoadContext& context) {
        const std::type_info* passed = nullptr;
        if constexpr (sizeof...(Args) == 1)
            passed = (&typeid(Args), ...);
        for (const WiredCall& call : WiredCall::ReadAll(json, passed, context))
            Wire(call, event);
    }
    /// Only what content wired is copied, not the listeners that code added.
    static void Copy(const Event<Args...>& from, Event<Args...>& to, CopyContext* context) {
        from.ForEach([&](const Callback<Args...>& callback) {
            if (const Wired* wired = callback.template Target<Wired>())
                Wire(wired->call.CopiedFor(context), to);
        });
    }

private:
    struct Wired {
        WiredCall call;

        void operator()([[maybe_unused]] Args... args) const {
            if constexpr (sizeof...(Args) == 1)
                call.Run(const_cast<void*>(static_cast<const void*>(std::addressof(args)))...);
            else
                call.Run(nullptr);
        }
    };

    static void Wire(const WiredCall& call, Event<Args...>& event) { event.Subscribe(call.target, Wired{call}); }
};

} // namespace Velmora
