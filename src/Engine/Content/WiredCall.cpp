/*
 * Turns the calls that content wires to an event into WiredCall values, and later copies and runs
 * them. During loading, ReadAll hands each element to ReadCall, which looks up the type and
 * member, finds the object that answers, and settles where the argument comes from. A call that
 * cannot be resolved is reported and left out. Run depends on these checks, because it passes the
 * argument on as an untyped pointer.
 */
#include "Engine/Content/Contexts.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Content/ObjectBuilder.h"

// Calls that content wires to events: [{ "target": "../Gate", "call": "Gate.Open", "with": true }, ...].

namespace Velmora {

namespace {

/// What "target" names: a scene object near this one ("../Gate", "Feet:BoxCollider2D#left"), or an asset.
Object* ReadTarget(const Json* target, const LoadContext& context) {
    // Without a "target" the call goes to the context's scene object, or to its owner when there
    // is no such object.
    if (!target)
        return context.object ? context.object.Get() : context.owner;
    const std::string& text = target->AsString();
    if (SceneObject* from = context.object.Get()) {
        // In "Feet:BoxCollider2D#left" the colon is at 4, so "Feet" is the path and
        // "BoxCollider2D#left" the component's key. Follow gets no context to report to, because
        // text that leads to no object may still name an asset.
        const auto colon = text.find(':');
        if (SceneObject* found = ObjectBuilder::Follow(*from, std::string_view(text).substr(0, colon))) {
            if (colon == std::string::npos)
                return found;
            if (Component* component = ObjectBuilder::FindComponent(*found, std::string_view(text).substr(colon + 1)))
                return component;
        }
    }
    Object* asset = nullptr;
    // A failed load is not passed on, so that the single report below can cover both readings of
    // the text.
    try {
        asset = ContentStore::Current().LoadReference(text);
    } catch (const std::exception&) {
    }
    if (!asset)
        context.At("target").Report(fmt::format("\"{}\" names no object and no asset", text));
    return asset;
}

/// The object that answers "Type.member": the target, or the target's component of that type.
Object* ReadCallee(Object& target, const TypeInfo& type, const LoadContext& context) {
    if (const TypeInfo* own = TypeInfo::Find(typeid(target)); own && own->IsA(*type.id))
        return &target;
    // If several components match, the first in the object's order answers; a target with a
    // component key picks a particular one.
    if (const auto* object = dynamic_cast<SceneObject*>(&target))
        for (const auto& component : object->Components())
            if (const TypeInfo* own = TypeInfo::Find(typeid(*component)); own && own->IsA(*type.id))
                return component.get();
    context.Report(fmt::format("{} has no {}", target.LogName(), type.name));
    return nullptr;
}

std::vector<std::string> MemberNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const TypeInfo* info = &type; info; info = info->Base()) {
        for (const FieldInfo& field : info->fields)
            names.push_back(field.name);
        for (const MethodInfo& method : info->methods)
            names.push_back(method.name);
    }
    return names;
}

