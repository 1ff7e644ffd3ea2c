#pragma once

#include "platform/content/Asset.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace Corvantis::Singleton {

/// A settings asset that is loaded on first use, from the file named after its class.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static std::string FileName() { return ShortTypeName(typeid(T)); }
    static std::string ResourcePath() { return FileName(); }

    static Ref<T> Instance() {
        EnsureInstanceExists();
        return Service<Cache>().Instance;
    }

    static void EnsureInstanceExists() {
        Cache& cache = Service<Cache>();
        if (!cache.Instance) cache.Instance = Assets::Find<T>(ResourcePath());
        if (cache.Instance) return;

        Log::Warning("No instance of {0} found, using default values", FileName());
        cache.Default = std::make_unique<T>();
        cache.Instance = *cache.Default;
        static_cast<ScriptableSingleton&>(*cache.Default).OnCreate();
    }

protected:
    /// Runs on the default instance that stands in for a missing file.
    virtual void OnCreate() {}

private:
    struct Cache {
        Ref<T> Instance;
        std::unique_ptr<T> Default;
    };
};

}
