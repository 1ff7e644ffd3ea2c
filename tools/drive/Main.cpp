/*
 * Runs a script of commands against the game and turns the outcome into an exit code. Run handles
 * the usage text, counts the errors that the game logs, and hands the parsed options to Play,
 * which feeds the script to a Session line by line. Any exception ends the run with a message and
 * a failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Session.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace Corvantis::Drive {
namespace {

constexpr const char* Usage =
    "usage: quorvel-drive [--seed N] [--fps N] [--size WxH] [--touch] [--draw] [--listen FILE.wav] SCRIPT "
    "[-- game arguments]";

/// Points the preference store at a folder of its own for as long as it lives, unless the caller has chosen one.
class TemporaryStore {
public:
    TemporaryStore() {
        if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen) return;
        // mkdtemp replaces the X's in this very string, so that it then holds the real path.
        _folder = std::filesystem::temp_directory_path() / "quorvel-drive-XXXXXX";
        if (!mkdtemp(_folder.data())) throw std::runtime_error("cannot make a temporary folder");
        setenv("XDG_DATA_HOME", _folder.c_str(), 1);
    }

    ~TemporaryStore() {
        std::error_code ignored;
        // The folder's name is empty when the caller chose the store, which must not be deleted.
        // The error code keeps the removal from throwing out of a destructor.
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::string _folder;
};

void Play(const Options& options) {
    std::ifstream file;
    if (options.Script != "-") {
        file.open(options.Script);
        // Opening a directory for reading can succeed on Linux, hence the separate test.
        if (!file || std::filesystem::is_directory(options.Script)) {
            throw std::runtime_error("cannot read " + options.Script);
        }
    }
    std::istream& script = file.is_open() ? file : std::cin;

    // Declared before the session, so that the variable is set when the game starts and the folder
    // outlives it.
    const TemporaryStore store;
    Session session(options);
    int32_t lineNumber = 1;
    for (std::string line; std::getline(script, line); ++lineNumber) {
        try {
            RunLine(session, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{0}:{1}: {2}: {3}", options.Script, lineNumber, line, error.what()));
        }
    }
    // Reached only when every line has succeeded; a failed script leaves no recording.
    session.SaveRecording();
}

int Run(std::span<const std::string> arguments) {
    if (arguments.empty() || arguments[0] == "--help") {
        fmt::print(arguments.empty() ? stderr : stdout, "{}\n", Usage);
        return arguments.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    int32_t errors = 0;
    Log::SetSink([&errors](Log::Severity severity, std::string_view message, const Object* context) {
        errors += severity == Log::Severity::Error;
        Log::WriteToStandardError(severity, message, context);
    });
    // The sink refers to the local count, so it must be gone before this function returns.
    const Finally restoreLog([] { Log::SetSink({}); });
    try {
        Play(Options::Parse(arguments));
        // Tested after Play has torn the session down, so errors logged on the way out count too.
        if (errors > 0) throw std::runtime_error(Format("the game logged {0} error(s)", errors));
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvel-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}
}

int main(int count, char** arguments) {
    return Corvantis::Drive::Run(std::vector<std::string>(arguments + 1, arguments + count));
}
