/*
 * Loads an asset by name when it is first asked for, and hands out the cached object afterwards. A
 * type with a loader builds the object from the file itself; otherwise the file is parsed and its
 * members are read into a new object of the type it names. Loads can nest, as a member may refer
 * to a further asset, and a load that throws takes back what was cached since it began.
 */
#include "platform/content/Asset.h"

#include "platform/content/internal/AssetCache.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace Corvantis {

Asset& AssetCache::Load(std::string_view name, const TypeInfo& type) {
    // One image may be loaded as several types of asset, but a described file is of the type that it says.
    const TypeInfo* key = type.LoadAsset ? &type : nullptr;
    if (!Find(name, key)) {
        const AssetFile file(Service<ContentFiles>(), name, type.AssetExtension);
        Transact([&] {
            if (type.LoadAsset) {
                AddAsset(name, key, type.LoadAsset(file));
            } else {
                LoadDescribed(file, type);
            }
        });
    }
    Object* asset = Find(name, key);
    // The type is checked for a cached object too, since a described one is kept under its name
    // alone and may have been loaded as another type.
    if (!asset || !type.Instances->Includes(*asset)) throw ContentError(Format("{0}: not a {1}", name, type.Name));
    return static_cast<Asset&>(*asset);
}

void AssetCache::LoadDescribed(const AssetFile& file, const TypeInfo& expected) {
    const DataNode source = DataNode::Parse(file.Read(), file.Path);
    const DataNode* typeName = source.Find("Type");
    const TypeInfo* type = typeName && typeName->AsText() != expected.Name ? FindType(typeName->AsText()) : &expected;
    std::unique_ptr<Object> created = type && type->Construct ? type->Create() : nullptr;
    if (!created || !expected.Instances->Includes(*created)) {
        (typeName ? *typeName : source).Fail(Format("expected a type of {0}", expected.Name));
    }

    // Cached before its fields are read, so that an asset that refers back to this one finds it
    // instead of loading it without end.
    Asset& asset = AddAsset(file.Name, nullptr, std::shared_ptr<Asset>(static_cast<Asset*>(created.release())));
    for (const DataNode& member : source.Members()) {
        if (&member != typeName) type->ReadField(static_cast<Object*>(&asset), member, {});
    }
    asset.OnLoaded(source);
}

Asset& AssetCache::AddAsset(std::string_view name, const TypeInfo* type, std::shared_ptr<Asset> asset) {
    asset->_assetName = name;
    Add(name, type, asset);
    return *asset;
}

Object* AssetCache::Find(std::string_view name, const TypeInfo* type) const {
    const auto found = _byName.find(Key(name, type));
    return found == _byName.end() ? nullptr : found->second.get();
}

void AssetCache::Transact(FunctionRef<void()> load) {
    const size_t count = _inOrder.size();
    try {
        load();
    } catch (...) {
        // Entries are kept in order of adding, so those beyond the count belong to this load or to
        // loads nested in it, even nested ones that succeeded.
        RemoveAfter(count);
        throw;
    }
}

void AssetCache::Add(std::string_view name, const TypeInfo* type, std::shared_ptr<Object> object) {
    _byName[_inOrder.emplace_back(name, type)] = std::move(object);
}

void AssetCache::RemoveAfter(size_t count) {
    while (_inOrder.size() > count) {
        _byName.erase(_inOrder.back());
        _inOrder.pop_back();
    }
}

void LoadFor(const DataNode& node, FunctionRef<void()> load) {
    try {
        load();
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

Asset& Assets::Load(std::string_view name, const TypeInfo& type) {
    return Service<AssetCache>().Load(name, type);
}

bool Assets::Exists(std::string_view name, const TypeInfo& type) {
    return AssetFile(Service<ContentFiles>(), name, type.AssetExtension).Exists();
}

Handle Detail::ReadAssetReference(const DataNode& node, const TypeInfo& type) {
    Handle asset;
    if (node.IsNull()) return asset;
    // Read outside the try, so a value that is not a text throws even for a type that may be left
    // out.
    const std::string& name = node.AsText();
    try {
        LoadFor(node, [&] { asset = Assets::Load(name, type).Identity(); });
    } catch (const ContentError& error) {
        if (!type.LeftOutWhenBroken) throw;
        Log::Error("{0}", error.what());
    }
    return asset;
}

}
