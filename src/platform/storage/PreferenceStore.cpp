#include "platform/storage/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>

#include "platform/content/ContentFiles.h"
#include "platform/content/DataNode.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/BackgroundWriter.h"

namespace Corvantis {
namespace {

namespace fs = std::filesystem;

constexpr size_t LargestValue = 1 << 20;

fs::path DataHome() {
    const char *chosen = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    return chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / ".local/share";
}

/// True also when the system will not say.
bool MayExist(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}

PreferenceStore::PreferenceStore()
    : _path(DataHome() / "quorvel/preferences.json"), _writer(std::make_unique<BackgroundWriter>(_path)) {
    Engine::Attach(Stage::FrameEnd, [this] { ReportFailure(); });
    if (!MayExist(_path)) return;
    try {
        Read();
    } catch (const ContentError& error) {
        std::string aside = _path + ".unreadable";
        std::error_code ignored;
        for (int number = 2; fs::exists(aside, ignored); ++number) aside = Format("{0}.unreadable-{1}", _path, number);
        Log::Warning("The preferences cannot be read ({0}). The next save keeps them as {1}", error.what(), aside);
        _writer->MoveAsideFirst(aside);
    }
}

PreferenceStore::~PreferenceStore() {
    Flush();
}

void PreferenceStore::Read() {
    ContentFiles folder;
    folder.AddFolder(fs::path(_path).parent_path());
    const DataNode file = DataNode::Parse(folder.Read(fs::path(_path).filename().string()), _path);
    for (const DataNode& entry : file.Members()) _values[entry.Key()] = entry.AsText();
}

void PreferenceStore::Write() {
    DataNode file = DataNode::Record();
    for (const auto& [key, value] : _values) file.Set(key, DataNode::Text(value));
    _writer->Write(file.ToJson(/*pretty*/ true) + '\n');
}

std::optional<std::string> PreferenceStore::Get(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::Set(const std::string& key, std::string value) {
    if (value.size() > LargestValue) throw std::invalid_argument("The value is too large");
    if (DataNode::Parse(DataNode::Text(key + value).ToJson(), _path).AsText() != key + value) {
        throw std::invalid_argument("The text is not UTF-8");
    }
    if (Get(key) == value) return;
    _values[key] = std::move(value);
    Write();
}

void PreferenceStore::Remove(const std::string& key) {
    if (_values.erase(key) > 0) Write();
}

std::string PreferenceStore::KeepAside(const std::string& key) {
    const std::string value = Get(key).value_or("");
    std::string aside = key + ".unreadable";
    for (int number = 2; Get(aside).value_or(value) != value; ++number)
        aside = Format("{0}.unreadable-{1}", key, number);
    _values[aside] = value;
    Write();
    return aside;
}

void PreferenceStore::Flush() {
    _writer->Flush();
    ReportFailure();
}

void PreferenceStore::ReportFailure() {
    if (const auto failure = _writer->TakeFailure()) Log::Warning("The preferences are not saved yet: {0}", *failure);
}

}
