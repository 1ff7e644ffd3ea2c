#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Prefs {

/// The one gateway to the preference store. Records go in and out as JSON, and every failure becomes a warning and a
/// false or default result.
class PrefsManager : public Singleton::PersistentSingleton<PrefsManager> {
public:
    bool Save(const std::string& key, const std::string& data);
    template <Described T>
    bool Save(const std::string& key, const T& state) {
        return SaveRecord(key, TypeOf<T>(), [&] { return ToJson(state); });
    }

    std::string Load(const std::string& key, std::string defaultValue);
    /// Overwrites the fields that the stored text has. False when there is none, or not all of it can be read: a field
    /// that cannot be read keeps its value, and an item of a list that cannot be read is left out. Such text is kept
    /// aside, as the next save would replace it.
    template <Described T>
    bool Load(const std::string& key, T& state) {
        return LoadRecord(key, TypeOf<T>(),
                          [&](const std::string& json) { return OverwriteWhatCanBeRead(state, json, key); });
    }

    bool HasKey(const std::string& key) const;
    /// These two wait for the disk.
    void Commit();
    void Delete(const std::string& key);

    /// Nothing that is stored is secret.
    static std::string Encrypt(std::string text) { return text; }
    static std::string Decrypt(std::string text) { return text; }

private:
    bool SaveRecord(const std::string& key, const TypeInfo& type, FunctionRef<std::string()> write);
    bool LoadRecord(const std::string& key, const TypeInfo& type,
                    FunctionRef<std::vector<std::string>(const std::string&)> read);
};

}
