#pragma once

#include "platform/core/Application.h"
#include "platform/scene/Component.h"

namespace Corvantis::Singleton {

/// What every kind of manager component remembers about its one instance.
template <class T>
class CachedInstance : public Component {
public:
    static bool HasExistingInstance() { return static_cast<bool>(Cache().Instance); }
    static bool Quitting() { return Cache().Quitting; }

protected:
    struct State {
        Ref<T> Instance;
        bool Quitting = false;
    };

    static State& Cache() { return Service<State>(); }

    void OnApplicationQuit() override { Cache().Quitting = true; }
};

/// A manager that is placed in each scene that needs it. It is found on first use, and never created.
template <class T>
class Singleton : public CachedInstance<T> {
public:
    /// None in a scene without one.
    static Ref<T> Instance() {
        if (!HasInstance()) EnsureInstanceExists();
        return Cache().Instance;
    }

    /// Never searches, so it is false until something has asked for the instance in this scene.
    static bool HasInstance() { return Singleton::HasExistingInstance(); }

    static void EnsureInstanceExists() {
        if (HasInstance()) return;
        if (Cache().Quitting && Service<Application>().IsPlaying) {
            Log::Warning("Attempt to use a Singleton of type '{0}' during shutdown.", FullTypeName(typeid(T)));
            return;
        }
        Cache().Instance = FindComponent<T>();
    }

    virtual void SetInstance(Ref<T> instance) {
        if (instance) Cache().Instance = instance;
    }

private:
    using CachedInstance<T>::Cache;
};

/// A manager that is found on first use, or else created on a new object named after it.
template <class T, bool OutlivesScenes>
class CreatedOnDemand : public CachedInstance<T> {
public:
    /// None only during shutdown.
    static Ref<T> Instance() {
        if (!Cache().Instance) EnsureInstanceExists();
        return Cache().Instance;
    }

    /// Searches, but neither caches nor creates.
    static bool HasInstance() { return Cache().Instance || FindComponent<T>(); }

    static void EnsureInstanceExists() {
        if (Cache().Instance) return;
        if (Cache().Quitting) {
            Log::Warning(OutlivesScenes ? "Attempt to instantiate a PersistentSingleton of type '{0}' during shutdown."
                                        : "Attempt to instantiate a AutoSingleton of type '{0}' during shutdown.",
                         FullTypeName(typeid(T)));
            return;
        }
        Cache().Instance = FindComponent<T>();
        if (!Cache().Instance) CreateInstance();
    }

    static void CreateInstance() {
        SceneObject& host = SceneObject::Create(ShortTypeName(typeid(T)));
        // Not left to Awake, which would never run in a scene that is being unloaded.
        if (OutlivesScenes) host.KeepAcrossScenes();
        Cache().Instance = host.AddComponent<T>();
    }

protected:
    void Awake() override {
        if (FindComponents<T>().size() > 1) {
            Log::Warning(OutlivesScenes ? "Persistent singleton already exists! Don't include in scene.{0}"
                                        : "Auto singleton already exists! Don't include in scene.{0}",
                         this->ToString());
        }
        if (OutlivesScenes) this->Host().KeepAcrossScenes();
    }

private:
    using CachedInstance<T>::Cache;
};

/// A service that lasts for the whole run.
template <class T>
using PersistentSingleton = CreatedOnDemand<T, true>;

/// A service that ends with its scene.
template <class T>
using AutoSingleton = CreatedOnDemand<T, false>;

}