std::optional<WiredCall> ReadCall(const Json& json, const std::type_info* passed, const LoadContext& context) {
    for (const auto& [name, value] : json.AsObject())
        if (name != "target" && name != "call" && name != "with")
            context.ReportUnknown("member", name, {"target", "call", "with"});
    const std::string& call = json.At("call").AsString();
    // The last dot is the one that counts, because nested type names contain dots:
    // "Gate.State.Open" splits into the type "Gate.State" and the member "Open".
    const auto dot = call.rfind('.');
    if (dot == std::string::npos) {
        context.Report(fmt::format("\"{}\" is no call: write \"Type.member\"", call));
        return std::nullopt;
    }
    const std::string typeName = call.substr(0, dot);
    const std::string member = call.substr(dot + 1);
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) {
        context.ReportUnknown("type", typeName, TypeInfo::Names());
        return std::nullopt;
    }
    const BoundMethod method = type->FindMethod(nullptr, member);
    // A method takes precedence over a field of the same name. Derived values are refused below,
    // since they have no address to write to.
    const BoundField field = method ? BoundField{} : type->FindField(nullptr, member);
    if (!method && (!field || field.info->derive)) {
        context.ReportUnknown(fmt::format("method or field of {}", type->name), member, MemberNames(*type));
        return std::nullopt;
    }
    Object* target = ReadTarget(json.Find("target"), context);
    Object* callee = target ? ReadCallee(*target, *type, context) : nullptr;
    if (!callee)
        return std::nullopt;

    WiredCall wired;
    wired.target = callee;
    wired.member = member;
    // Null for a method without a parameter. A field has a type, so a call that sets one needs a
    // value.
    wired.argumentType = method ? method.info->parameter : field.info->type;
    // A value given "with" takes the place of what the event passes, so the event's type is not
    // compared in that case.
    if (const Json* with = json.Find("with")) {
        if (!wired.argumentType) {
            context.Report(fmt::format("\"{}\" takes nothing, so there is nothing to give \"with\"", call));
            return std::nullopt;
        }
        wired.argument = wired.argumentType->make();
        LoadContext argument = context.At("with");
        wired.argumentType->read(*with, wired.argument.get(), argument);
    } else if (wired.argumentType && (!passed || *passed != wired.argumentType->id)) {
        // The types must be identical, since the value's address is handed over without
        // conversion: an event that passes an int cannot feed a float.
        context.Report(fmt::format("\"{}\" takes a {}: give it \"with\", since the event passes {}", call,
                                   ShortTypeName(wired.argumentType->id),
                                   passed ? "a " + ShortTypeName(*passed) : std::string("nothing")));
        return std::nullopt;
    }
    return wired;
}

} // namespace

std::vector<WiredCall> WiredCall::ReadAll(const Json& json, const std::type_info* passed, LoadContext& context) {
    std::vector<WiredCall> calls;
    if (json.IsNull())
        return calls;
    context.Try([&] {
        const Json::Array& items = json.AsArray();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const LoadContext element = context.At(std::to_string(i));
            element.Try([&] {
                // Elements without a result are skipped and the rest keep their order: if the
                // second of three names an unknown type, the first and third remain.
                if (auto call = ReadCall(items[i], passed, element))
                    calls.push_back(std::move(*call));
            });
        }
    });
    return calls;
}

WiredCall WiredCall::CopiedFor(CopyContext* context) const {
    WiredCall copy = *this;
    // Without a context the copy shares its argument with the original.
    if (!context)
        return copy;
    // A target that was copied too is replaced by its copy; for any other, the copy keeps the
    // original target.
    if (Object* target = context->CopyOf(this->target.Identity()))
        copy.target = target;
    // The copy needs a value of its own here, because copying with a context may redirect
    // references, which would otherwise change the original's argument.
    if (argument) {
        copy.argument = argumentType->make();
        argumentType->copy(argument.get(), copy.argument.get(), context);
    }
    return copy;
}

void WiredCall::Run(void* passed) const {
    Object* object = target.Get();
    // A target that no longer exists makes the call do nothing.
    if (!object)
        return;
    // `passed` must point to a value of `argumentType` when the call has no argument of its own;
    // nothing checks that here.
    void* given = argument ? argument.get() : passed;
    if (argumentType && !given)
        throw InvalidOperationError("{}.{} was called without its {}", object->TypeName(), member,
                                    ShortTypeName(argumentType->id));
    if (const BoundMethod method = FindMethod(*object, member)) {
        method.Call(given);
    } else if (const BoundField field = FindField(*object, member)) {
        // A null context makes this a plain assignment. NotifyChanged has to follow it, so that
        // the field's change handler sees the new value.
        argumentType->copy(given, field.Address(), nullptr);
        field.NotifyChanged();
    }
}

} // namespace Velmora
