#include "bake/placements/PlacementStep.h"

#include "app/GameTypes.h"
#include "bake/Source.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "world/procedural/ProceduralGrid.h"
#include "world/procedural/ProceduralPlacer.h"

namespace Corvantis::Bake {

namespace {

namespace Grid = Procedural;

/// The source.
struct PlacementSource {
    std::string Scene;      ///< The level, with all that the objects must keep clear of.
    std::string Grid;       ///< The name of the grid's object in it.
    std::string Templates;  ///< The folder of every template that its placers may place.

    static void Describe(TypeBuilder<PlacementSource>& type) {
        type.Field("Scene", &PlacementSource::Scene)
            .Field("Grid", &PlacementSource::Grid)
            .Field("Templates", &PlacementSource::Templates);
    }
};

/// Copies are named after their template's file.
std::map<std::string, std::string> TemplatesByName(Job& job, const std::string& folder) {
    std::map<std::string, std::string> names;
    const FilePath below = job.Root() / folder;
    if (!is_directory(below)) throw std::runtime_error("there is no folder " + folder);
    for (const auto& entry : std::filesystem::directory_iterator(below)) {
        if (entry.path().extension() != ".json") continue;
        job.Read(entry.path());
        const std::string name = entry.path().stem().string();
        names[name] = folder + "/" + name;
    }
    return names;
}

std::string Placement(const Grid::ProceduralPlacement& placement, const std::map<std::string, std::string>& templates) {
    const std::string& name = placement.Instance->Host().Name();
    const auto found = templates.find(name);
    if (found == templates.end()) throw std::runtime_error("no template is named " + name);
    const Vector3 at = placement.Position;
    return fmt::format(R"({{ "Prefab": "{}", "Position": [{}, {}, {}], "Seed": {} }})", found->second, at.x, at.y, at.z,
                       placement.Seed);
}

std::string CellJson(Grid::ProceduralCellData& cell, const std::map<std::string, std::string>& templates) {
    std::vector<std::string> placers;
    for (const Grid::ProceduralPlacements& placements : cell.Placements) {
        std::vector<std::string> placed;
        for (const Grid::ProceduralPlacement& placement :
             placements.Placements.value_or(std::vector<Grid::ProceduralPlacement>{}))
            placed.push_back(Placement(placement, templates));
        placers.push_back(fmt::format(R"({{ "PlacerId": "{}", "Placements": [{}] }})", placements.PlacerId,
                                      fmt::join(placed, ",\n      ")));
    }
    return fmt::format(R"({{ "Address": {{ "col": {}, "row": {} }}, "Placements": [
    {}] }})",
                       cell.Address.col, cell.Address.row, fmt::join(placers, ",\n    "));
}

/// Loads the level over the assets made so far and fills every cell of the grid's bounds.
std::string Place(const Job& job, const PlacementSource& source, const std::map<std::string, std::string>& templates) {
    RegisterGameTypes();
    Engine engine({.AssetFolders = {absolute(job.AssetFolder()).string()}, .IsRepeatable = true});
    // Filters that are only for the game do not count, and copies are made afresh rather than taken from a pool.
    Service<Application>().IsPlaying = false;
    // The level names what is being made here, which may not exist yet.
    const std::string asset = job.Source().lexically_relative(job.Root()).replace_extension().string();
    Service<ContentFiles>().Add(asset + ".json", R"({ "CellData": [] })");
    Service<SceneLoader>().LoadNow(source.Scene);

    const Ref<SceneObject> host = FindObject(source.Grid);
    const Ref<Grid::ProceduralGrid> grid = host ? host->GetComponent<Grid::ProceduralGrid>() : nullptr;
    if (!grid) throw std::runtime_error(Format("{0} has no grid named {1}", source.Scene, source.Grid));
    Grid::ProceduralGridData data;
    grid->GridData = data;
    Grid::ProceduralCellRange::FromBounds(grid->GridBounds, grid->CellSize)
        .ForEach([&](Grid::ProceduralCellAddress address) {
            if (!grid->IsValidAddress(address)) return;
            if (const Ref<Grid::ProceduralCell> cell = grid->GenerateCell(address, true, false)) cell->Save();
        });

    std::vector<std::string> cells;
    for (Grid::ProceduralCellData& cell : data.CellData) cells.push_back(CellJson(cell, templates));
    grid->GridData = nullptr;
    return fmt::format("{{ \"Type\": \"ProceduralGridData\", \"CellData\": [\n  {}] }}\n", fmt::join(cells, ",\n  "));
}

}

std::string BakePlacements(Job& job) {
    const auto source = ReadSource<PlacementSource>(job, job.Source());
    const std::map<std::string, std::string> templates = TemplatesByName(job, source.Templates);
    job.Read(job.Root() / "Scenes" / (source.Scene + ".json"));
    // The level's land and what stands on it, and what the placers do, which is the game's own code.
    job.Watch(job.Source().parent_path());
    job.Watch(FilePath(QUORVEL_BAKER_CODE) / "../../src/world");

    // The game's chatter is kept out of the build's; what goes wrong in it fails the asset.
    std::vector<std::string> problems;
    const Log::Sink previous = Log::SetSink([&](Log::Severity severity, std::string_view message, const Object*) {
        if (severity != Log::Severity::Info) problems.emplace_back(message);
    });
    std::string placed;
    try {
        placed = Place(job, source, templates);
    } catch (...) {
        Log::SetSink(previous);
        throw;
    }
    Log::SetSink(previous);
    if (!problems.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(problems, "; ")));
    return placed;
}

}
