/*
 * Turns JSON descriptions into trees of scene objects in two passes. Create builds the objects and
 * components and reads the objects' own fields; ReadFields then reads the components' fields, once
 * the whole tree stands and paths through it can be followed. Between description and object,
 * CreateInto has Expand lay an instance over its template and makes one object for each entry of
 * "positions". The current ContentStore's list of open templates, shared by nested expansions and
 * builders, reveals cycles. Copy keeps the same order of structure before fields, and Spawn
 * attaches the new objects to the world between the two passes.
 */
#include "Engine/Content/ObjectBuilder.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/SharedLookups.h"
#include "Engine/Core/World.h"

namespace Velmora {

namespace {

// The top objects of the innermost builder that is reading fields, for paths that start at the top: "/Player".
std::vector<SceneObject*>* buildingRoots = nullptr;

/// How a mistake's place names an object.
std::string PlaceName(const Json& description) {
    // Find gives null for a description that is no object, so even a malformed one gets a place
    // name to report under.
    const Json* name = description.Find("name");
    return name && name->IsString() ? name->AsString() : "(unnamed)";
}

// Cuts the first step off the path: "Gate/Lock" gives "Gate" and leaves "Lock", then gives "Lock"
// and leaves nothing. A doubled slash gives an empty step, which Follow passes over.
std::string_view NextStep(std::string_view& rest) {
    const auto slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return step;
}

// An override without a type counts as the same type, so {"width": 2} changes one member of a
// typed object. If b names a type and a has none or another, the two differ, and MergeFields
// replaces the object whole, so no members of the old type linger.
bool SameType(const Json& a, const Json& b) {
    const Json* typeA = a.Find("type");
    const Json* typeB = b.Find("type");
    return !typeB || (typeA && *typeA == *typeB);
}

/// Fields merge member by member, objects within them too, unless an override names another type; lists and all
/// else are replaced.
Json MergeFields(Json base, const Json& over) {
    // AsObject throws for any other kind, so callers make sure that over is an object before they
    // merge.
    for (const auto& [name, value] : over.AsObject()) {
        Json* existing = base.Find(name);
        if (existing && existing->IsObject() && value.IsObject() && SameType(*existing, value))
            *existing = MergeFields(std::move(*existing), value);
        else
            base.Set(name, value);
    }
    return base;
}

// The reference points into the description's member list. Adding or removing members of that same
// description can invalidate it, so finish with it first.
Json& MemberOfKind(Json& description, std::string_view name, Json empty) {
    Json* member = description.Find(name);
    if (!member || member->GetKind() != empty.GetKind())
        member = &description.Set(name, std::move(empty));
    return *member;
}

Json MergeDescriptions(Json base, const Json& over);

// Components are matched by their whole key, label included, so "Light#left" never changes
// "Light". A null takes the template's component away, and a key that the template lacks adds one.
void MergeComponents(Json& base, const Json& over) {
    Json& components = MemberOfKind(base, "components", Json::EmptyObject());
    for (const auto& [key, fields] : over.AsObject()) {
        Json* existing = components.Find(key);
        if (fields.IsNull())
            components.Remove(key);
        else if (existing && existing->IsObject() && fields.IsObject())
            *existing = MergeFields(std::move(*existing), fields);
        else
            components.Set(key, fields);
    }
}

// Children are matched by name, not by position in the list. One without a name matches nothing
// and is added last, while a matched child keeps its place and is merged in depth, with its own
// components and children.
void MergeChildren(Json& base, const Json& over) {
    Json::Array& children = MemberOfKind(base, "children", Json(Json::Array())).AsArray();
    for (const Json& child : over.AsArray()) {
        const Json* name = child.Find("name");
        const auto same = std::find_if(children.begin(), children.end(), [&](const Json& existing) {
            const Json* existingName = existing.Find("name");
            return name && existingName && *name == *existingName;
        });
        if (same == children.end())
            children.push_back(child);
        else
            *same = MergeDescriptions(std::move(*same), child);
    }
}

/// An instance's description laid over its template's.
Json MergeDescriptions(Json base, const Json& over) {
    // Without two objects there is nothing to merge, so the override wins whole.
    if (!base.IsObject() || !over.IsObject())
        return over;
    for (const auto& [name, value] : over.AsObject()) {
        if (name == "components" && value.IsObject()) {
            MergeComponents(base, value);
        } else if (name == "children" && value.IsArray()) {
            MergeChildren(base, value);
        } else {
            // One placement replaces the other.
            if (name == "position" || name == "positions")
                base.Remove(name == "position" ? "positions" : "position");
            // Members are taken in order, so if an override holds both placements, the one listed
            // later stays. With a template's three "positions" and an instance's "position", the
            // list is removed and a single object results.
            base.Set(name, value);
        }
    }
    return base;
}

// These names are the suggestions for an unknown component type, so types that could not be
// created from a description are left out.
std::vector<std::string> ComponentTypeNames() {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeInfo::All())
        if (type->create && type->IsA(typeid(Component)))
            names.push_back(type->name);
    return names;
}

/// Restores the builder whose top objects "/..." paths search.
class RootsScope {
public:
    // Scopes nest: reading one builder's fields can load a template whose builder reads its own,
    // and the destructor then brings the outer list back. The list must outlive the scope, since
    // only its address is kept.
    explicit RootsScope(std::vector<SceneObject*>& roots) : previous_(std::exchange(buildingRoots, &roots)) {}
    ~RootsScope() { buildingRoots = previous_; }
    RootsScope(const RootsScope&) = delete;

private:
    std::vector<SceneObject*>* previous_;
};

/// Templates stay open while the objects made from them are built, so that a child naming one of them is a cycle.
class OpenTemplates {
public:
    // Remembers the length on entry and cuts the list back to it on exit, also when an exception
    // passes through. That removes whatever Expand added in between, however many templates were
    // nested.
    OpenTemplates() : open_(ContentStore::Current().openTemplates), size_(open_.size()) {}
    ~OpenTemplates() { open_.resize(size_); }
    OpenTemplates(const OpenTemplates&) = delete;

private:
    std::vector<std::string>& open_;
    std::size_t size_;
};

} // namespace

