#include "Engine/Content/Contexts.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/Engine.h"

#include <cctype>

namespace Velmora {

namespace {

/// Edits that turn one name into the other, ignoring case; swapping two neighbours is one slip, as typing makes it.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const auto same = [&](std::size_t i, std::size_t j) {
        return std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[j]));
    };
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

/// ` (did you mean "x"?)` for the nearest known name that is near enough to be a slip, else nothing.
std::string Remedy(std::string_view name, const std::vector<std::string>& known) {
    // A path's slip is in its last step, and so is the measure of how many edits are a slip.
    const std::size_t lastStep = name.size() - (name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    const std::size_t allowed = std::max<std::size_t>(1, lastStep / 3);
    const std::string* nearest = nullptr;
    std::size_t best = allowed + 1;
    for (const std::string& candidate : known)
        if (const std::size_t distance = EditDistance(name, candidate); distance < best) {
            best = distance;
            nearest = &candidate;
        }
    return nearest ? fmt::format(" (did you mean \"{}\"?)", *nearest) : "";
}

std::vector<std::string> TypeNames(bool makeable) {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeInfo::All())
        if (!makeable || type->create)
            names.push_back(type->name);
    return names;
}

/// A record's mistake that already says where it is.
struct PlacedCastError : InvalidCastError {
    using InvalidCastError::InvalidCastError;
};

} // namespace

// Reading.

LoadContext LoadContext::ForRecord() {
    LoadContext context("");
    context.record_ = true;
    return context;
}

LoadContext LoadContext::At(std::string_view step) const {
    LoadContext inner = *this;
    inner.place_ = place_.empty() ? std::string(step) : fmt::format("{}/{}", place_, step);
    if (!templateFile_.empty())
        inner.templatePlace_ = fmt::format("{}/{}", templatePlace_, step);
    return inner;
}

LoadContext LoadContext::FromTemplate(std::string file, std::string root) const {
    LoadContext inner = *this;
    inner.templateFile_ = std::move(file);
    inner.templatePlace_ = std::move(root);
    return inner;
}

std::string LoadContext::Where() const {
    if (file_.empty() || place_.empty())
        return file_.empty() ? place_ : file_;
    return fmt::format("{}: {}", file_, place_);
}

void LoadContext::Report(std::string_view mistake) const {
    const std::string where = Where();
    std::string line = where.empty() ? std::string(mistake) : fmt::format("{}: {}", where, mistake);
    if (record_)
        throw PlacedCastError("{}", line);
    if (!Engine::Exists()) {
        Log::Error("{}", line);
        return;
    }
    const std::string inTemplate =
        templateFile_.empty() ? "" : fmt::format("{}: {}: {}", templateFile_, templatePlace_, mistake);
    ContentStore::Current().Report(std::move(line), inTemplate);
}

void LoadContext::ReportUnknown(std::string_view kind, std::string_view name,
                                const std::vector<std::string>& known) const {
    Report(fmt::format("no {} \"{}\"{}", kind, name, Remedy(name, known)));
}

void LoadContext::Try(const std::function<void()>& read) const {
    try {
        read();
    } catch (const PlacedCastError&) {
        throw;
    } catch (const std::exception& exception) {
        Report(exception.what());
    }
}

void LoadContext::ClaimId(std::string_view id) const {
    if (record_ || !Engine::Exists() || !ContentStore::Current().IsChecking())
        return;
    if (const std::string* first = ContentStore::Current().Claim(std::string(id), Where()))
        Report(fmt::format("the id \"{}\" is already taken by {}", id, *first));
}

void LoadContext::Defer(std::function<void()> step) const {
    LoadBatch::Defer(std::move(step));
}

std::unique_ptr<Object> LoadContext::Create(const Json& json, const std::type_info& wanted, Caster cast) const {
    const TypeInfo* type = nullptr;
    if (const Json* name = json.Find("type")) {
        if (!name->IsString()) {
            At("type").Try([&] { name->AsString(); });
            return nullptr;
        }
        type = TypeInfo::Find(name->AsString());
        if (!type) {
            ReportUnknown("type", name->AsString(), TypeNames(true));
            return nullptr;
        }
    } else {
        type = TypeInfo::Find(wanted);
        if (!type || !type->create) {
            Report(fmt::format("give a \"type\": which kind of {} is it?", ShortTypeName(wanted)));
            return nullptr;
        }
    }
    if (!type->create) {
        Report(fmt::format("a {} cannot be made, only the types made from it", type->name));
        return nullptr;
    }
    std::unique_ptr<Object> object = type->create();
    if (!cast(*object)) {
        Report(fmt::format("a {} is no {}", type->name, ShortTypeName(wanted)));
        return nullptr;
    }
    return object;
}

