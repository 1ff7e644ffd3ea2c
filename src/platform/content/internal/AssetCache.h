#pragma once

#include "platform/content/Asset.h"
#include "platform/core/FunctionRef.h"

namespace Corvantis {

/// Everything that has been loaded by name: assets, and the roots of templates.
class AssetCache {
public:
    Asset& Load(std::string_view name, const TypeInfo& type);

    /// `type` is null for what is identified by its name alone.
    Object* Find(std::string_view name, const TypeInfo* type) const;

    /// Runs a load as a whole. Files may refer to each other in circles, so each is added before its fields are read;
    /// if anything fails, all that the load has added is taken out again.
    void Transact(FunctionRef<void()> load);
    void Add(std::string_view name, const TypeInfo* type, std::shared_ptr<Object> object);

    void Clear() { RemoveAfter(0); }

private:
    using Key = std::pair<std::string, const TypeInfo*>;

    Asset& AddAsset(std::string_view name, const TypeInfo* type, std::shared_ptr<Asset> asset);
    void LoadDescribed(const AssetFile& file, const TypeInfo& expected);
    void RemoveAfter(size_t count);

    std::map<Key, std::shared_ptr<Object>> _byName;
    std::vector<Key> _inOrder;
};

/// Runs a load that `node` asked for, and adds that place to the error of a missing or broken file.
void LoadFor(const DataNode& node, FunctionRef<void()> load);

}
