#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Corvantis {

/// Keeps one file up to date from its own thread. Whenever the process dies, the file holds one whole text that it was
/// given, or the file that it replaces. A file reached through symbolic links is written where they lead. After a
/// failure it tries again twice a second.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::string path);

    /// Replaces a text that has not been written yet.
    void Write(std::string text);
    /// Nothing is written until the file that is there now has been renamed to this.
    void MoveAsideFirst(std::string path);
    /// Returns once the latest text has been tried.
    void Flush();
    /// Gives each cause once, however often it recurs before a write succeeds.
    std::optional<std::string> TakeFailure();

    /// Makes the folder and those above it that are missing, each synced into its parent.
    static void MakeFolder(const std::string& path);

private:
    void Run(std::stop_token stop);

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::string> _unwritten;
    std::string _asidePath;
    uint64_t _requested = 0;
    uint64_t _attempted = 0;
    std::string _failure;
    bool _failureIsNew = false;
    std::jthread _thread;  ///< Last, so that it starts after and ends before the rest.
};

}