// The caller owns the objects returned, while the builder keeps plain pointers to them in roots_.
// They must therefore stay alive until ReadFields is done. Only the top objects are marked with
// asTemplate here, not their children.
ObjectBuilder::Objects ObjectBuilder::Create(const Json::Array& descriptions, const LoadContext& context,
                                             bool asTemplate) {
    Objects objects;
    for (const Json& description : descriptions)
        CreateInto(objects, nullptr, description, context);
    for (const auto& object : objects) {
        object->isTemplate_ = asTemplate;
        roots_.push_back(object.get());
    }
    return objects;
}

void ObjectBuilder::ReadFields() {
    const RootsScope roots(roots_);
    LoadBatch::Run([&] {
        // Reading may load templates, which use builders of their own, so this list does not grow meanwhile.
        for (const Unread& unread : unread_)
            unread.context.ReadObject(unread.fields, *unread.target, {});
    });
    // Emptied so that a second call does not read the same fields again; roots_ keeps its entries.
    unread_.clear();
}

void ObjectBuilder::CreateInto(Objects& siblings, SceneObject* parent, const Json& description,
                               const LoadContext& context) {
    // Declared before Expand runs and closed only on return, so the templates opened for this
    // object are still listed while CreateObject builds its children.
    const OpenTemplates open;
    std::optional<TemplateOrigin> origin;
    // Only an instance of a template is made into a description of its own; the rest is read where it stands.
    std::optional<Json> instance;
    if (description.Find("template"))
        instance = Expand(description, context.At(PlaceName(description)), origin);
    // expanded and from point into the locals instance and origin, which must stay in place until
    // the objects are created.
    const Json& expanded = instance ? *instance : description;
    const TemplateOrigin* from = origin ? &*origin : nullptr;
    const Json* positions = expanded.Find("positions");
    if (!positions) {
        siblings.push_back(CreateObject(expanded, parent, context, from));
        return;
    }
    if (!positions->IsArray()) {
        // The accessor is called just for the InvalidCastError it throws, so that Try meets the
        // same error as any wrong kind would give. No object is made for this description.
        context.Try([&] { positions->AsArray(); });
        return;
    }
    // One object at each place: "Shrine", "Shrine 2" and so on.
    const Json::Array places = positions->AsArray();
    const Json* expandedName = expanded.Find("name");
    const std::string baseName = expandedName && expandedName->IsString() ? expandedName->AsString() : "";
    Json placed = expanded;
    placed.Remove("positions");
    // An empty list makes no object at all. Each pass starts from a fresh copy, so that a name or
    // position never carries over to the next object.
    for (std::size_t i = 0; i < places.size(); ++i) {
        Json one = placed;
        one.Set("name", i == 0 ? baseName : fmt::format("{} {}", baseName, i + 1));
        one.Set("position", places[i]);
        siblings.push_back(CreateObject(one, parent, context, from));
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::CreateObject(const Json& description, SceneObject* parent,
                                                         const LoadContext& context, const TemplateOrigin* origin) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    // Set before anything is read or any child is built, so that ".." already works. The object
    // lives on the heap, so this address stays good when its owning pointer moves into a list.
    object->parent_ = parent;
    LoadContext here = context.At(PlaceName(description));
    if (origin)
        here = here.FromTemplate(origin->file, origin->root, origin->own);
    here.object = object.get();
    if (!description.IsObject()) {
        here.Try([&] { description.AsObject(); });
        // A bare object is still returned, so the caller always gets one to put in its list.
        return object;
    }
    // The object's own fields are read at once, when its components, children and later siblings
    // do not exist yet. The named members are the ones this class deals with itself.
    here.ReadObject(description, *object, {"template", "positions", "components", "children"});
    if (const Json* components = description.Find("components")) {
        if (components->IsObject())
            for (const auto& [key, fields] : components->AsObject()) {
                // A null normally removes a template's component during merging. One that is still
                // here had nothing to remove, and it makes no component either.
                if (!fields.IsNull())
                    CreateComponent(*object, key, fields, here);
            }
        else
            here.At("components").Try([&] { components->AsObject(); });
    }
    if (const Json* children = description.Find("children")) {
        if (children->IsArray())
            for (const Json& child : children->AsArray())
                CreateInto(object->children_, object.get(), child, here);
        else
            here.At("children").Try([&] { children->AsArray(); });
    }
    return object;
}

// The key is a type name with an optional label after '#': "Light#left" makes a Light labelled
// "left", and "Light" makes one with an empty label. The fields are only queued here, and
// ReadFields reads them later.
void ObjectBuilder::CreateComponent(SceneObject& object, const std::string& key, const Json& fields,
                                    const LoadContext& context) {
    const auto hash = key.find('#');
    const std::string typeName = key.substr(0, hash);
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) {
        context.ReportUnknown("type", typeName, ComponentTypeNames());
        return;
    }
    if (!type->IsA(typeid(Component)) || !type->create) {
        context.Report(fmt::format("a {} cannot be a component here", type->name));
        return;
    }
    std::unique_ptr<Object> made = type->create();
    // The cast and the release pass one object from the first owner to the second. The IsA check
    // above is what lets the cast succeed.
    std::unique_ptr<Component> component(dynamic_cast<Component*>(made.get()));
    made.release();
    component->object_ = &object;
    component->label_ = hash == std::string::npos ? "" : key.substr(hash + 1);
    // The reference is to the component itself, not to its slot, so it holds when components_
    // grows.
    Component& added = *object.components_.emplace_back(std::move(component));
    unread_.push_back({&added, fields, context.At(key)});
}

