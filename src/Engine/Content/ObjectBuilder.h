#pragma once

#include "Engine/Content/Contexts.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {

/// Builds object trees from content and copies them. An object in a scene or a template is written like this:
///
///     { "name": "Shrine",
///       "template": "templates/checkpoint",       // optional; what follows then overrides the template
///       "position": [3, 2], "rotation": 0, "scale": [-1, 1], "active": true, "tag": "", "layer": "Default",
///       "components": { "Checkpoint": { "healOnTouch": true }, "BoxCollider2D#feet": { "enabled": false } },
///       "children": [ { "name": "Flame", ... } ] }
///
/// An override merges into the template member by member; lists are replaced whole, a null component is removed, and
/// a child overrides the template's child of the same name or else is added. `"positions": [[x, y], ...]` in place of
/// "position" makes one object at each: "Shrine", "Shrine 2" and so on.
class ObjectBuilder {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    /// Makes the objects and components that a list describes, with default fields, so that references can be resolved.
    Objects Create(const Json::Array& descriptions, const LoadContext& context, bool asTemplate);
    /// Reads the fields of everything made so far.
    void ReadFields();

    /// A copy that is in no scene yet. The caller finishes `context`.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original, CopyContext& context);
    /// The component that content calls `key` ("Type" or "Type#label"); the type may be a base.
    static Component* FindComponent(const SceneObject& object, std::string_view key);

    /// Follows a path as content writes it ("../Gate", "Body/Hand", ".", "/Player"), also among the top objects that
    /// are still being built. Null when it leads nowhere; given a context, that is reported there.
    static SceneObject* Follow(SceneObject& from, std::string_view path, const LoadContext* report = nullptr);

    /// Builds one described object into the running scene, as a scene file would. Paths may reach objects already
    /// there.
    static Ref<SceneObject> Spawn(const Json& description, const LoadContext& context, Ref<SceneObject> parent = {});

private:
    /// The template file that an object is made from, and what that file calls the object.
    struct TemplateOrigin {
        std::string file;
        std::string root;
        /// The object's own description, without the template's.
        std::shared_ptr<const Json> own;
    };
    struct Unread {
        Object* target;
        Json fields;
        LoadContext context;
    };

    void CreateInto(Objects& siblings, SceneObject* parent, const Json& description, const LoadContext& context);
    std::unique_ptr<SceneObject> CreateObject(const Json& description, SceneObject* parent, const LoadContext& context,
                                              const TemplateOrigin* origin);
    void CreateComponent(SceneObject& object, const std::string& key, const Json& fields, const LoadContext& context);
    Json Expand(const Json& description, const LoadContext& context, std::optional<TemplateOrigin>& origin);

    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyContext& context);
    static void CopyFields(const SceneObject& original, SceneObject& copy, CopyContext& context);

    std::vector<Unread> unread_;
    std::vector<SceneObject*> roots_;
};

} // namespace Velmora
