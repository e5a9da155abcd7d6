#pragma once

#include "engine/Engine.h"

namespace ExternalPackages::QueuesTool {

using namespace Zelvo;

/// An authoring tool's note of who took an asset, and when.
struct AssetReference {
    static void Describe(Type<AssetReference>& type) {
        type.Field("path", &AssetReference::path)
            .Field("owner", &AssetReference::owner)
            .Field("timestamp", &AssetReference::timestamp);
    }

    bool operator==(const AssetReference&) const = default;
    /// Throws unless all three are set.
    std::size_t Hash() const {
        const std::hash<std::string> hash;
        return hash(path.value()) ^ hash(owner.value()) ^ hash(timestamp.value());
    }

    OptionalText path, owner, timestamp;
};

/// Such notes, kept as an asset.
class AssetReferenceList : public Asset {
public:
    static void Describe(Type<AssetReferenceList>& type) { type.Field("list", &AssetReferenceList::list); }

    std::vector<AssetReference> list;
};

} // namespace ExternalPackages::QueuesTool