// Gives the description with its template, and that template's own templates, merged in beneath
// it. After a reported mistake it returns the description without "template" and leaves origin
// empty, so the object is still built from what the instance says itself.
Json ObjectBuilder::Expand(const Json& description, const LoadContext& context, std::optional<TemplateOrigin>& origin) {
    const Json* named = description.Find("template");
    if (!named)
        return description;
    Json rest = description;
    rest.Remove("template");
    if (!named->IsString()) {
        context.At("template").Try([&] { named->AsString(); });
        return rest;
    }
    const std::string path = named->AsString();
    ContentStore& store = ContentStore::Current();
    auto& open = store.openTemplates;
    // Tested before the template is opened, since the recursion below would otherwise not end.
    // With A and B open and A named again, the message shows "A -> B -> A".
    if (const auto first = std::find(open.begin(), open.end(), path); first != open.end()) {
        std::string cycle;
        for (auto step = first; step != open.end(); ++step)
            cycle += *step + " -> ";
        context.Report(fmt::format("the template cycle {}{} never ends", cycle, path));
        return rest;
    }
    const auto kind = store.KindOf(path);
    if (kind != ContentStore::Kind::Template) {
        if (kind == ContentStore::Kind::Missing)
            context.At("template").ReportUnknown("template", path, store.AllPaths());
        else
            context.At("template").Report(fmt::format("\"{}\" is no template", path));
        return rest;
    }
    // The check looks at the template first, so that its mistakes are not reported again for this object.
    if (store.IsChecking())
        store.Load(path);
    const std::string file = path + std::string(JsonEnding);
    // Pushed before the recursive call, so that a template that builds on itself is found. The
    // entry stays after this method returns, and OpenTemplates in CreateInto removes it.
    open.push_back(path);
    const Json& document = *store.Document(file);
    std::optional<TemplateOrigin> base;
    // A template may build on another one. Its mistakes are placed in its own file, and the deeper
    // origin in base is dropped, so the nearest template is the one recorded.
    Json expanded = Expand(document, LoadContext(file), base);
    // The nearest template names the object, unless the instance does.
    if (!document.Find("name"))
        expanded.Set("name", LastStep(path));
    // The name is taken before the merge, so it is the template's root and not the instance's, and
    // rest holds just what the instance set itself.
    origin = TemplateOrigin{file, PlaceName(expanded), std::make_shared<const Json>(rest)};
    return MergeDescriptions(std::move(expanded), rest);
}