void LoadContext::ReadObject(const Json& json, Object& target, std::initializer_list<std::string_view> except) const {
    const TypeInfo* type = TypeInfo::Find(typeid(target));
    if (!type) {
        Report(fmt::format("a {} has no description", target.TypeName()));
        return;
    }
    LoadContext inner = *this;
    inner.owner = &target;
    type->ReadFields(json, dynamic_cast<void*>(&target), inner, except);
    LoadBatch::Loaded(target);
    LoadBatch::Checked(target, inner);
}

void* LoadContext::ResolveContent(const Json& json, const std::type_info& wanted, Caster cast) const {
    if (json.IsNull())
        return nullptr;
    if (json.IsObject()) {
        std::unique_ptr<Object> object = Create(json, wanted, cast);
        if (!object)
            return nullptr;
        Object& kept = ContentStore::Current().Keep(std::move(object));
        ReadObject(json, kept);
        return cast(kept);
    }
    if (!json.IsString()) {
        Try([&] { json.AsString(); });
        return nullptr;
    }
    const std::string& path = json.AsString();
    if (localNames)
        if (Object* local = localNames(path)) {
            if (void* found = cast(*local))
                return found;
            Report(fmt::format("\"{}\" is a {}, not a {}", path, local->TypeName(), ShortTypeName(wanted)));
            return nullptr;
        }
    ContentStore& store = ContentStore::Current();
    Object* found = nullptr;
    bool readable = true;
    try {
        found = store.LoadReference(path);
    } catch (const std::exception&) {
        readable = false;
    }
    if (!found) {
        if (readable)
            ReportUnknown("asset", path, store.AllPaths());
        else
            Report(fmt::format("\"{}\" is no path in the content folder", path));
        return nullptr;
    }
    void* wantedObject = CastLoaded(*found, cast);
    if (!wantedObject)
        Report(fmt::format("\"{}\" is a {}, not a {}", path, found->TypeName(), ShortTypeName(wanted)));
    return wantedObject;
}

void* LoadContext::ResolveInScene(const Json& json, const std::type_info& wanted, Caster cast) const {
    if (json.IsNull())
        return nullptr;
    if (!json.IsString()) {
        Try([&] { json.AsString(); });
        return nullptr;
    }
    const std::string& text = json.AsString();
    SceneObject* from = object.Get();
    if (!from) {
        Report(fmt::format("\"{}\" is a path in a scene, but this is no scene object", text));
        return nullptr;
    }
    const auto colon = text.find(':');
    const std::string_view path = std::string_view(text).substr(0, colon);
    SceneObject* found = ObjectBuilder::Follow(*from, path.empty() ? "." : path, this);
    if (!found)
        return nullptr;
    if (colon != std::string::npos) {
        const std::string_view key = std::string_view(text).substr(colon + 1);
        Component* component = ObjectBuilder::FindComponent(*found, key);
        void* wantedObject = component ? cast(*component) : nullptr;
        if (!wantedObject)
            Report(fmt::format("\"{}\" has no {} \"{}\"", path, ShortTypeName(wanted), key));
        return wantedObject;
    }
    if (void* wantedObject = CastLoaded(*found, cast))
        return wantedObject;
    Report(fmt::format("\"{}\" has no {}", text, ShortTypeName(wanted)));
    return nullptr;
}

// Copying.

void CopyContext::Map(const Object& original, Object& copy) {
    if (copies_.emplace(original.Identity(), &copy).second)
        order_.push_back(original.Identity());
}

Object* CopyContext::CopyOf(Handle original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? nullptr : found->second;
}

std::vector<Object*> CopyContext::Copies() const {
    std::vector<Object*> copies;
    for (const Handle original : order_)
        copies.push_back(copies_.at(original));
    return copies;
}

void CopyContext::Finish() {
    LoadBatch::Run([&] {
        for (auto& step : std::exchange(deferred_, {}))
            LoadBatch::Defer(std::move(step));
        for (Object* copy : Copies())
            LoadBatch::Loaded(*copy);
    });
    copies_.clear();
    order_.clear();
}

std::unique_ptr<Object> CloneObject(const Object& original, CopyContext* context) {
    const TypeInfo* type = TypeInfo::Find(typeid(original));
    if (!type || !type->create)
        throw InvalidOperationError("a {} cannot be copied: it has no description", original.TypeName());
    std::unique_ptr<Object> copy = type->create();
    if (context)
        context->Map(original, *copy);
    type->CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), context);
    return copy;
}

