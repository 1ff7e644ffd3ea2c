#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvantis {

class BackgroundWriter;

/// Texts by key that outlive the run, in one file under $XDG_DATA_HOME/quorvel/: `Service<PreferenceStore>()`.
///
/// Every change is written at once on another thread, and a write that fails is logged and tried again. A file that
/// cannot be read is kept aside before it would be replaced, and so is an entry of it that is not a text. One store at
/// a time may use the folder, so that no copy of the game writes back what another has replaced.
class PreferenceStore {
public:
    /// Throws std::runtime_error while another store, in this process or another, uses the same folder.
    PreferenceStore();
    ~PreferenceStore();

    const std::string& FilePath() const { return _path; }

    std::optional<std::string> Get(const std::string& key) const;
    /// Throws std::invalid_argument for what the file could not give back: more than a megabyte, or not UTF-8.
    void Set(const std::string& key, std::string value);
    void Remove(const std::string& key);

    /// Copies a value that its reader could not understand to a key that nothing overwrites, and returns that key.
    std::string KeepAside(const std::string& key);

    /// Waits until the changes so far are on disk, or have failed to get there once more.
    void Flush();

private:
    void TakeFolder();
    void Read();
    void Write();
    void ReportFailure();

    std::string _path;
    std::map<std::string, std::string> _values;
    std::unique_ptr<BackgroundWriter> _writer;
    int _folder = -1;  ///< Open, and locked, for as long as the store lives.
};

}
