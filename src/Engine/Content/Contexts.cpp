/*
 * Turns JSON descriptions into live objects, and copies such objects. A load context is a value
 * that is copied at each step inwards: At extends the place, FromTemplate adds a second place, and
 * mistakes found below go through Report, which throws, logs or hands them to the content store.
 * Create makes an object, ReadObject fills it and books its hooks with LoadBatch, and the two
 * Resolve methods turn a field's JSON into a pointer. For copying, CloneObject enters the original
 * and its copy in the context it is given, and Finish then books the deferred steps ahead of the
 * OnLoaded hooks.
 */
#include "Engine/Content/Contexts.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/Engine.h"

#include <cctype>
#include <charconv>

namespace Velmora {

namespace {

/// Edits that turn one name into the other, ignoring case; swapping two neighbours is one slip, as typing makes it.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const auto same = [&](std::size_t i, std::size_t j) {
        return std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[j]));
    };
    // d[i][j] is the number of edits between the first i characters of a and the first j of b. The
    // first row and column are pure insertions and deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            // A swap costs one edit on top of the text before both letters. For "Gaet" and "Gate"
            // the last cell takes d[2][2] + 1 = 1, where replacing both letters would cost 2.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

/// ` (did you mean "x"?)` for the nearest known name that is near enough to be a slip, else nothing.
std::string Remedy(std::string_view name, const std::vector<std::string>& known) {
    // A path's slip is in its last step, and so is the measure of how many edits are a slip.
    const std::size_t lastStep = name.size() - (name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    // A third of the last step may be wrong, but one edit is allowed in any case: "props/Crate"
    // ends in 5 letters and allows 1, "enemies/Skeleton" ends in 8 and allows 2.
    const std::size_t allowed = std::max<std::size_t>(1, lastStep / 3);
    const std::string* nearest = nullptr;
    std::size_t best = allowed + 1;
    // The distance is taken over the whole name. The strict comparison drops names beyond the
    // allowance, and on a tie the earlier known name stays.
    for (const std::string& candidate : known)
        if (const std::size_t distance = EditDistance(name, candidate); distance < best) {
            best = distance;
            nearest = &candidate;
        }
    return nearest ? fmt::format(" (did you mean \"{}\"?)", *nearest) : "";
}

/// One step into an object's description, as At takes steps: to a component, a child, a member or an element.
const Json* DescriptionStep(const Json& at, std::string_view step) {
    // A list is entered by index alone, and the whole step must be a number within range: "1x",
    // "-1" or an index equal to the size gives null.
    if (at.IsArray()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        const bool whole = error == std::errc() && end == step.data() + step.size();
        return whole && index < at.AsArray().size() ? &at.AsArray()[index] : nullptr;
    }
    if (!at.IsObject())
        return nullptr;
    // A component or a child hides a plain member of the same name, since those are looked up
    // first.
    if (const Json* components = at.Find("components"); components && components->IsObject())
        if (const Json* component = components->Find(step))
            return component;
    if (const Json* children = at.Find("children"); children && children->IsArray())
        for (const Json& child : children->AsArray())
            if (const Json* name = child.Find("name"); name && name->IsString() && name->AsString() == step)
                return &child;
    return at.Find(step);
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

// Copies the whole context, so object, owner and localNames are handed down too. From an empty
// place, "children" and then "0" give "children/0".
LoadContext LoadContext::At(std::string_view step) const {
    LoadContext inner = *this;
    inner.place_ = place_.empty() ? std::string(step) : fmt::format("{}/{}", place_, step);
    if (!templateFile_.empty()) {
        inner.templatePlace_ = fmt::format("{}/{}", templatePlace_, step);
        // Once the own description lacks a step, own_ stays null for everything below it, so
        // mistakes there count as the template's.
        inner.own_ = own_ ? DescriptionStep(*own_, step) : nullptr;
    }
    return inner;
}

LoadContext LoadContext::FromTemplate(std::string file, std::string root, std::shared_ptr<const Json> own) const {
    LoadContext inner = *this;
    inner.templateFile_ = std::move(file);
    inner.templatePlace_ = std::move(root);
    // own_ is a bare pointer into this description. Copies of the context share ownership of it,
    // which keeps their own_ valid.
    inner.ownDescription_ = std::move(own);
    inner.own_ = inner.ownDescription_.get();
    return inner;
}

std::string LoadContext::Where() const {
    if (file_.empty() || place_.empty())
        return file_.empty() ? place_ : file_;
    return fmt::format("{}: {}", file_, place_);
}

void LoadContext::Report(std::string_view mistake) const {
    Report(mistake, own_);
}

void LoadContext::Report(std::string_view mistake, const Json* own) const {
    const std::string where = Where();
    std::string line = where.empty() ? std::string(mistake) : fmt::format("{}: {}", where, mistake);
    if (record_)
        throw PlacedCastError("{}", line);
    if (!Engine::Exists()) {
        Log::Error("{}", line);
        return;
    }
    // Stays empty when no template is involved or when the own description gives the value;
    // otherwise it is the same mistake, placed in the template's file.
    const std::string inTemplate =
        templateFile_.empty() || own ? "" : fmt::format("{}: {}: {}", templateFile_, templatePlace_, mistake);
    ContentStore::Current().Report(std::move(line), inTemplate);
}

void LoadContext::ReportUnknown(std::string_view kind, std::string_view name,
                                const std::vector<std::string>& known) const {
    // A name that is a member here, such as a field's, is the object's own when its description gives that member.
    const Json* own = own_ && own_->IsObject() ? DescriptionStep(*own_, name) : own_;
    Report(fmt::format("no {} \"{}\"{}", kind, name, Remedy(name, known)), own);
}

void LoadContext::Try(const std::function<void()>& read) const {
    try {
        read();
    } catch (const PlacedCastError&) {
        // This handler must stay ahead of the general one: an inner context has already put its
        // place in the message, and reporting it again would add a second place in front.
        throw;
    } catch (const std::exception& exception) {
        Report(exception.what());
    }
}

void LoadContext::ClaimId(std::string_view id) const {
    // Ids are claimed only during a content check. At other times, and for records, this does
    // nothing, so callers need not ask first.
    if (record_ || !Engine::Exists() || !ContentStore::Current().IsChecking())
        return;
    if (const std::string* first = ContentStore::Current().Claim(std::string(id), Where()))
        Report(fmt::format("the id \"{}\" is already taken by {}", id, *first));
}

void LoadContext::Defer(std::function<void()> step) const {
    LoadBatch::Defer(std::move(step));
}

// Only constructs the object; ReadObject fills it afterwards. Each null has been reported here
// already, so a caller passes it on without a message of its own.
std::unique_ptr<Object> LoadContext::Create(const Json& json, const std::type_info& wanted, Caster cast) const {
    const TypeInfo* type = nullptr;
    if (const Json* name = json.Find("type")) {
        if (!name->IsString()) {
            // Called for its exception alone: AsString throws the "expected a string" message, and
            // Try reports it at the "type" member.
            At("type").Try([&] { name->AsString(); });
            return nullptr;
        }
        type = TypeInfo::Find(name->AsString());
        if (!type) {
            ReportUnknown("type", name->AsString(), TypeInfo::Names(true));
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
    // The description was found by the object's real type, so it needs the address of the most
    // derived object, which a dynamic_cast to void* gives. The Object part may lie at an offset
    // inside it.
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
        // The store takes ownership before the fields are read, and the returned pointer leads
        // into the kept object. Outside a record, a mistake in a field is reported and the object
        // is still returned.
        Object& kept = ContentStore::Current().Keep(std::move(object));
        ReadObject(json, kept);
        return cast(kept);
    }
    if (!json.IsString()) {
        Try([&] { json.AsString(); });
        return nullptr;
    }
    const std::string& path = json.AsString();
    // A local name wins over an asset path. If its object is of the wrong type, that is reported
    // and no asset of the same name is tried.
    if (localNames)
        if (Object* local = localNames(path)) {
            if (void* found = cast(*local))
                return found;
            Report(fmt::format("\"{}\" is a {}, not a {}", path, local->TypeName(), ShortTypeName(wanted)));
            return nullptr;
        }
    ContentStore& store = ContentStore::Current();
    Object* found = nullptr;
    // Tells two failures apart: an exception means that the text is no usable path, while a plain
    // null means that no asset was found and brings a suggestion from AllPaths.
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
    // "../Gate:BoxCollider2D#feet" splits into the path "../Gate" and the key
    // "BoxCollider2D#feet". ":Door" has an empty path, which is followed as ".". Without a colon
    // the whole text is the path.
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
    // Only the first mapping of an original counts, so order_ holds each original once and the
    // lookup in Copies finds them all.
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
    // Mapped before the fields are copied, so that CopyOf already knows the copy if a field refers
    // to the original itself.
    if (context)
        context->Map(original, *copy);
    type->CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), context);
    return copy;
}

} // namespace Velmora