// Walks the path one step at a time and returns null when a step finds no child or the path ends
// at the top of the scene. An empty path gives the starting object. Without a report the failure
// is silent, so a caller can merely try a path.
SceneObject* ObjectBuilder::Follow(SceneObject& from, std::string_view path, const LoadContext* report) {
    // Null stands for the top of the scene, whose children are the top objects, those still being built first.
    const auto childrenOf = [](const SceneObject* object) {
        std::vector<SceneObject*> children;
        if (object) {
            for (const auto& child : object->children_)
                children.push_back(child.get());
            return children;
        }
        if (buildingRoots)
            children = *buildingRoots;
        // A builder can run without an engine, and then only the objects being built are searched.
        // With one, an object that Spawn has already attached can be in both lists, so those
        // already listed are skipped.
        if (Engine::Exists())
            for (const Ref<SceneObject>& root : Scenes::Roots())
                if (root && std::find(children.begin(), children.end(), root.Get()) == children.end())
                    children.push_back(root.Get());
        return children;
    };
    SceneObject* at = &from;
    std::string_view rest = path;
    std::string walked;
    if (rest.starts_with('/')) {
        rest.remove_prefix(1);
        walked = "/";
        at = nullptr;
    }
    while (!rest.empty()) {
        const std::string_view step = NextStep(rest);
        // Empty and "." steps stay where they are, so "Gate//Lock" and "./Gate/Lock" lead to the
        // same object.
        if (step.empty() || step == ".") {
        } else if (step == ".." && at) {
            // A top object has no parent, so this gives null, the top of the scene, and the next
            // step searches the top objects. From there ".." is looked up like any other name.
            at = at->parent_;
        } else {
            const std::vector<SceneObject*> children = childrenOf(at);
            // Names need not be unique: the first match wins, and at the top that favours objects
            // still being built.
            const auto found = std::find_if(children.begin(), children.end(),
                                            [&](SceneObject* child) { return child->Name() == step; });
            if (found == children.end()) {
                if (report) {
                    // The remedy is written as a whole path, with the nearest name in place of the wrong step.
                    std::vector<std::string> known;
                    // For "/Playr/Hand" with a child named Player, walked is "/" and rest is
                    // "Hand", which gives "/Player/Hand".
                    for (const SceneObject* child : children)
                        known.push_back(fmt::format("{}{}{}{}", walked, child->Name(), rest.empty() ? "" : "/", rest));
                    report->ReportUnknown("object", path, known);
                }
                return nullptr;
            }
            at = *found;
        }
        walked += std::string(step) + "/";
    }
    if (!at && report)
        report->Report(fmt::format("\"{}\" leads to the top of the scene, which is no object", path));
    return at;
}

