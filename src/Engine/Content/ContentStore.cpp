/*
 * Turns the files of the content folder, and files added in memory, into objects that are kept by
 * path. A path is first sorted into a kind by its ending or by the members of its JSON, then read
 * by the loader for that kind, which stores the object before its fields are read so that content
 * may refer back to itself. The loaders share one batch: nested loads join the outermost, and
 * deferred steps, OnLoaded hooks and Check hooks run when that one ends. Reported mistakes go to
 * the log, or into a list while the whole folder is being checked.
 */
#include "Engine/Content/ContentStore.h"

#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/Engine.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

namespace Velmora {

namespace {

/// Where the scenes are, which are never loaded as assets.
constexpr std::string_view SceneFolder = "scenes/";
/// The project's settings, which the engine reads by itself before any content.
constexpr std::string_view ProjectFile = "project.json";

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

/// A relative name made of plain steps, so that it cannot climb out of the folder.
bool IsInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // Each step between slashes is tested alone: "a/../b" fails at its second step, "a//b" at the
    // empty one in the middle, while "a/..b" passes, since only a step that is exactly two dots
    // climbs.
    while (!name.empty()) {
        const auto slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        if (step.empty() || step == "." || step == "..")
            return false;
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    }
    return true;
}

void RequireInside(std::string_view name) {
    if (!IsInside(name))
        throw ArgumentError("\"{}\" is no name inside the content folder", name);
}

/// Runs a step of loading that is not reading: a mistake in it is reported against `source` (while it lives), and
/// loading goes on. The source's name is only made for a report.
void RunStep(Handle source, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        const Object* object = source.Get();
        const std::string line =
            object ? fmt::format("{}: {}", object->LogName(), exception.what()) : std::string(exception.what());
        // The store belongs to a running engine, so without one the line goes straight to the log.
        if (Engine::Exists())
            ContentStore::Current().Report(line);
        else
            Log::Error("{}", line);
    }
}

// Objects wait here as handles, not pointers, so one that is destroyed before its turn is skipped.
// The depth counts the Run calls that are open, plus one while the batch is finishing. The booked
// set mirrors the loaded list, so that an object is queued once.
struct BatchState {
    int depth = 0;
    std::vector<std::function<void()>> deferred;
    std::vector<Handle> loaded;
    std::unordered_set<Handle> booked;
    std::vector<std::pair<Handle, LoadContext>> checks;
};

// Only lives for the length of one outermost load.
BatchState batch;

// Works in rounds until the three queues are empty: deferred steps, then OnLoaded, then Check. The
// hooks start only when no deferred step is left, and the checks only when neither steps nor hooks
// are, so work added by a later stage sends the loop back to an earlier one.
void FinishBatch() {
    // Keeps a load made by a step or hook from finishing the batch again inside this loop: its Run
    // takes the depth from 1 to 2 and back to 1, never to 0, and its work lands in the queues for
    // the next round.
    ++batch.depth;
    // Deferred steps and hooks may load more; that joins this batch.
    while (!batch.deferred.empty() || !batch.loaded.empty() || !batch.checks.empty()) {
        // The queue is swapped out before it is walked, because a step may defer another one, and
        // a push into the vector being walked could invalidate the loop's iterators.
        for (auto steps = std::exchange(batch.deferred, {}); auto& step : steps)
            RunStep({}, step);
        if (!batch.deferred.empty())
            continue;
        auto loaded = std::exchange(batch.loaded, {});
        // One by one: after a large load, clearing would wipe all the buckets that load grew, for every small one.
        for (const Handle handle : loaded)
            batch.booked.erase(handle);
        // These handles have already left the booked set, so an object that is announced as loaded
        // again during the hooks is queued for another OnLoaded in the next round.
        for (const Handle handle : loaded)
            if (Object* object = handle.Get())
                RunStep(handle, [object] { object->OnLoaded(); });
        if (!batch.deferred.empty() || !batch.loaded.empty())
            continue;
        for (auto checks = std::exchange(batch.checks, {}); auto& [handle, context] : checks)
            if (const Object* object = handle.Get())
                RunStep(handle, [&] { object->Check(context); });
    }
    --batch.depth;
}

} // namespace

