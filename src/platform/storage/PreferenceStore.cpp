/*
 * Answers from a map in memory, and hands the whole map as JSON to a background writer whenever it
 * changes. The file is read only during construction, after the folder has been locked, so that no
 * other store can change it between that reading and the later writes. What cannot be read is set
 * aside under another name, be it the whole file or one entry. Failed writes come to light on the
 * caller's side, at the end of a frame or in Flush.
 */
#include "platform/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/content/DataNode.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/BackgroundWriter.h"

namespace Corvantis {
namespace {

namespace fs = std::filesystem;

// Bytes, for the value alone: one of exactly 1,048,576 is still accepted.
constexpr size_t LargestValue = 1 << 20;
/// Bytes. A value takes six times its size at most once escaped, and a few of them may be kept aside: anything larger
/// was not written by the store, and is not read whole.
constexpr off_t LargestFile = off_t(64) << 20;

fs::path DataHome() {
    const char *chosen = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    return chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / ".local/share";
}

/// True also when the system will not say.
bool MayExist(const std::string& path) {
    // Looks at a link itself, so that a name held by a dangling link counts as taken.
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// The reason for a link that leads nowhere, or nothing.
std::optional<std::string> DanglingLink(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) ||
        fs::status(path, error).type() != fs::file_type::not_found) {
        return std::nullopt;
    }
    return Format("{0} is a link to '{1}', which does not exist", fs::path(path).filename().string(),
                  fs::read_symlink(path, error).string());
}

/// Throws with the system's own reason, which names the file.
std::string ReadWhole(const std::string& path) {
    const std::string name = fs::path(path).filename();
    const auto fail = [&](int error) { throw std::system_error(error, std::generic_category(), name); };
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) fail(errno);
    const Finally closeFile([&] { close(file); });
    struct stat status {};
    if (fstat(file, &status) < 0) fail(errno);
    if (S_ISDIR(status.st_mode)) fail(EISDIR);
    // Checked before the reserve below, which would otherwise ask for as much memory as the file
    // claims to need.
    if (status.st_size > LargestFile) {
        throw std::length_error(Format("{0} holds {1} bytes, far more than the game writes", name, status.st_size));
    }
    std::string text;
    text.reserve(static_cast<size_t>(status.st_size));
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer.data(), buffer.size()));
        if (count < 0) fail(errno);
        if (count == 0) return text;
        // Checked again while reading, as the file may grow after fstat or report a size that says
        // little about its contents.
        if (text.size() + static_cast<size_t>(count) > static_cast<size_t>(LargestFile)) fail(EFBIG);
        text.append(buffer.data(), static_cast<size_t>(count));
    }
}

}

PreferenceStore::PreferenceStore()
    : _path(DataHome() / "quorvel/preferences.json"), _writer(std::make_unique<BackgroundWriter>(_path)) {
    TakeFolder();
    if (const std::optional<std::string> reason = DanglingLink(_path)) {
        // Nothing is set aside here, as there is no old file: the writer follows the link and
        // makes the folder it leads to.
        Log::Warning("The preferences cannot be read ({0}). The next save writes them there", *reason);
    } else if (MayExist(_path)) {
        try {
            Read();
        } catch (const std::exception& error) {
            // Whatever the failure, even to find the memory, the game goes on without them.
            _values.clear();
            std::string aside = _path + ".unreadable";
            for (int number = 2; MayExist(aside); ++number) aside = Format("{0}.unreadable-{1}", _path, number);
            Log::Warning("The preferences cannot be read ({0}). The next save keeps them as {1}", error.what(), aside);
            _writer->MoveAsideFirst(aside);
        }
    }
    // Last, as a store that is not made must not be called.
    Engine::Attach(Stage::FrameEnd, [this] { ReportFailure(); });
}

// Flushes while the folder is still locked, and before the writer ends, which would drop a waiting
// text. It waits for an attempt, not for success, so a failing disk cannot hold up the end for
// good.
PreferenceStore::~PreferenceStore() {
    Flush();
    if (_folder >= 0) close(_folder);
}

void PreferenceStore::TakeFolder() {
    const std::string folder = fs::path(_path).parent_path();
    try {
        BackgroundWriter::MakeFolder(folder);
    } catch (const std::exception&) {
        return;  // Each write will say why it failed.
    }
    // Locks the folder and not the file, since each save puts a new file in place and a lock would
    // stay with the old one. The lock belongs to this opening of the folder, so a second store in
    // the same process is refused too. Only EWOULDBLOCK proves another holder.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Where the system has no locks, saving matters more.
    if (_folder < 0 || flock(_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws, so the folder is closed here.
    close(std::exchange(_folder, -1));
    throw std::runtime_error(Format("another copy of the game is running, with its preferences in {0}", folder));
}

void PreferenceStore::Read() {
    const DataNode file = DataNode::Parse(ReadWhole(_path), _path);
    // Handled after the loop, once all readable entries are in the map, so that KeepAside sees
    // which keys are taken. The pointers lead into `file`, which has to outlive them.
    std::vector<std::pair<const DataNode*, std::string>> unreadable;
    for (const DataNode& entry : file.Members()) {
        try {
            _values[entry.Key()] = entry.AsText();
        } catch (const ContentError& error) {
            unreadable.emplace_back(&entry, error.what());
        }
    }
    for (const auto& [entry, reason] : unreadable) {
        // Under its own key only for a moment, because KeepAside copies from the map.
        _values[entry->Key()] = entry->ToJson();
        const std::string aside = KeepAside(entry->Key());
        _values.erase(entry->Key());
        Log::Warning("The preference '{0}' cannot be read ({1}). It is kept as '{2}' in {3}", entry->Key(), reason,
                     aside, _path);
    }
    // Replaces the text queued by the last KeepAside, which still has the entry under its old key.
    if (!unreadable.empty()) Write();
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
    // A missing key differs even from an empty text, so setting "" for the first time is stored.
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
    // Stops at a key that is free or already holds this very value, so repeated calls do not pile
    // up copies. If 'score.unreadable' holds another text, the copy goes to 'score.unreadable-2',
    // and a second call with the same value returns that key again.
    for (int number = 2; Get(aside).value_or(value) != value; ++number)
        aside = Format("{0}.unreadable-{1}", key, number);
    _values[aside] = value;
    Write();
    return aside;
}

void PreferenceStore::Flush() {
    _writer->Flush();
    // Reports here as well, since no further frame may end after the destructor's call.
    ReportFailure();
}

void PreferenceStore::ReportFailure() {
    if (const auto failure = _writer->TakeFailure()) Log::Warning("The preferences are not saved yet: {0}", *failure);
}

}
