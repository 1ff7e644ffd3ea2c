/*
 * Reads and looks up files for a baking step and notes each path that was asked for, found or not,
 * so that the baker can tell later whether the result is out of date.
 */
#include "bake/Job.h"

#include <fstream>
#include <sstream>

namespace Corvantis::Bake {

std::optional<std::string> TryReadFile(const FilePath& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string Job::Read(const FilePath& file) {
    _inputs.insert(file);
    std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

std::optional<FilePath> Job::FindShared(std::string_view name) {
    // For a source at a/b/x.land this tries a/b, then a, then the root, where the empty folder
    // ends the loop.
    for (FilePath folder = _source.lexically_relative(_root).parent_path();; folder = folder.parent_path()) {
        // A place where it is missing is watched too: a file put there later takes over.
        const FilePath file = *_inputs.insert(_root / folder / name).first;
        if (exists(file)) return file;
        if (folder.empty()) return std::nullopt;
    }
}

}
