#pragma once

#include "Engine/Content/Content.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Ref.h"

#include <unordered_map>

namespace Velmora {

class SceneObject;

/// Where a value is being read: it resolves references and collects mistakes. Hand a changed copy down.
class LoadContext {
public:
    using Caster = Content::Detail::Caster;

    /// Reading content: mistakes are reported and reading goes on.
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    /// Reading a saved record: unknown members are ignored, and the first mistake throws InvalidCastError.
    static LoadContext ForRecord();

    /// The object from which paths such as "../Gate" start; absent inside an asset.
    Ref<SceneObject> object;
    /// The object whose fields are being read: the target of a wired call that names none, inside an asset.
    Object* owner = nullptr;
    /// Asked first for each `T*` reference, so that a graph can offer its nodes by name.
    std::function<Object*(std::string_view)> localNames;

    const std::string& File() const { return file_; }
    bool IsRecord() const { return record_; }
    /// The context of a member or an element.
    LoadContext At(std::string_view step) const;
    /// For an object made from a template, with what the object's own description gives: the check then reports a
    /// mistake that the template's file holds, in a place that the object leaves alone, only for the template.
    LoadContext FromTemplate(std::string file, std::string root, std::shared_ptr<const Json> own) const;
    /// "file: place".
    std::string Where() const;

    void Report(std::string_view mistake) const;
    /// Reports `no KIND "name"`, with the nearest of the known names as a remedy.
    void ReportUnknown(std::string_view kind, std::string_view name, const std::vector<std::string>& known) const;
    /// Runs `read`, and reports an exception as a mistake here.
    void Try(const std::function<void()>& read) const;
    /// The content check reports an id that two places claim.
    void ClaimId(std::string_view id) const;
    /// Runs `step` when the outermost load has read everything, before the OnLoaded hooks.
    void Defer(std::function<void()> step) const;

    /// Makes an object of the type that `json`'s "type" names, or else of `wanted`, with default fields.
    /// Reports and returns null when there is no such type or `cast` refuses it.
    std::unique_ptr<Object> Create(const Json& json, const std::type_info& wanted, Caster cast) const;
    /// Reads `target`'s fields, and books its OnLoaded and Check hooks.
    void ReadObject(const Json& json, Object& target, std::initializer_list<std::string_view> except = {"type"}) const;

    // Both report a dangling reference and return null for it, as they do for JSON null.
    /// What a `T*` field names: an asset (by path, or written in place), a template or a local name.
    void* ResolveContent(const Json& json, const std::type_info& wanted, Caster cast) const;
    /// What a `Ref<T>` field names: "../Gate", or "../Gate:BoxCollider2D#feet" for one component among several.
    void* ResolveInScene(const Json& json, const std::type_info& wanted, Caster cast) const;

private:
    /// `own` tells whether the object's own description, rather than its template, gives what is wrong.
    void Report(std::string_view mistake, const Json* own) const;

    std::string file_;
    std::string place_;
    std::string templateFile_;
    std::string templatePlace_;
    std::shared_ptr<const Json> ownDescription_;
    /// What the object's own description says at this place; null where all comes from the template.
    const Json* own_ = nullptr;
    bool record_ = false;
};

/// One copying of an object tree: which original became which copy.
class CopyContext {
public:
    /// From now on references to `original` are re-pointed, and `copy` gets its OnLoaded when all is copied.
    void Map(const Object& original, Object& copy);
    /// Null for an object that is not being copied.
    Object* CopyOf(Handle original) const;
    /// The copies, in the order in which they were mapped.
    std::vector<Object*> Copies() const;
    /// Runs `step` when all fields are copied, before the OnLoaded hooks.
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
    void Finish();

private:
    std::unordered_map<Handle, Object*> copies_;
    std::vector<Handle> order_;
    std::vector<std::function<void()>> deferred_;
};

/// A new object of the same type with copies of `original`'s described fields.
std::unique_ptr<Object> CloneObject(const Object& original, CopyContext* context = nullptr);

/// One call that content has wired to an event.
struct WiredCall {
    Ref<Object> target;
    std::string member;
    const ValueType* argumentType = nullptr;
    /// Null when the event's own argument is passed on.
    std::shared_ptr<void> argument;

    /// `passed` is the type of the event's argument, if it has exactly one.
    static std::vector<WiredCall> ReadAll(const Json& json, const std::type_info* passed, LoadContext& context);
    WiredCall CopiedFor(CopyContext* context) const;
    void Run(void* passed) const;
};

} // namespace Velmora
