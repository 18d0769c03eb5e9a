#pragma once

#include "Common/Ids/AssetWithGUID.h"

namespace Velmora::Common {

/// An authoring aid: the ids of scene objects with their scenes, so that an id used in two scenes is reported.
class GUIDRepeatTable : public Asset {
public:
    struct Entry {
        std::string guid;
        std::string scene;
        std::string sceneObjName;
    };

    /// Takes the object's id, the loaded scene's name and the object's name.
    void AddFrom(const GuidObject& object);
    /// Logs an error for each entry whose id was first seen in another scene; one scene may repeat an id.
    void Verify() const;

    std::vector<Entry> entries;
};

} // namespace Velmora::Common
