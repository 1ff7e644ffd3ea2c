/*
 * Saves the latest text to one file on a separate thread, so that Write need not wait for the
 * disk. Write leaves the text under the mutex and wakes Run, which copies it, drops the lock while
 * Replace works, and takes it again to record the outcome. Flush learns of progress from two
 * counters: requests raise _requested, and Run moves _attempted up behind it.
 */
#include "platform/storage/BackgroundWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/core/Guard.h"

namespace Corvantis {
namespace {

template <class Result>
Result Checked(Result result, const std::string& path) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path);
    return result;
}

void WriteAndSync(const std::string& path, std::string_view text) {
    int file = Checked(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), path);
    const Finally discardOnFailure([&] {
        if (file < 0) return;
        close(file);
        unlink(path.c_str());
    });
    while (!text.empty()) text.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(file, text.data(), text.size())), path));
    // Has to precede the rename in Replace, or a power cut could leave the final name on a file
    // without its contents.
    Checked(fsync(file), path);
    // The exchange sets `file` to -1 first, so that the guard neither closes it again nor deletes
    // the finished file.
    Checked(close(std::exchange(file, -1)), path);
}

/// Where the symbolic links at `path`, if any, lead.
std::string Resolved(std::string path) {
    // A relative target counts from the link's own folder: /a/b leading to ../c/d gives /c/d. The
    // limit ends a ring of links.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
        if (notALink) break;
        path = (std::filesystem::path(path).parent_path() / target).lexically_normal();
    }
    return path;
}

/// Gives the old file a second name, so that there is never a moment without one. A folder, or a file system without
/// links, has it moved instead.
void KeepOld(const std::string& path, const std::string& asidePath) {
    if (link(path.c_str(), asidePath.c_str()) == 0 || errno == ENOENT || errno == EEXIST) return;
    if (rename(path.c_str(), asidePath.c_str()) < 0 && errno != ENOENT) Checked(-1, asidePath);
}

/// Clears `asidePath` once the old file is there.
void Replace(const std::string& path, std::string_view text, std::string& asidePath) {
    const std::string target = Resolved(path), newPath = target + ".new";
    const std::string folderPath = std::filesystem::path(target).parent_path();
    BackgroundWriter::MakeFolder(folderPath);
    const int folder = Checked(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folderPath);
    const Finally closeFolder([&] { close(folder); });

    WriteAndSync(newPath, text);
    if (!asidePath.empty()) KeepOld(target, asidePath);
    // Still set if KeepOld throws, so that the next attempt repeats it. Cleared before the rename,
    // so that a failure from there on does not set the new file aside.
    asidePath.clear();
    Checked(rename(newPath.c_str(), target.c_str()), target);
    Checked(fsync(folder), folderPath);
}

}

BackgroundWriter::BackgroundWriter(std::string path)
    : _path(std::move(path)), _thread([this](std::stop_token stop) { Run(stop); }) {}

void BackgroundWriter::Write(std::string text) {
    const std::lock_guard lock(_mutex);
    _unwritten = std::move(text);
    ++_requested;
    _changed.notify_all();
}

void BackgroundWriter::MoveAsideFirst(std::string path) {
    const std::lock_guard lock(_mutex);
    _asidePath = std::move(path);
}

// The raised count also cuts short the pause after a failure. If attempt 5 is under way, this asks
// for 6: should 5 succeed with the latest text, _attempted jumps to 6; should it fail, Run goes
// round again at once as 6.
void BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    if (!_unwritten) return;
    const uint64_t request = ++_requested;
    _changed.notify_all();
    _changed.wait(lock, [&] { return _attempted >= request; });
}

void BackgroundWriter::MakeFolder(const std::string& path) {
    std::error_code ignored;
    if (path.empty() || std::filesystem::is_directory(path, ignored)) return;
    const std::string parent = std::filesystem::path(path).parent_path();
    MakeFolder(parent);
    if (mkdir(path.c_str(), 0777) < 0 && errno != EEXIST) Checked(-1, path);
    // Until its parent is on disk, a new folder may vanish with everything in it.
    const std::string parentPath = parent.empty() ? "." : parent;
    const int folder = Checked(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), parentPath);
    const Finally closeFolder([&] { close(folder); });
    Checked(fsync(folder), parentPath);
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failureIsNew, false) ? std::optional(_failure) : std::nullopt;
}

// A stop ends the loop even with a text waiting, so an owner that wants it saved calls Flush
// first.
void BackgroundWriter::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return _unwritten.has_value(); }) && !stop.stop_requested()) {
        const uint64_t request = _requested;
        // A copy, since _unwritten has to stay set: Flush takes an empty one as finished, and a
        // failed text is tried again.
        const std::string text = *_unwritten;
        std::string asidePath = _asidePath, failure;
        lock.unlock();
        try {
            Replace(_path, text, asidePath);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();

        _asidePath = asidePath;
        // A success empties _failure, so the same cause counts as new after it.
        if (failure != _failure) _failureIsNew = !failure.empty();
        _failure = failure;
        if (failure.empty() && _unwritten == text) _unwritten.reset();
        _attempted = _unwritten ? request : _requested;
        _changed.notify_all();
        if (!failure.empty()) {
            _changed.wait_for(lock, stop, std::chrono::milliseconds(500), [&] { return _requested != request; });
        }
    }
}

}