// Wired events.

namespace {

struct CallTarget {
    Object* object = nullptr;
    const TypeInfo* type = nullptr;
};

/// What "target" names: a scene object near this one ("../Gate", "Feet:BoxCollider2D#left"), or an asset.
Object* ReadTarget(const Json* target, const LoadContext& context) {
    if (!target)
        return context.object ? context.object.Get() : context.owner;
    const std::string& text = target->AsString();
    if (SceneObject* from = context.object.Get()) {
        const auto colon = text.find(':');
        if (SceneObject* found = ObjectBuilder::Follow(*from, std::string_view(text).substr(0, colon))) {
            if (colon == std::string::npos)
                return found;
            if (Component* component = ObjectBuilder::FindComponent(*found, std::string_view(text).substr(colon + 1)))
                return component;
        }
    }
    Object* asset = nullptr;
    try {
        asset = ContentStore::Current().LoadReference(text);
    } catch (const std::exception&) {
    }
    if (!asset)
        context.Report(fmt::format("the target \"{}\" names nothing", text));
    return asset;
}

/// The object that answers "Type.member": the target, or the target's component of that type.
CallTarget ReadCallee(Object& target, const TypeInfo& type, const LoadContext& context) {
    if (const TypeInfo* own = TypeInfo::Find(typeid(target)); own && own->IsA(*type.id))
        return {&target, &type};
    if (const auto* object = dynamic_cast<SceneObject*>(&target))
        for (const auto& component : object->Components())
            if (const TypeInfo* own = TypeInfo::Find(typeid(*component)); own && own->IsA(*type.id))
                return {component.get(), &type};
    context.Report(fmt::format("{} has no {}", target.LogName(), type.name));
    return {};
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
    const auto dot = call.rfind('.');
    if (dot == std::string::npos) {
        context.Report(fmt::format("\"{}\" is no call: write \"Type.member\"", call));
        return std::nullopt;
    }
    const std::string typeName = call.substr(0, dot);
    const std::string member = call.substr(dot + 1);
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) {
        context.ReportUnknown("type", typeName, TypeNames(false));
        return std::nullopt;
    }
    const BoundMethod method = type->FindMethod(nullptr, member);
    const BoundField field = method ? BoundField{} : type->FindField(nullptr, member);
    if (!method && (!field || field.info->derive)) {
        context.ReportUnknown(fmt::format("method or field of {}", type->name), member, MemberNames(*type));
        return std::nullopt;
    }
    Object* target = ReadTarget(json.Find("target"), context);
    const CallTarget callee = target ? ReadCallee(*target, *type, context) : CallTarget{};
    if (!callee.object)
        return std::nullopt;

    WiredCall wired;
    wired.target = callee.object;
    wired.member = member;
    wired.argumentType = method ? method.info->parameter : field.info->type;
    if (const Json* with = json.Find("with")) {
        if (!wired.argumentType) {
            context.Report(fmt::format("\"{}\" takes nothing, so there is nothing to give \"with\"", call));
            return std::nullopt;
        }
        wired.argument = wired.argumentType->make();
        LoadContext argument = context.At("with");
        wired.argumentType->read(*with, wired.argument.get(), argument);
    } else if (wired.argumentType && (!passed || *passed != wired.argumentType->id)) {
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
                if (auto call = ReadCall(items[i], passed, element))
                    calls.push_back(std::move(*call));
            });
        }
    });
    return calls;
}

WiredCall WiredCall::CopiedFor(CopyContext* context) const {
    WiredCall copy = *this;
    if (!context)
        return copy;
    if (Object* target = context->CopyOf(this->target.Identity()))
        copy.target = target;
    if (argument) {
        copy.argument = argumentType->make();
        argumentType->copy(argument.get(), copy.argument.get(), context);
    }
    return copy;
}

void WiredCall::Run(void* passed) const {
    Object* object = target.Get();
    if (!object)
        return;
    void* given = argument ? argument.get() : passed;
    if (argumentType && !given)
        throw InvalidOperationError("{}.{} was called without its {}", object->TypeName(), member,
                                    ShortTypeName(argumentType->id));
    if (const BoundMethod method = FindMethod(*object, member)) {
        method.Call(given);
    } else if (const BoundField field = FindField(*object, member)) {
        argumentType->copy(given, field.Address(), nullptr);
        field.NotifyChanged();
    }
}

} // namespace Velmora
