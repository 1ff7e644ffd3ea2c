/*
 * Finds and reads content files by relative path, looking first in memory and then through the
 * folders, the one added last in front. Locate finds the place on disk for both Exists and Read,
 * so the two agree on which paths are refused. AssetFile splits an asset name into the parts a
 * loader needs.
 */
#include "platform/content/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/content/DataNode.h"
#include "platform/core/Format.h"

namespace Corvantis {

namespace fs = std::filesystem;

void ContentFiles::AddFolder(std::string folder) {
    _folders.insert(_folders.begin(), std::move(folder));
}

void ContentFiles::Add(std::string path, std::string bytes) {
    _inMemory[std::move(path)] = std::move(bytes);
}

bool ContentFiles::Exists(std::string_view path) const {
    return _inMemory.contains(path) || Locate(path);
}

std::string ContentFiles::Read(std::string_view path) const {
    if (const auto found = _inMemory.find(path); found != _inMemory.end()) return found->second;
    const std::optional<std::string> location = Locate(path);
    if (!location) throw ContentError(Format("{0}: there is no such file", path));

    // Opening at the end makes tellg give the size. If opening failed, the size is 0 and the read
    // fails as well, so one check covers both.
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    std::string bytes(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw ContentError(Format("{0}: cannot be read", path));
    return bytes;
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> paths;
    const auto consider = [&](const std::string& path) {
        // The added slash keeps 'Scenes' from matching 'ScenesOld/Home.json'.
        if ((folder.empty() || path.starts_with(std::string(folder) + '/')) && path.ends_with(extension)) {
            paths.insert(path);
        }
    };
    for (const auto& [path, bytes] : _inMemory) consider(path);
    for (const std::string& root : _folders) {
        std::error_code missing;
        // With the error code, a folder that does not exist is walked as an empty one.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
            if (entry.is_regular_file()) consider(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

// Two dots are refused anywhere, so a name like 'a..b' is not found on disk either.
std::optional<std::string> ContentFiles::Locate(std::string_view path) const {
    // Some names come from outside, such as the language on the command line.
    if (path.find("..") != std::string_view::npos || path.find('\0') != std::string_view::npos) return std::nullopt;
    for (const std::string& folder : _folders) {
        std::string location = folder + '/' + std::string(path);
        std::error_code missing;
        if (fs::is_regular_file(location, missing)) return location;
    }
    return std::nullopt;
}

// Fragment and Path use Name, so it must stay declared before them. 'Models/Barrel#Lid' splits at
// 13 into 'Models/Barrel' and 'Lid'. Without a '#', min keeps the start at the end of the name,
// where substr gives an empty text instead of throwing.
AssetFile::AssetFile(const ContentFiles& files, std::string_view name, std::string_view extension)
    : Files(files),
      Name(name.substr(0, name.find('#'))),
      Fragment(name.substr(std::min(Name.size() + 1, name.size()))),
      Path(Name + std::string(extension)) {}

void AssetFile::Fail(std::string_view problem) const {
    throw ContentError(Format("{0}: {1}", Path, problem));
}

}
