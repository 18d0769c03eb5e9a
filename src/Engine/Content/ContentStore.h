#pragma once

#include "Engine/Content/Contexts.h"
#include "Engine/Core/Errors.h"

#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>

// The engine's side of Content.h: the file layer, parsed documents, and everything loaded from them.

namespace Velmora {

/// The files of the content folder, with those added in memory on top. Names cannot leave the folder.
class FileLayer {
public:
    explicit FileLayer(std::string folder);

    std::optional<std::string> Read(std::string_view name) const;
    bool Exists(std::string_view name) const;
    /// In `folder` and below, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    /// Empty bytes hide a file.
    void Add(std::string name, std::string bytes);

private:
    /// The file's place on disk, if it is there and inside the folder.
    std::optional<std::filesystem::path> OnDisk(std::string_view name) const;
    /// The folder with its links followed, found once it is there.
    const std::optional<std::filesystem::path>& Root() const;

    std::string folder_;
    mutable std::optional<std::filesystem::path> root_;
    std::map<std::string, std::string, std::less<>> added_;
};

/// What one outermost load, copy or check has read: its deferred steps and OnLoaded hooks run when it ends.
class LoadBatch {
public:
    /// Runs `read`; when it was the outermost, then the deferred steps and the OnLoaded hooks.
    static void Run(const std::function<void()>& read);
    static bool IsOpen();
    static void Defer(std::function<void()> step);
    static void Loaded(Object& object);
    static void Checked(const Object& object, const LoadContext& context);
};

class ContentStore {
public:
    enum class Kind { Missing, Asset, Template, Scene, Bundle, File };

    static ContentStore& Current();
    ContentStore();
    ~ContentStore();

    FileLayer& Files() { return files_; }
    /// Adds a file and forgets what was parsed from the one it replaces.
    void AddFile(std::string name, std::string bytes);
    /// A JSON file, parsed once. Null when it is missing; a syntax error is reported once.
    const Json* Document(std::string_view name);
    /// One member of a document's top object, read without parsing the rest of a file that is not parsed yet. Read
    /// once: a scene that asks again at each wake finds it kept.
    std::optional<Json> TopMember(std::string_view name, std::string_view member);
    /// What a path names, without loading it.
    Kind KindOf(std::string_view path);

    /// The asset or template root at `path` (without "#part"), loaded on first use. Null when there is none.
    Object* Load(std::string_view path);
    /// The same, for a reference that may name a part: "sheets/hero#idle".
    Object* LoadReference(std::string_view reference);
    /// Keeps an asset that content wrote in place.
    Object& Keep(std::unique_ptr<Object> object);
    /// Every content path, for the remedy of a mistake.
    const std::vector<std::string>& AllPaths();
    /// The paths of the loadable things in `folder` and below, in order of path.
    std::vector<std::string> PathsIn(std::string_view folder);
    /// False when `path`, not loaded yet, says what type it holds, and no object of that type is what `cast` wants:
    /// a search of a folder for one type need not load it.
    bool MayHold(std::string_view path, Content::Detail::Caster cast);

    /// Logs a mistake, or collects it while the check runs. The check leaves out a line that it found before, and one
    /// whose `inTemplate` form it found before: the same mistake in the template that an object is made from.
    void Report(std::string line, std::string_view inTemplate = {});
    bool IsChecking() const { return mistakes_ != nullptr; }
    std::vector<std::string> CheckAll();
    /// The place that first claimed `id`, or null when this claim is the first.
    const std::string* Claim(const std::string& id, const std::string& where);

    /// Templates whose description is being expanded, to find cycles.
    std::vector<std::string> openTemplates;

private:
    Object* LoadAsset(const std::string& path, const std::string& file, const Json& description,
                      const std::string& place);
    Object* LoadTemplate(const std::string& path, const Json& description);
    Object* LoadFromFile(const std::string& path);
    /// The bundle file and member that hold `path`, if any.
    std::optional<std::pair<std::string, std::string>> FindInBundle(std::string_view path);
    void CheckBundle(const std::string& file, const Json& bundle);
    void CheckScene(const std::string& file, const Json& scene);

    FileLayer files_;
    std::map<std::string, std::optional<Json>, std::less<>> documents_;
    /// The members that TopMember read from files not parsed whole, by file and then member.
    std::map<std::string, std::map<std::string, std::optional<Json>, std::less<>>, std::less<>> topMembers_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded_;
    std::vector<std::unique_ptr<Object>> kept_;
    std::unordered_map<std::string, std::string> claims_;
    std::vector<std::string>* mistakes_ = nullptr;
    std::unordered_set<std::string> seen_;
    std::optional<std::vector<std::string>> allPaths_;
    /// Whether an object of a type is what a caster wants, found once by making one.
    std::map<std::pair<const TypeInfo*, Content::Detail::Caster>, bool> castable_;
};

/// Content files that hold JSON end so; a path leaves it out.
inline constexpr std::string_view JsonEnding = ".json";

/// The last step of a path: "jade-key" of "items/jade-key".
std::string LastStep(std::string_view path);

/// `object` as what `cast` wants: the object itself, or for a template one of its top object's components.
void* CastLoaded(Object& object, Content::Detail::Caster cast);

/// The type that reads files with this ending, such as ".txt", or null.
const TypeInfo* TypeForFile(std::string_view name);

} // namespace Velmora
