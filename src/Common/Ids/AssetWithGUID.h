#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// An authored asset that saves name by its persistent id. Ids are given when content is written and checked unique
/// across all assets and scene objects; the game only compares them.
class AssetWithGUID : public Asset {
public:
    const std::string& Id() const { return _id; }

private:
    VELMORA_DESCRIBED;
    std::string _id;
};

/// Gives a scene object a persistent id, by which its saved state is filed.
class GuidObject : public Component {
public:
    const std::string& Id() const { return objID; }

    std::string objID;
};

/// An authored table from id to asset, through which loaders turn saved ids back into assets. A game table is a
/// subclass that names T and describes the field:
///
///     class TeaDatabase : public GUIDAssetDatabase<TeaAsset> {};
///     VELMORA_TYPE(TeaDatabase, Asset) { GUIDAssetDatabase<TeaAsset>::DescribeFields(type); }
template <class T>
class GUIDAssetDatabase : public Asset {
public:
    /// Throws MissingKeyError.
    T* operator[](const std::string& id) const { return allItems[id]; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("allItems", &GUIDAssetDatabase::allItems);
    }

    GenericDictionary<std::string, T*> allItems;
};

} // namespace Velmora::Common
