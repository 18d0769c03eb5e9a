#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Json.h"
#include "Engine/Core/Errors.h"

#include <optional>
#include <vector>

namespace Velmora {

/// The running engine's content. Everything is loaded on first use, once; mistakes are logged as errors, with file
/// and place, and loading goes on past them.
///
/// A path leaves out ".json" ("items/jade-key") but keeps other endings ("sounds/bell.wav"). A JSON file holds
///     an asset      { "type": "BoolVariable", ...fields }
///     a template    { "components": {...}, "children": [...] }       (see ObjectBuilder.h)
///     a scene       { "objects": [...] }
///     a bundle      { "assets": { "a": {...}, "b": {...} } }         "variables/global.json" then acts as a folder
///                                                                    that holds "variables/global/a" and ".../b"
/// T is an asset type, SceneObject for a template, or a component or interface on a template's top object.
namespace Content {

namespace Detail {
using Caster = void* (*)(Object&);
void* Load(std::string_view path, Caster cast, const std::type_info& type);
std::vector<void*> LoadAll(std::string_view folder, Caster cast);

template <class T>
void* Cast(Object& object) {
    return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(&object));
}
} // namespace Detail

/// Throws ContentError when there is nothing of that type at `path`.
template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Detail::Load(path, Detail::Cast<T>, typeid(T)));
}

/// Every T in `folder` and below, in order of path. What says it holds another type is left unloaded.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> all;
    for (void* found : Detail::LoadAll(folder, Detail::Cast<T>))
        all.push_back(static_cast<T*>(found));
    return all;
}

bool Exists(std::string_view path);

/// The file layer, the only way to the content folder. Names have their endings and cannot leave the folder.
std::optional<std::string> ReadFile(std::string_view name);
/// A JSON file of the content, parsed once. Null when it is missing; a syntax error is then logged, once.
const Json* ReadDocument(std::string_view name);
/// One member of the top object of a JSON file of the content, such as a template's "components": a file that is not
/// parsed yet is read only as far as that member's end. Empty when there is none; a syntax error on the way is
/// logged, once.
std::optional<Json> ReadTopMember(std::string_view name, std::string_view member);
/// In `folder` and below, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
/// Adds a file, or hides one when `bytes` is empty, in memory only. Call it before anything reads that file.
void AddFile(std::string name, std::string bytes);

/// Loads every file without running anything, calls every Check hook, and returns the mistakes instead of logging them.
std::vector<std::string> CheckAll();

} // namespace Content
} // namespace Velmora
