#pragma once

#include "platform/content/ContentFiles.h"
#include "platform/content/Describe.h"
#include "platform/core/Guard.h"

namespace Corvantis {

/// Shared data that is loaded by name, once, and kept for the run.
///
/// By default the file is "<name>.json" and holds the described fields, and a "Type" where it is a derived one. A type
/// with a format of its own declares
///     static constexpr std::string_view Extension = ".png";
///     static std::unique_ptr<Texture> Load(const AssetFile& file);
/// An asset made while playing (a render texture, a dynamic mesh) is simply owned by whoever makes it. A sound, picture
/// or model that content can do without declares
///     static constexpr bool LeftOutWhenBroken = true;
class Asset : public Object {
public:
    /// Empty for one that was not loaded.
    const std::string& AssetName() const { return _assetName; }
    std::string ToString() const override { return _assetName.empty() ? Object::ToString() : _assetName; }

    /// Runs once the described fields are read. Refuse what does not make sense with `source.Fail`.
    virtual void OnLoaded([[maybe_unused]] const DataNode& source) {}

    template <class T>
    static void Classify(TypeInfo& info) {
        info.AssetExtension = ".json";
        if constexpr (requires { T::Extension; }) {
            info.AssetExtension = T::Extension;
            info.LoadAsset = [](const AssetFile& file) -> std::unique_ptr<Asset> { return T::Load(file); };
        }
        if constexpr (requires { T::LeftOutWhenBroken; }) info.LeftOutWhenBroken = T::LeftOutWhenBroken;
    }

private:
    friend class AssetCache;

    std::string _assetName;
};

namespace Assets {

Asset& Load(std::string_view name, const TypeInfo& type);
bool Exists(std::string_view name, const TypeInfo& type);

/// Throws a ContentError when the file is missing, damaged or of another type.
template <class T>
Ref<T> Load(std::string_view name) {
    return Ref<T>::FromIdentity(Load(name, TypeOf<T>()).Identity());
}

/// None when the file is missing. One that is damaged or of another type is also logged as an error.
template <class T>
Ref<T> Find(std::string_view name) {
    Ref<T> asset;
    if (Exists(name, TypeOf<T>())) Guarded(nullptr, [&] { asset = Load<T>(name); });
    return asset;
}

}

}
