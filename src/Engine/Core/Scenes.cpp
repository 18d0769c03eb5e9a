/*
 * Loads scenes by name and puts copies of existing objects into the current World. Load only
 * records a request on the World; World::LoadRequestedScene later takes it, tears down the old
 * roots, builds the new objects from the scene file and wakes them together. The handles returned
 * by Load travel with the request, and World::RunStarts marks them done. Loading and instantiating
 * keep the same order: attach asleep, finish the object's set-up, then wake, so that Awake sees a
 * complete object.
 */
#include "Engine/Core/Scenes.h"

#include "Engine/Content/ContentStore.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Project.h"
#include "Engine/Core/World.h"

namespace Velmora {

namespace Detail {

namespace {
struct ProjectFile {
    Json json = ReadProjectFile();

    // A missing file, or one whose parsing throws Error, gives an empty object, so a lookup such
    // as "firstScene" finds nothing instead of failing.
    static Json ReadProjectFile() {
        const auto text = Content::ReadFile("project.json");
        if (!text)
            return Json::EmptyObject();
        try {
            return Json::Parse(*text);
        } catch (const Error& error) {
            Log::Error("project.json: {}", error.what());
            return Json::EmptyObject();
        }
    }
};
} // namespace

const Json& Project() {
    static EngineLocal<ProjectFile> project;
    return project->json;
}

} // namespace Detail

namespace {

constexpr std::string_view SceneFolder = "scenes/";
constexpr std::string_view SceneEnding = ".json";
// How far a load has come once its objects are built and awake; starting them is the rest.
constexpr float BuiltProgress = 0.9f;

std::string SceneFile(std::string_view name) {
    return fmt::format("{}{}{}", SceneFolder, name, SceneEnding);
}

} // namespace

namespace Scenes {

std::shared_ptr<const SceneLoad> Load(std::string_view name) {
    // Checked before the request is touched, so a wrong name throws to the caller and leaves an
    // earlier request as it was.
    if (!Content::ReadFile(SceneFile(name)))
        throw ContentError("There is no scene \"{}\" ({})", name, SceneFile(name));
    auto load = std::make_shared<SceneLoad>();
    auto& requested = World::Current().requested;
    if (!requested)
        requested.emplace();
    // A later call replaces the name but keeps the earlier handles: Load("a") and then Load("b")
    // before the request is taken loads only b, and both handles finish with it.
    requested->name = name;
    requested->loads.push_back(load);
    return load;
}

std::shared_ptr<const SceneLoad> Load(int index) {
    const std::vector<std::string> names = Names();
    if (index < 0 || index >= static_cast<int>(names.size()))
        throw ContentError("There is no scene number {}; the project has {}", index, names.size());
    // The index counts in the order of Names(), so 0 is the project's "firstScene" when it names
    // one.
    return Load(names[static_cast<std::size_t>(index)]);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // The folder is listed without its trailing slash, as "scenes".
    for (std::string file : Content::ListFiles(SceneFolder.substr(0, SceneFolder.size() - 1))) {
        if (!file.ends_with(SceneEnding))
            continue;
        if (file.starts_with(SceneFolder))
            file.erase(0, SceneFolder.size());
        // "scenes/village.json" has become "village.json" by now and ends as "village".
        file.resize(file.size() - SceneEnding.size());
        names.push_back(std::move(file));
    }
    // Erasing before inserting keeps the first scene from being listed twice. It is put in even
    // when no listed file has its name.
    if (const Json* first = Detail::Project().Find("firstScene"); first && first->IsString()) {
        std::erase(names, first->AsString());
        names.insert(names.begin(), first->AsString());
    }
    return names;
}

const std::string& CurrentName() {
    return World::Current().currentName;
}

Event<>& Unloaded() {
    return World::Current().unloaded;
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : World::Current().Roots())
        if (root->IsAlive())
            roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Find(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    // "/Village/Gate" gives the top "Village" and leaves "Gate" for the root's own Find. Without a
    // slash, top is the whole path and the root itself is the answer. The first living root with a
    // matching name decides: a later one of the same name is not tried.
    const std::string_view top = path.substr(0, path.find('/'));
    for (const auto& root : World::Current().Roots())
        if (root->IsAlive() && root->Name() == top)
            return top.size() == path.size() ? Ref<SceneObject>(root.get()) : root->Find(path.substr(top.size() + 1));
    return {};
}

} // namespace Scenes

void World::LoadRequestedScene() {
    if (!requested)
        return;
    // Taken out before loading, so that a hook which calls Load while this scene loads makes a
    // fresh request instead of changing this one.
    const Request request = std::move(*requested);
    requested.reset();
    LoadScene(request);
}

void World::LoadScene(const Request& request) {
    for (const auto& root : roots_)
        if (!root->kept_)
            root->Destroy();
    // The old objects go before the event is raised and the name changes, so OnDestroy hooks and
    // Unloaded handlers still read the old scene's name.
    DestroyDoomed();
    InvokeGuarded(unloaded);
    currentName = request.name;
    starting_ = request.loads;

    const std::string file = SceneFile(request.name);
    // Declared outside the try, so that objects attached before an error are still woken below. A
    // load that fails is logged, and its handles still go on to finish.
    std::vector<SceneObject*> tops;
    try {
        // The store reports a file's syntax errors itself, and parses it only once.
        const Json* scene = ContentStore::Current().Document(file);
        const Json* objects = scene ? scene->Find("objects") : nullptr;
        ObjectBuilder builder;
        LoadBatch::Run([&] {
            ObjectBuilder::Objects built =
                builder.Create(objects ? objects->AsArray() : Json::Array{}, LoadContext(file), false);
            // In the scene but not yet awake, so that paths from the top reach them while fields are read.
            for (auto& object : built)
                tops.push_back(&Attach(std::move(object), nullptr, false));
            builder.ReadFields();
        });
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
    }
    for (const auto& load : starting_)
        load->progress = BuiltProgress;
    // One call for all the tops lets Awake follow the execution order across the whole scene, not
    // root by root.
    RefreshActive(tops);
}

namespace {

// Puts a finished copy in its place and wakes it there.
SceneObject& Place(std::unique_ptr<SceneObject> copy, const Placement& placement) {
    World& world = World::Current();
    SceneObject* parent = placement.parent.IsAbsent() ? nullptr : placement.parent.operator->();
    // Attached without waking, because the pose is set in the world and so needs the parent first,
    // while Awake must already find the object in place.
    SceneObject& placed = world.Attach(std::move(copy), parent, false);
    if (placement.position)
        placed.SetPosition(*placement.position);
    if (placement.rotation)
        placed.SetRotation(*placement.rotation);
    world.Wake(placed);
    return placed;
}

} // namespace

Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement) {
    if (!original)
        throw MissingObjectError("There is nothing to copy");
    CopyContext context;
    std::unique_ptr<SceneObject> copy = ObjectBuilder::Copy(*original, context);
    context.Finish();
    return Place(std::move(copy), placement);
}

Ref<Component> InstantiateComponent(const Component* original, const Placement& placement) {
    if (!original)
        throw MissingObjectError("There is nothing to copy");
    CopyContext context;
    std::unique_ptr<SceneObject> copy = ObjectBuilder::Copy(original->GetObject(), context);
    // The whole object is copied, so the context is asked which new component stands for the
    // original one.
    const Ref<Component> counterpart(dynamic_cast<Component*>(context.CopyOf(original->Identity())));
    context.Finish();
    Place(std::move(copy), placement);
    return counterpart;
}

} // namespace Velmora
