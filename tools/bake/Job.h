#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Corvantis::Bake {

using FilePath = std::filesystem::path;

/// Nothing when the file cannot be read.
std::optional<std::string> TryReadFile(const FilePath& file);

/// The baking of one source. A step reads every file through it, which is how the baker learns what to watch.
class Job {
public:
    Job(FilePath root, FilePath source, FilePath assets = {})
        : _root(std::move(root)), _source(std::move(source)), _assets(std::move(assets)) {}

    /// The content folder.
    const FilePath& Root() const { return _root; }
    const FilePath& Source() const { return _source; }
    /// Where the assets go, and where those made so far can be found.
    const FilePath& AssetFolder() const { return _assets; }
    const std::set<FilePath>& Inputs() const { return _inputs; }

    /// Throws when the file cannot be read.
    std::string Read(const FilePath& file);

    /// A file or folder that the asset depends on without being read through the job.
    void Watch(FilePath path) { _inputs.insert(std::move(path)); }

    /// The file of that name in the source's folder, or in the nearest one above it within the content folder.
    std::optional<FilePath> FindShared(std::string_view name);

    /// Makes a further asset, by its path within the asset folder. It lasts as long as the job's own.
    void AddByProduct(FilePath asset, std::string bytes) { _byProducts[std::move(asset)] = std::move(bytes); }
    const std::map<FilePath, std::string>& ByProducts() const { return _byProducts; }

private:
    FilePath _root;
    FilePath _source;
    FilePath _assets;
    std::set<FilePath> _inputs;
    std::map<FilePath, std::string> _byProducts;
};

}
