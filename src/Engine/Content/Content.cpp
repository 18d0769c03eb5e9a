/*
 * Answers the public content calls by handing them to the current ContentStore. The typed searches
 * add a cast, passed as a plain function, and run inside a load batch: objects are found first,
 * and deferred steps and OnLoaded hooks run as the outermost batch closes. A call made while
 * another batch is open joins it, so its hooks may still be waiting when it returns.
 */
#include "Engine/Content/Content.h"

#include "Engine/Content/ContentStore.h"

namespace Velmora::Content {

void* Detail::Load(std::string_view path, Caster cast, const std::type_info& type) {
    Object* found = nullptr;
    LoadBatch::Run([&] { found = ContentStore::Current().LoadReference(path); });
    if (!found)
        throw ContentError("there is no {} at \"{}\"", ShortTypeName(type), path);
    // The cast follows the load, so asking for the wrong type still leaves the object loaded and
    // kept in the store.
    void* wanted = CastLoaded(*found, cast);
    if (!wanted)
        throw ContentError("\"{}\" is a {}, not a {}", path, found->TypeName(), ShortTypeName(type));
    return wanted;
}

std::vector<void*> Detail::LoadAll(std::string_view folder, Caster cast) {
    std::vector<void*> all;
    LoadBatch::Run([&] {
        ContentStore& store = ContentStore::Current();
        for (const std::string& path : store.PathsIn(folder))
            if (Object* found = store.MayHold(path, cast) ? store.Load(path) : nullptr)
                if (void* wanted = CastLoaded(*found, cast))
                    all.push_back(wanted);
    });
    return all;
}

bool Exists(std::string_view path) {
    // What follows '#' is cut off: "sheets/hero#idle" exists as soon as "sheets/hero" does, with
    // or without such a part. Scenes and bundles answer false.
    const auto kind = ContentStore::Current().KindOf(path.substr(0, path.find('#')));
    return kind == ContentStore::Kind::Asset || kind == ContentStore::Kind::Template ||
           kind == ContentStore::Kind::File;
}

std::optional<std::string> ReadFile(std::string_view name) {
    return ContentStore::Current().Files().Read(name);
}

const Json* ReadDocument(std::string_view name) {
    return ContentStore::Current().Document(name);
}

std::optional<Json> ReadTopMember(std::string_view name, std::string_view member) {
    return ContentStore::Current().TopMember(name, member);
}

std::vector<std::string> ListFiles(std::string_view folder) {
    return ContentStore::Current().Files().List(folder);
}

void AddFile(std::string name, std::string bytes) {
    ContentStore::Current().AddFile(std::move(name), std::move(bytes));
}

std::vector<std::string> CheckAll() {
    return ContentStore::Current().CheckAll();
}

} // namespace Velmora::Content