// Finds the first component of the named type or of a type derived from it. Without '#' any label
// will do; "Light#" has an empty label and so matches only an unlabelled one.
Component* ObjectBuilder::FindComponent(const SceneObject& object, std::string_view key) {
    const auto hash = key.find('#');
    const TypeInfo* type = TypeInfo::Find(key.substr(0, hash));
    if (!type)
        return nullptr;
    for (const auto& component : object.components_) {
        const TypeInfo* own = TypeInfo::Find(typeid(*component));
        if (own && own->IsA(*type->id) && (hash == std::string_view::npos || component->label_ == key.substr(hash + 1)))
            return component.get();
    }
    return nullptr;
}

// The structure comes first, so the context knows the copy of every object and component in the
// tree before any field is copied. A field may refer to something that comes later in the tree.
std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original, CopyContext& context) {
    std::unique_ptr<SceneObject> copy = CopyStructure(original, context);
    CopyFields(original, *copy, context);
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyStructure(const SceneObject& original, CopyContext& context) {
    std::unique_ptr<SceneObject> copy(new SceneObject());
    context.Map(original, *copy);
    for (const auto& component : original.components_) {
        const TypeInfo& type = TypeInfo::Of(typeid(*component));
        // The exception abandons the whole copy, and the owning pointers free what was built so
        // far.
        if (!type.create)
            throw InvalidOperationError("a {} cannot be copied", type.name);
        std::unique_ptr<Object> made = type.create();
        std::unique_ptr<Component> added(dynamic_cast<Component*>(made.get()));
        made.release();
        added->object_ = copy.get();
        added->label_ = component->label_;
        context.Map(*component, *added);
        copy->components_.push_back(std::move(added));
    }
    // The copy's list holds the same types in the same order, so lookups learnt on either serve both.
    Detail::SharedLookups::Share(original, {original.componentsVersion_, original.components_.size()}, *copy,
                                 {copy->componentsVersion_, copy->components_.size()});
    for (const auto& child : original.children_) {
        std::unique_ptr<SceneObject> childCopy = CopyStructure(*child, context);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

// Pairs components and children by index, so copy must come straight from CopyStructure, with
// nothing added, removed or reordered since.
void ObjectBuilder::CopyFields(const SceneObject& original, SceneObject& copy, CopyContext& context) {
    TypeInfo::Of(typeid(SceneObject)).CopyFields(&original, &copy, &context);
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component& from = *original.components_[i];
        // A cast to void* gives the start of the complete object. The type's CopyFields takes
        // untyped addresses, and the Component part of a class with several bases may lie
        // elsewhere.
        TypeInfo::Of(typeid(from))
            .CopyFields(dynamic_cast<const void*>(&from), dynamic_cast<void*>(copy.components_[i].get()), &context);
    }
    for (std::size_t i = 0; i < original.children_.size(); ++i)
        CopyFields(*original.children_[i], *copy.children_[i], context);
}

// Builds one description into the running world. With "positions" it can place several objects, or
// none for an empty list; all of them are attached, but only the first is returned, and an empty
// Ref if there is none.
Ref<SceneObject> ObjectBuilder::Spawn(const Json& description, const LoadContext& context, Ref<SceneObject> parent) {
    World& world = World::Current();
    SceneObject* under = parent.IsAbsent() ? nullptr : parent.operator->();
    ObjectBuilder builder;
    std::vector<SceneObject*> placed;
    LoadBatch::Run([&] {
        // In place before its fields are read, so that "../Gate" reaches what is there, and woken after OnLoaded.
        for (auto& object : builder.Create(Json::Array{description}, context, false))
            placed.push_back(&world.Attach(std::move(object), under, false));
        builder.ReadFields();
    });
    // Comes after the batch has closed, and takes all placed objects together, so none is woken
    // while another still waits for its fields.
    world.RefreshActive(placed);
    return placed.empty() ? Ref<SceneObject>() : Ref<SceneObject>(placed.front());
}

} // namespace Velmora
