#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Object.h"

#include <string_view>

namespace Velmora {

/// Authored data that is loaded once, shared by all who name it, and lives until the engine ends. Hold it as `T*`.
class Asset : public Object {
public:
    Asset() = default;
    Asset(const Asset&) = delete;

    /// The last step of its path, unless content gives a "name".
    const std::string& Name() const { return name_; }
    /// What content calls it, such as "items/jade-key".
    const std::string& ContentPath() const { return path_; }
    std::string LogName() const override { return path_.empty() ? TypeName() : path_; }

    /// Answers references of the form "path#part", such as a sprite of a sheet; null when there is none. It may be
    /// asked as soon as this asset's fields are read, before OnLoaded.
    virtual Object* FindPart(std::string_view /*part*/) { return nullptr; }
    /// For types described with `FromFiles`: takes the file's bytes in place of fields. Throws or reports mistakes.
    virtual void ReadFile(std::string /*bytes*/, LoadContext&) {}

private:
    VELMORA_DESCRIBED;
    friend class ContentStore;

    std::string name_;
    std::string path_;
};

/// A ".txt" or ".csv" file.
class TextAsset : public Asset {
public:
    std::string text;

    void ReadFile(std::string bytes, LoadContext&) override { text = std::move(bytes); }
};

} // namespace Velmora
