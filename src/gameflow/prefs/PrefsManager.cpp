/*
 * Moves text between callers and the preference store. The typed templates of the header end in
 * SaveRecord and LoadRecord, which wrap a conversion to or from JSON around the plain Save and
 * Load. Save only sets a value in the store, and Commit flushes it.
 */
#include "gameflow/prefs/PrefsManager.h"

#include "platform/core/Text.h"
#include "platform/storage/PreferenceStore.h"

namespace Corvantis::Prefs {

bool PrefsManager::Save(const std::string& key, const std::string& data) {
    try {
        Service<PreferenceStore>().Set(key, data);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("PrefsManager.Save(): Failed to save key '{0}': {1}", key, error.what());
        return false;
    }
}

// The conversion runs inside this try, so its exceptions are caught here. Save catches those of
// the store itself, so one failure gives one warning.
bool PrefsManager::SaveRecord(const std::string& key, const TypeInfo& type, FunctionRef<std::string()> write) {
    try {
        return Save(key, write());
    } catch (const std::exception& error) {
        Log::Warning("PrefsManager.Save(): Failed to save key '{0}' for '{1}': {2}", key, type.Name, error.what());
        return false;
    }
}

std::string PrefsManager::Load(const std::string& key, std::string defaultValue) {
    try {
        return Service<PreferenceStore>().Get(key).value_or(defaultValue);
    } catch (const std::exception& error) {
        Log::Warning("PrefsManager.Load(): Failed to load key '{0}': {1}", key, error.what());
        return defaultValue;
    }
}

bool PrefsManager::LoadRecord(const std::string& key, const TypeInfo& type,
                              FunctionRef<std::vector<std::string>(const std::string&)> read) {
    // A missing key, a failed read and a stored empty text all arrive here as an empty string, and
    // the caller's record stays untouched.
    const std::string json = Load(key, std::string());
    if (json.empty()) return false;
    std::string problem;
    try {
        // By now the read may have changed part of the record, so false does not mean unchanged.
        const std::vector<std::string> problems = read(json);
        if (problems.empty()) return true;
        problem = Join(problems, "; ");
    } catch (const ContentError& error) {
        problem = error.what();
    }
    PreferenceStore& store = Service<PreferenceStore>();
    // KeepAside is called while the message is built: without this warning the text would not be
    // kept either.
    Log::Warning("PrefsManager.Load(): Failed to load key '{0}' for '{1}': {2}", key, type.Name,
                 Format("{0}. The text is kept as '{1}' in {2}", problem, store.KeepAside(key), store.FilePath()));
    return false;
}

bool PrefsManager::HasKey(const std::string& key) const {
    return Service<PreferenceStore>().Get(key).has_value();
}

void PrefsManager::Commit() {
    Service<PreferenceStore>().Flush();
}

void PrefsManager::Delete(const std::string& key) {
    Service<PreferenceStore>().Remove(key);
    Commit();
}

}
