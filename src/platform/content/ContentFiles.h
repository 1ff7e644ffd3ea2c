#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvantis {

/// The files of the asset folders, by paths such as "Scenes/Home.json": `Service<ContentFiles>()`. A path cannot lead
/// out of those folders. Reading is safe on any thread.
class ContentFiles {
public:
    /// A later folder hides the files of earlier ones.
    void AddFolder(std::string folder);
    /// A file that exists in memory only, and hides any on disk.
    void Add(std::string path, std::string bytes);

    bool Exists(std::string_view path) const;
    /// Throws a ContentError for a file that is missing or cannot be read.
    std::string Read(std::string_view path) const;
    /// The paths below a folder ("" for all) that end in the extension, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::optional<std::string> Locate(std::string_view path) const;

    std::vector<std::string> _folders;
    std::map<std::string, std::string, std::less<>> _inMemory;
};

/// The file of a name such as "Models/Barrel" or "Models/Barrel#Lid", as it is handed to a loader.
struct AssetFile {
    AssetFile(const ContentFiles& files, std::string_view name, std::string_view extension);

    const ContentFiles& Files;
    std::string Name;      ///< Without the fragment.
    std::string Fragment;  ///< What follows "#", for a file that holds several assets.
    std::string Path;

    bool Exists() const { return Files.Exists(Path); }
    std::string Read() const { return Files.Read(Path); }
    /// Throws a ContentError that names the file.
    [[noreturn]] void Fail(std::string_view problem) const;
};

}