// The file layer.

FileLayer::FileLayer(std::string folder) : folder_(std::move(folder)) {}

std::optional<std::string> FileLayer::Read(std::string_view name) const {
    RequireInside(name);
    // The added entry decides alone: when it is empty, a file of that name on disk stays out of
    // sight. A file on disk that has no bytes is different, and reads as an empty string.
    if (const auto added = added_.find(name); added != added_.end())
        return added->second.empty() ? std::nullopt : std::optional(added->second);
    const auto file = OnDisk(name);
    if (!file)
        return std::nullopt;
    // Opened at its end, so that the position is the size; binary mode keeps that count equal to
    // the bytes read. A stream that did not open counts as -1 and gives no file.
    std::ifstream stream(*file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.seekg(0);
    return stream.read(bytes.data(), size) ? std::optional(std::move(bytes)) : std::nullopt;
}

// A name that leaves the folder gives false here, where Read throws, so this can be asked about
// names that have not been tested.
bool FileLayer::Exists(std::string_view name) const {
    if (const auto added = added_.find(name); added != added_.end())
        return !added->second.empty();
    return IsInside(name) && OnDisk(name);
}

// Only a success is kept. While the folder is not there, canonical fails, nothing is stored, and
// the next call tries again.
const std::optional<std::filesystem::path>& FileLayer::Root() const {
    if (!root_ && !folder_.empty()) {
        std::error_code error;
        std::filesystem::path root = std::filesystem::canonical(folder_, error);
        if (!error)
            root_ = std::move(root);
    }
    return root_;
}

std::optional<std::filesystem::path> FileLayer::OnDisk(std::string_view name) const {
    namespace fs = std::filesystem;
    const std::optional<fs::path>& root = Root();
    if (!root)
        return std::nullopt;
    std::error_code error;
    // Links are followed before the place is judged. With the root at /game/content, a link to
    // /game/saves/a becomes "../saves/a" relative to the root and is refused for its first step.
    // The weak form also accepts a name that does not exist, which the test for a regular file
    // then turns away.
    const fs::path file = fs::weakly_canonical(*root / fs::path(std::string(name)), error);
    // A link may not lead out of the folder either.
    const auto inside = file.lexically_relative(*root);
    if (error || inside.empty() || *inside.begin() == ".." || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::vector<std::string> FileLayer::List(std::string_view folder) const {
    // "Trinkets/" is the folder "Trinkets".
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    if (!folder.empty())
        RequireInside(folder);
    // The slash at the end keeps a search of "items" from taking in "items-old/a". For the whole
    // folder the prefix is empty, and every added name matches.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    // A set sorts the names and merges a file that is both on disk and added. The disk goes first,
    // so that a hidden file can be erased again below.
    std::set<std::string> names;
    namespace fs = std::filesystem;
    std::error_code error;
    if (const std::optional<fs::path>& root = Root()) {
        const fs::path start = *root / fs::path(prefix);
        // A start folder that is not on disk sets the error, and the loop ends before its first
        // step. That is no failure: a folder may consist of added files alone.
        for (fs::recursive_directory_iterator it(start, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error))
            if (it->is_regular_file(error))
                names.insert(it->path().lexically_relative(*root).generic_string());
    }
    for (const auto& [name, bytes] : added_) {
        if (!name.starts_with(prefix))
            continue;
        if (bytes.empty())
            names.erase(name);
        else
            names.insert(name);
    }
    return {names.begin(), names.end()};
}

void FileLayer::Add(std::string name, std::string bytes) {
    RequireInside(name);
    added_[std::move(name)] = std::move(bytes);
}

// Batches.

void LoadBatch::Run(const std::function<void()>& read) {
    ++batch.depth;
    try {
        read();
    } catch (...) {
        // A read that throws still finishes the outermost batch, so what it loaded before gets its
        // hooks. Otherwise the queues would be left over for the next, unrelated load. The
        // exception goes on afterwards.
        if (--batch.depth == 0)
            FinishBatch();
        throw;
    }
    if (--batch.depth == 0)
        FinishBatch();
}

bool LoadBatch::IsOpen() {
    return batch.depth > 0;
}

// With no batch open the step runs at once and its exceptions reach the caller. A deferred step
// runs through RunStep instead, which reports them, so a caller cannot count on catching them.
void LoadBatch::Defer(std::function<void()> step) {
    if (IsOpen())
        batch.deferred.push_back(std::move(step));
    else
        step();
}

// The insert tells whether the object is new to the queue: two calls for one object before its
// hook has run give one OnLoaded. Outside a batch each call runs the hook at once.
void LoadBatch::Loaded(Object& object) {
    if (!IsOpen())
        RunStep(object.Identity(), [&] { object.OnLoaded(); });
    else if (batch.booked.insert(object.Identity()).second)
        batch.loaded.push_back(object.Identity());
}

// Does nothing in ordinary loading; Check hooks are queued only while CheckAll runs and a batch is
// open. The queue holds its own context, because the loader's is gone by the time the hook runs.
void LoadBatch::Checked(const Object& object, const LoadContext& context) {
    if (IsOpen() && Engine::Exists() && ContentStore::Current().IsChecking())
        batch.checks.emplace_back(object.Identity(), context);
}

// The store.

ContentStore& ContentStore::Current() {
    static EngineLocal<ContentStore> store;
    return *store;
}

ContentStore::ContentStore() : files_(Engine::Settings().contentFolder) {}
ContentStore::~ContentStore() = default;

// The caches are cleared while the name still has its text, which the last line moves away.
// Pointers that Document gave out for this file end with the erased entry. An object already
// loaded from the file stays as it was.
void ContentStore::AddFile(std::string name, std::string bytes) {
    documents_.erase(name);
    topMembers_.erase(name);
    allPaths_.reset();
    files_.Add(std::move(name), std::move(bytes));
}

const Json* ContentStore::Document(std::string_view name) {
    if (const auto found = documents_.find(name); found != documents_.end())
        return found->second ? &*found->second : nullptr;
    std::optional<Json> document;
    if (const auto bytes = files_.Read(name)) {
        try {
            document = Json::Parse(*bytes);
        } catch (const ContentError& error) {
            Report(fmt::format("{}: {}", name, error.what()));
        }
    }
    // A missing or broken file is stored as an empty entry, so later calls neither read nor report
    // it again. A std::map does not move its entries, so the pointer stays good while other
    // documents are added, until this entry is erased.
    const auto& stored = documents_.emplace(std::string(name), std::move(document)).first->second;
    return stored ? &*stored : nullptr;
}

std::optional<Json> ContentStore::TopMember(std::string_view name, std::string_view member) {
    if (!documents_.contains(name)) {
        // Reached only while the file has not been parsed whole. The answer for each member is
        // kept, an empty one too, so asking again for a member that is not there costs no second
        // read.
        auto file = topMembers_.find(name);
        if (file == topMembers_.end())
            file = topMembers_.emplace(std::string(name), decltype(file->second)()).first;
        if (const auto kept = file->second.find(member); kept != file->second.end())
            return kept->second;
        const std::optional<std::string> bytes = files_.Read(name);
        if (!bytes)
            return file->second.emplace(std::string(member), std::nullopt).first->second;
        try {
            // ParseMember runs before anything is inserted, so when it throws, nothing is kept for
            // this member. The whole parse below then leaves an entry in the documents, and later
            // calls for this file go straight there.
            return file->second.emplace(std::string(member), Json::ParseMember(*bytes, member)).first->second;
        } catch (const ContentError&) {
            // Parsed whole below, which logs the mistake once.
        }
    }
    const Json* document = Document(name);
    const Json* found = document && document->IsObject() ? document->Find(member) : nullptr;
    return found ? std::optional(*found) : std::nullopt;
}

// The order of the tests decides for a file with several of the telling members: "type" wins over
// "objects", and "objects" over "assets". An object with none of them is a template, even an empty
// one.
ContentStore::Kind ContentStore::KindOf(std::string_view path) {
    if (!IsInside(path))
        return Kind::Missing;
    if (TypeForFile(path))
        return files_.Exists(path) ? Kind::File : Kind::Missing;
    if (const Json* document = Document(std::string(path) + std::string(JsonEnding))) {
        if (!document->IsObject())
            return Kind::Missing;
        if (document->Find("type"))
            return Kind::Asset;
        if (document->Find("objects"))
            return Kind::Scene;
        if (document->Find("assets"))
            return Kind::Bundle;
        return Kind::Template;
    }
    // Reached when the path has no document of its own, so "variables/global/a" is looked up as
    // member "a" of "variables/global.json". A file "variables/global/a.json" would come first and
    // hide that member.
    return FindInBundle(path) ? Kind::Asset : Kind::Missing;
}

Object* ContentStore::Load(std::string_view path) {
    // A stored null is an answer too: a path whose object could not be made stays null and is not
    // tried again. A path of kind Missing is not stored, and is sorted anew on each call.
    if (const auto found = loaded_.find(path); found != loaded_.end())
        return found->second.get();
    const std::string name(path);
    switch (KindOf(path)) {
    case Kind::File:
        return LoadFromFile(name);
    case Kind::Template:
        // The document cannot be null here, since KindOf answers Template only after it has found
        // one that holds an object.
        return LoadTemplate(name, *Document(name + std::string(JsonEnding)));
    case Kind::Asset:
        // Asset has two sources, a document of its own or a member of a bundle. They are tried in
        // the same order as in KindOf, so both methods mean the same description.
        if (const Json* document = Document(name + std::string(JsonEnding)))
            return LoadAsset(name, name + std::string(JsonEnding), *document, "");
        if (const auto bundle = FindInBundle(path))
            return LoadAsset(name, bundle->first, Document(bundle->first)->At("assets").At(bundle->second),
                             bundle->second);
        return nullptr;
    default:
        return nullptr;
    }
}

Object* ContentStore::LoadReference(std::string_view reference) {
    const auto hash = reference.find('#');
    Object* object = Load(reference.substr(0, hash));
    if (!object || hash == std::string_view::npos)
        return object;
    // Only an asset has parts, so a reference such as "items/jade-key#lid" gives null when the
    // path holds a template, though the template itself is loaded by then.
    auto* asset = dynamic_cast<Asset*>(object);
    return asset ? asset->FindPart(reference.substr(hash + 1)) : nullptr;
}

Object* ContentStore::LoadAsset(const std::string& path, const std::string& file, const Json& description,
                                const std::string& place) {
    const LoadContext context = place.empty() ? LoadContext(file) : LoadContext(file).At(place);
    Object* result = nullptr;
    LoadBatch::Run([&] {
        // Anything described may stand alone in a file, but a component lives on an object.
        const Json* typeName = description.Find("type");
        const TypeInfo* type = typeName && typeName->IsString() ? TypeInfo::Find(typeName->AsString()) : nullptr;
        if (type && type->IsA(typeid(Component))) {
            context.Report(fmt::format("a {} is a component, which belongs on an object", type->name));
            // The null keeps a second request for this path from reporting the same mistake again.
            loaded_.emplace(path, nullptr);
            return;
        }
        auto object = context.Create(description, typeid(Object), [](Object& any) -> void* { return &any; });
        if (auto* asset = dynamic_cast<Asset*>(object.get())) {
            asset->path_ = path;
            asset->name_ = LastStep(path);
        }
        // The plain pointer is taken before the owner moves into the map. The object stays where
        // it is, so the pointer serves for reading the fields and as the result.
        result = object.get();
        // Stored before its fields are read, so that assets may name each other.
        loaded_.emplace(path, std::move(object));
        if (result)
            context.ReadObject(description, *result);
    });
    return result;
}

Object* ContentStore::LoadTemplate(const std::string& path, const Json& description) {
    Object* result = nullptr;
    LoadBatch::Run([&] {
        // The builder takes a list, so the description is copied into a list of one. The name is
        // filled in on that copy and the parsed document stays unchanged: "items/jade-key" without
        // a name becomes "jade-key".
        Json::Array named(1, description);
        if (!named.front().Find("name"))
            named.front().Set("name", LastStep(path));
        ObjectBuilder builder;
        // Open while its objects are made, so that a child made from this template again is a cycle.
        openTemplates.push_back(path);
        ObjectBuilder::Objects objects;
        try {
            objects = builder.Create(named, LoadContext(path + std::string(JsonEnding)), true);
        } catch (...) {
            // The path has to leave the list on this way out as well; left behind, it would make a
            // later use of the template look like a cycle.
            openTemplates.pop_back();
            throw;
        }
        openTemplates.pop_back();
        result = objects.empty() ? nullptr : objects.front().get();
        // Stored after the objects are made and before their fields are read, so a field that
        // names this same path finds the object instead of starting another load.
        loaded_.emplace(path, objects.empty() ? nullptr : std::move(objects.front()));
        builder.ReadFields();
    });
    return result;
}

Object* ContentStore::LoadFromFile(const std::string& path) {
    const TypeInfo* type = TypeForFile(path);
    auto bytes = files_.Read(path);
    // An object is made only when the ending has a type, the type can be created and the bytes
    // were read. If one of these fails, or the object is no Asset, null is stored and the path is
    // not tried again.
    std::unique_ptr<Object> object = type && type->create && bytes ? type->create() : nullptr;
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (!asset) {
        loaded_.emplace(path, nullptr);
        return nullptr;
    }
    asset->path_ = path;
    // The name loses its ending, from the last dot on: "sounds/bell.wav" gives "bell", and
    // "sounds/bell.low.wav" gives "bell.low". The path keeps it.
    asset->name_ = LastStep(path).substr(0, LastStep(path).rfind('.'));
    loaded_.emplace(path, std::move(object));
    LoadBatch::Run([&] {
        LoadContext context(path);
        context.Try([&] { asset->ReadFile(std::move(*bytes), context); });
        // Both are booked while the batch is open, so the hooks run after ReadFile, when the
        // outermost batch ends.
        LoadBatch::Loaded(*asset);
        LoadBatch::Checked(*asset, context);
    });
    return asset;
}

// Only the last slash splits the path, so a bundle is one level deep: "a/b/c" is looked for as
// member "c" of "a/b.json", not as "b/c" of "a.json".
std::optional<std::pair<std::string, std::string>> ContentStore::FindInBundle(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    std::string file = std::string(path.substr(0, slash)) + std::string(JsonEnding);
    const Json* document = IsInside(file) ? Document(file) : nullptr;
    const Json* assets = document ? document->Find("assets") : nullptr;
    const std::string member(path.substr(slash + 1));
    if (!assets || !assets->Find(member))
        return std::nullopt;
    return std::pair(std::move(file), member);
}

Object& ContentStore::Keep(std::unique_ptr<Object> object) {
    // The vector holds the owners, not the objects, so the reference stays good when it grows.
    return *kept_.emplace_back(std::move(object));
}

const std::vector<std::string>& ContentStore::AllPaths() {
    // Built at the first call and kept until AddFile resets it, so a reference held across AddFile
    // must not be used.
    if (!allPaths_) {
        allPaths_.emplace();
        for (const std::string& file : files_.List(""))
            allPaths_->push_back(EndsWith(file, JsonEnding) ? file.substr(0, file.size() - JsonEnding.size()) : file);
    }
    return *allPaths_;
}

std::vector<std::string> ContentStore::PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : files_.List(folder)) {
        if (!EndsWith(file, JsonEnding)) {
            if (TypeForFile(file))
                paths.push_back(file);
            continue;
        }
        const std::string path = file.substr(0, file.size() - JsonEnding.size());
        // Sorting by kind parses the JSON files on the way, so the first search of a folder reads
        // its documents, though it makes no objects. Scenes and files that did not parse fall to
        // the default and are left out.
        switch (KindOf(path)) {
        case Kind::Asset:
        case Kind::Template:
            paths.push_back(path);
            break;
        case Kind::Bundle:
            for (const auto& [member, description] : Document(file)->At("assets").AsObject())
                paths.push_back(path + "/" + member);
            break;
        default:
            break;
        }
    }
    // A bundle's members take their places among the files, as if it were a folder.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// True means only "perhaps", and the doubtful cases answer it: a path already loaded, a
// description that names no known type, a type that cannot be made. Templates and members of
// bundles name no type at this point, so they are let through, and the cast after loading decides.
bool ContentStore::MayHold(std::string_view path, Content::Detail::Caster cast) {
    if (loaded_.contains(path))
        return true;
    const TypeInfo* type = TypeForFile(path);
    if (!type) {
        const Json* document = IsInside(path) ? Document(std::string(path) + std::string(JsonEnding)) : nullptr;
        const Json* typeName = document && document->IsObject() ? document->Find("type") : nullptr;
        type = typeName && typeName->IsString() ? TypeInfo::Find(typeName->AsString()) : nullptr;
    }
    // A component is never loaded as an asset; loading reports it.
    if (!type || !type->create || type->IsA(typeid(Component)))
        return true;
    // The answer is kept for the pair of type and cast, so a search over 200 files of one type
    // makes one sample, not 200.
    const auto [known, added] = castable_.try_emplace({type, cast}, false);
    if (added) {
        // Made bare, with no fields read: it stands for its type and is gone at once.
        const std::unique_ptr<Object> sample = type->create();
        known->second = CastLoaded(*sample, cast) != nullptr;
    }
    return known->second;
}

void ContentStore::Report(std::string line, std::string_view inTemplate) {
    if (!mistakes_) {
        Log::Error("{}", line);
        return;
    }
    const bool foundInTemplate = !inTemplate.empty() && seen_.contains(std::string(inTemplate));
    // The insert stands first, so the line is remembered even when its template's form keeps it
    // out of the list. A repeat is then dropped as well.
    if (seen_.insert(line).second && !foundInTemplate)
        mistakes_->push_back(std::move(line));
}

const std::string* ContentStore::Claim(const std::string& id, const std::string& where) {
    // An existing claim is left alone. If "k1" is claimed from "a", a repeat from "a" gives null,
    // while a claim from "b" gives a pointer to "a", and "a" stays the holder.
    const auto [claim, first] = claims_.emplace(id, where);
    return first || claim->second == where ? nullptr : &claim->second;
}

std::vector<std::string> ContentStore::CheckAll() {
    std::vector<std::string> mistakes;
    // From here Report writes into the local list instead of the log, so the pointer must be null
    // again before the list goes to the caller.
    mistakes_ = &mistakes;
    claims_.clear();
    seen_.clear();
    // Files that failed to parse before are parsed again, so that their mistakes are counted.
    std::erase_if(documents_, [](const auto& document) { return !document.second; });
    for (const std::string& file : files_.List("")) {
        // The try stands inside the loop, so an exception costs the rest of one file and the check
        // goes on with the next.
        try {
            if (!EndsWith(file, JsonEnding)) {
                if (TypeForFile(file))
                    Load(file);
                continue;
            }
            const Json* document = Document(file);
            // A null document needs no line here, because Document has already reported a syntax
            // error. The project file is skipped only after parsing, so its syntax is still
            // checked.
            if (!document || file == ProjectFile)
                continue;
            // A file below "scenes/" goes to CheckScene even without "objects", and is told there
            // that the list is missing, rather than being loaded as a template.
            const std::string path = file.substr(0, file.size() - JsonEnding.size());
            if (!document->IsObject())
                Report(fmt::format("{}: expected an object", file));
            else if (document->Find("objects") || file.starts_with(SceneFolder))
                CheckScene(file, *document);
            else if (document->Find("assets") && !document->Find("type"))
                CheckBundle(file, *document);
            else
                Load(path);
        } catch (const std::exception& exception) {
            Report(fmt::format("{}: {}", file, exception.what()));
        }
    }
    mistakes_ = nullptr;
    // By file, each file's in the order found: loading one file may find mistakes in others that it names.
    const auto file = [](const std::string& mistake) {
        // The key is the text before the first ": ", so "items/a.json: bad field" sorts under
        // "items/a.json". A line without that mark is its own key.
        return std::string_view(mistake).substr(0, mistake.find(": "));
    };
    std::stable_sort(mistakes.begin(), mistakes.end(), [&](const auto& a, const auto& b) { return file(a) < file(b); });
    return mistakes;
}

void ContentStore::CheckBundle(const std::string& file, const Json& bundle) {
    const LoadContext context(file);
    for (const auto& [name, member] : bundle.AsObject())
        if (name != "assets")
            context.ReportUnknown("member", name, {"assets"});
    const Json& assets = bundle.At("assets");
    if (!assets.IsObject()) {
        context.At("assets").Try([&] { assets.AsObject(); });
        return;
    }
    const std::string path = file.substr(0, file.size() - JsonEnding.size());
    // Members are loaded by their full paths, as a reference would do it: "a" in
    // "variables/global.json" is asked for as "variables/global/a", and stays loaded after the
    // check.
    for (const auto& [member, description] : assets.AsObject())
        Load(path + "/" + member);
}

void ContentStore::CheckScene(const std::string& file, const Json& scene) {
    // Declared outside the batch on purpose: the hooks run as Run ends, after the function below
    // has returned. Objects owned in there would be gone by then, and their handles would give
    // null. They are not put among the loaded ones and end with this method.
    ObjectBuilder::Objects objects;
    LoadBatch::Run([&] {
        const LoadContext context(file);
        for (const auto& [name, member] : scene.AsObject())
            if (name != "objects")
                context.ReportUnknown("member", name, {"objects"});
        const Json* found = scene.Find("objects");
        if (!found) {
            context.Report("a scene is a list of \"objects\"");
            return;
        }
        const Json& list = *found;
        if (!list.IsArray()) {
            context.At("objects").Try([&] { list.AsArray(); });
            return;
        }
        ObjectBuilder builder;
        objects = builder.Create(list.AsArray(), context, true);
        builder.ReadFields();
    });
}

std::string LastStep(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void* CastLoaded(Object& object, Content::Detail::Caster cast) {
    if (void* wanted = cast(object))
        return wanted;
    // The object itself was tried first, so components are searched only when it is not what is
    // wanted. The first match in their order wins, and child objects are not searched.
    if (const auto* root = dynamic_cast<SceneObject*>(&object))
        for (const auto& component : root->Components())
            if (void* wanted = cast(*component))
                return wanted;
    return nullptr;
}

const TypeInfo* TypeForFile(std::string_view name) {
    // Types register themselves while the program starts, so the endings are known before anything is read.
    static const std::vector<std::pair<std::string, const TypeInfo*>> endings = [] {
        std::vector<std::pair<std::string, const TypeInfo*>> all;
        for (const TypeInfo* type : TypeInfo::All())
            for (const std::string& ending : type->fileEndings)
                all.emplace_back(ending, type);
        return all;
    }();
    if (EndsWith(name, JsonEnding))
        return nullptr;
    // The first match in the table wins, so when two types name the same ending, the one that
    // comes earlier in TypeInfo::All() reads the file.
    for (const auto& [ending, type] : endings)
        if (EndsWith(name, ending))
            return type;
    return nullptr;
}

} // namespace Velmora
